/*
 * Tests the name dialog Tf_naam and the folder browser TShBrowse; Dialogs::Script records each
 * message and answers the folder request, so no real box appears.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/shbrowse.h"
#include "common/u_naam.h"
#include "dialogs.h"

namespace {

// A name dialog as callers use it: names in use in the hidden list, then shown.
struct NaamDialoog {
    Tf_naam dlg;
    explicit NaamDialoog(QStringList inGebruik = {})
    {
        for (const QString& n : inGebruik)
            dlg.namenlijst->addItem(n);
        dlg.show();
        // Waiting for exposure lets the simulated key and mouse events reach the widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // Types the name into the field and presses Invoeren; returns what the dialog said.
    QString invoeren(const QString& naam)
    {
        dlg.Edit1->setText(naam);
        // Resetting first makes this return only the messages from this click: the first one, or
        // an empty string when none came.
        Dialogs::Script::reset();
        QTest::mouseClick(dlg.invoeren_button, Qt::LeftButton);
        const QStringList m = Dialogs::Script::messages();
        return m.isEmpty() ? QString() : m.first();
    }
};

} // namespace

TEST(NaamDialoog, RefusesEmptyReservedAndExistingNames)
{
    // The cases show the checks. The name is trimmed before testing and compared with the list
    // regardless of case, so "kantoor " meets "Kantoor". The reserved-name message quotes the
    // input with its spaces, hence the doubled spaces.
    NaamDialoog d({"Kantoor", "offerte"});
    struct Case {
        QString naam;
        QString melding;
    } cases[] = {
        {"   ", "U dient eerst een naam op te geven"},
        {" Standaard ", "het gebruik van de naam  Standaard  is niet toegestaan"},
        {"kantoor ", "deze naam is al aanwezig en kan daarom niet gebruikt worden"},
        {"OFFERTE", "deze naam is al aanwezig en kan daarom niet gebruikt worden"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.invoeren(c.naam), c.melding) << c.naam.toStdString();
        // Result 0 means the dialog neither accepted nor rejected and stays open for another try.
        EXPECT_EQ(d.dlg.result(), 0);
        EXPECT_TRUE(d.dlg.isVisible());
    }
    EXPECT_EQ(Dialogs::Script::shown().first().caption, "informatie");
}

TEST(NaamDialoog, AcceptsLongerNameStartingWithExistingOne)
{
    NaamDialoog d({"Kantoor"});
    // The list is matched on whole names, so a name that only starts with an existing one is
    // accepted.
    EXPECT_EQ(d.invoeren("Kantoor 2"), QString());
    EXPECT_EQ(d.dlg.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.dlg.Edit1->text(), "Kantoor 2");
}

TEST(NaamDialoog, ForbiddenCharactersAreRefusedWhileTyping)
{
    NaamDialoog d;
    // Each forbidden character is dropped with one message, in typing order, while the allowed
    // letters stay.
    QTest::keyClicks(d.dlg.Edit1, "a&b~c|d=e[f]g");
    EXPECT_EQ(d.dlg.Edit1->text(), "abcdefg");
    EXPECT_EQ(Dialogs::Script::messages(),
              (QStringList{"& is niet toegestaan in de naam", "~ is niet toegestaan in de naam",
                           "| is niet toegestaan in de naam", "= is niet toegestaan in de naam",
                           "[ is niet toegestaan in de naam", "] is niet toegestaan in de naam"}));
}

TEST(NaamDialoog, EnterActsAsInvoeren)
{
    NaamDialoog d;
    d.dlg.Edit1->setFocus();
    // Return on an empty field gives the empty-name message; after typing, the same key accepts.
    QTest::keyClick(d.dlg.Edit1, Qt::Key_Return);
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"U dient eerst een naam op te geven"});
    QTest::keyClicks(d.dlg.Edit1, "layout 1");
    QTest::keyClick(d.dlg.Edit1, Qt::Key_Return);
    EXPECT_EQ(d.dlg.result(), int(QDialog::Accepted));
}

TEST(FolderBrowse, ExecuteAndCancel)
{
    TShBrowse b;
    EXPECT_EQ(b.Caption, "Browse for Folder");
    EXPECT_EQ(b.UserMessage, "Select folder");
    b.Caption = "selecteer projectmap";
    b.UserMessage.clear();
    b.InitFolder = "/tmp/profiel/projecten/";
    // answerPath sets the folder the next browse returns; shown records the caption and start
    // folder that were passed on.
    Dialogs::Script::answerPath("/tmp/profiel/projecten/villa");
    ASSERT_TRUE(b.Execute());
    EXPECT_EQ(b.Folder, "/tmp/profiel/projecten/villa");
    const Dialogs::Shown s = Dialogs::Script::shown().last();
    EXPECT_EQ(s.caption, "selecteer projectmap");
    EXPECT_EQ(s.startFolder, "/tmp/profiel/projecten/");

    // An empty answer acts as a cancel: Execute returns false and Folder keeps the last choice.
    Dialogs::Script::answerPath(QString());
    EXPECT_FALSE(b.Execute());
    EXPECT_EQ(b.Folder, "/tmp/profiel/projecten/villa");
}

TEST(FolderBrowse, CentresOnWorkAreaWithoutItsOffset)
{
    // (1280-400)/2 = 440 and (1000-300)/2 = 350; for the shifted area, (1220-400)/2 = 410.
    EXPECT_EQ(TShBrowse::centre(QRect(0, 0, 1280, 1000), QSize(400, 300)), QPoint(440, 350));
    // Taskbar at the left edge: the work area starts at x 60 but the offset is not added.
    EXPECT_EQ(TShBrowse::centre(QRect(60, 0, 1220, 1000), QSize(400, 300)), QPoint(410, 350));
}
