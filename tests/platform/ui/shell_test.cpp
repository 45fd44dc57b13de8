/*
 * Checks Shell's program and document launching: runAndWait must keep the Qt event loop running
 * while it waits, and must report each failure through lastFailure() plus an error text that names
 * the file. ShellTest supplies a temporary folder with helpers to write and read files there.
 * While Shell::Script is installed, calls are recorded instead of launched. OpenerTest uninstalls
 * the script and puts the temporary folder first on PATH, so the xdg-open written there is the one
 * that runs. OpenerTest's TearDown reinstalls the script and restores PATH in reverse order.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "shell.h"

namespace {

class ShellTest : public testing::Test {
protected:
    // Every helper writes inside dir, so an invalid folder stops the test before any file is made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the full path; the owner execute bit is added only after the file is closed.
    QString writeFile(const QString& name, const QByteArray& content, bool executable = false)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }
    QByteArray readFile(const QString& name) const
    {
        QFile f(dir.filePath(name));
        // A missing file reads as an empty array, which a case can compare against directly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(ShellTest, RunAndWaitKeepsTheEventLoopAliveAndPassesParameters)
{
    const QString out = dir.filePath("uit.txt");
    // The script sleeps 0.3 s and only then writes "$1|$2" into the file named by $3, so the
    // output exists only once the script has ended.
    const QString script =
        writeFile("werk.sh", "sleep 0.3; printf '%s|%s' \"$1\" \"$2\" > \"$3\"\n");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // Ticks every 20 ms: the 300 ms wait allows about 15 ticks, and at least 5 are required, which
    // shows the event loop ran during runAndWait.
    timer.start(20);

    QElapsedTimer elapsed;
    elapsed.start();
    QString error;
    // "een twee" is quoted in the argument string and must reach the script as one argument,
    // giving "een twee|drie".
    ASSERT_TRUE(Shell::runAndWait("sh", script + " \"een twee\" drie " + out, &error))
        << error.toStdString();
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_EQ(readFile("uit.txt"), "een twee|drie"); // written at the very end: it waited
    EXPECT_GE(ticks, 5);

    // The exit code of the program does not matter; it ran and ended.
    EXPECT_TRUE(Shell::runAndWait("/bin/sh", "-c \"exit 3\""));
    EXPECT_EQ(Shell::lastFailure(), Shell::Failure::None);
}

TEST_F(ShellTest, RunAndWaitFailures)
{
    // Executable bit set but the content cannot be run, so the file is found yet cannot start;
    // this is the only case expected as CannotStart rather than NotFound.
    const QString notAProgram = writeFile("kapot",
                                          "\x7F"
                                          "ELF garbage",
                                          true);
    struct Case {
        const char* name;
        QString file;
        Shell::Failure failure;
    };
    const Case cases[] = {
        {"missing path", dir.filePath("ontbreekt.exe"), Shell::Failure::NotFound},
        {"unknown name", "pellasto-bestaat-niet", Shell::Failure::NotFound},
        {"empty", "", Shell::Failure::NotFound},
        {"not executable format", notAProgram, Shell::Failure::CannotStart},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(Shell::runAndWait(c.file, "", &error)) << c.name;
        EXPECT_EQ(Shell::lastFailure(), c.failure) << c.name;
        EXPECT_TRUE(error.contains(c.file)) << c.name << ": " << error.toStdString();
    }
}

TEST_F(ShellTest, ScriptRecordsInsteadOfLaunching)
{
    ASSERT_TRUE(Shell::Script::installed());
    const QString doc = writeFile("offerte.pdf", "%PDF");
    QString error;
    EXPECT_TRUE(Shell::openFile(doc, &error));
    EXPECT_TRUE(Shell::openUrl("https://example.org/help", &error));
    EXPECT_TRUE(Shell::runAndWait(doc, "", &error)); // a document goes to the desktop
    EXPECT_TRUE(Shell::startDetached("/opt/installer", {"--stil"}));
    // Recorded in call order; runAndWait on a document goes to the desktop as well, so doc appears
    // twice.
    EXPECT_EQ(Shell::Script::opened(), (QStringList{doc, "https://example.org/help", doc}));
    EXPECT_EQ(Shell::Script::started(), (QList<QStringList>{{"/opt/installer", "--stil"}}));

    // A missing file fails before the script is asked, with a Dutch text.
    EXPECT_FALSE(Shell::openFile(dir.filePath("weg.pdf"), &error));
    EXPECT_EQ(Shell::lastFailure(), Shell::Failure::NotFound);
    EXPECT_TRUE(error.startsWith("Het bestand")) << error.toStdString();
    EXPECT_FALSE(Shell::openUrl("geen adres", &error));

    Shell::Script::setResult(false);
    EXPECT_FALSE(Shell::openFile(doc, &error));
    EXPECT_EQ(Shell::lastFailure(), Shell::Failure::NoApplication);
    EXPECT_FALSE(Shell::startDetached("/opt/installer", {}));
    // Four entries: the three earlier ones plus the failed openFile after setResult(false); the
    // missing file and "geen adres" were refused before reaching the script.
    EXPECT_EQ(Shell::Script::opened().size(), 4);
}

// The real road through the desktop's opener, with a stand-in xdg-open on PATH that records
// what it got and exits with the code under test.
class OpenerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        oldPath = qgetenv("PATH");
        // The temporary folder goes first on PATH so its xdg-open is found before any other.
        qputenv("PATH", QFile::encodeName(dir.path()) + ":" + oldPath);
        Shell::Script::uninstall();
    }
    void TearDown() override
    {
        Shell::Script::install();
        qputenv("PATH", oldPath);
    }
    void fakeOpener(const QByteArray& body)
    {
        // The opener writes its first argument to "arg" beside itself before running the body
        // under test.
        writeFile("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/arg\"\n" + body,
                  true);
    }

    QByteArray oldPath;
};

TEST_F(OpenerTest, ExitCodeOfTheOpenerDecides)
{
    const QString doc = writeFile("bestek.docx", "x");
    struct Case {
        const char* name;
        QByteArray body;
        bool ok;
        Shell::Failure failure;
    };
    // Exit 0 is success, exits 3 and 4 both map to NoApplication, and exit 2 maps to NotFound.
    const Case cases[] = {
        {"handed over", "exit 0\n", true, Shell::Failure::None},
        {"no program", "exit 3\n", false, Shell::Failure::NoApplication},
        {"action failed", "exit 4\n", false, Shell::Failure::NoApplication},
        {"file gone", "exit 2\n", false, Shell::Failure::NotFound},
    };
    for (const Case& c : cases) {
        fakeOpener(c.body);
        // Removing the previous case's "arg" keeps a stale value from passing the argument check.
        QFile::remove(dir.filePath("arg"));
        QString error;
        EXPECT_EQ(Shell::openFile(doc, &error), c.ok) << c.name;
        EXPECT_EQ(Shell::lastFailure(), c.failure) << c.name;
        EXPECT_EQ(readFile("arg"), doc.toUtf8()) << c.name;
        // runAndWait on a document takes the same opener road and must give the same result and
        // failure.
        EXPECT_EQ(Shell::runAndWait(doc, "", &error), c.ok) << c.name << " (run and wait)";
        EXPECT_EQ(Shell::lastFailure(), c.failure) << c.name << " (run and wait)";
    }
    fakeOpener("exit 0\n");
    EXPECT_TRUE(Shell::openUrl("mailto:info@example.org?subject=Offerte"));
    EXPECT_EQ(readFile("arg"), "mailto:info@example.org?subject=Offerte");
}

TEST_F(OpenerTest, BusyOpenerCountsAsStarted)
{
    fakeOpener("sleep 4\nexit 3\n");
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(Shell::openFile(writeFile("plan.pdf", "x")));
    // The opener still runs for 4 s and then exits 3, yet openFile returns true in under 3.5 s: an
    // opener that is still busy counts as started.
    EXPECT_LT(elapsed.elapsed(), 3500);
}

} // namespace
