// Test main shared by every test executable: Qt runs offscreen, every dialog goes through
// the dialog script, and a test that left a question or a file dialog unanswered fails.
// The shell script is installed too, so no test hands a file to the desktop's programs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "dialogs.h"
#include "shell.h"

namespace {

class DialogScriptListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        Dialogs::Script::reset();
        Shell::Script::reset();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const Dialogs::Shown& s : Dialogs::Script::unanswered())
            ADD_FAILURE() << "unanswered " << s.what.toStdString() << " \""
                          << s.caption.toStdString() << "\": " << s.text.toStdString();
        Dialogs::Script::reset();
        Shell::Script::reset();
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pellasto");
    Dialogs::Script::install();
    Shell::Script::install();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DialogScriptListener);
    return RUN_ALL_TESTS();
}
