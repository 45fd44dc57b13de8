/*
 * Tests the program update check against an update folder named by PELLASTO_TEST_FTP_ROOT. SetUp
 * places a revision file there, and lijst writes the update list plus one server file per row.
 * updates_kontrole then compares local files under the program folder with the list date and,
 * after a Yes, fetches the outdated or missing ones. The last test runs the separate install step
 * that puts a fetched program file in place on the next start.
 */
#include <QDateTime>
#include <QFileInfo>

#include "hoofdscherm_fixture.h"
#include "main/programma_update.h"
#include "testenv.h"

using Dialogs::Answer;
using Dialogs::Script;

namespace {

// The file is opened read-write because setFileTime needs an open file; a failed ASSERT only
// returns from this helper.
void zetTijd(const QString& pad, const QDateTime& tijd)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(tijd, QFileDevice::FileModificationTime));
}

} // namespace

class UpdateTest : public HoofdschermTest {
protected:
    // The date every list row carries; a local file last changed before this day counts as
    // outdated.
    const QDate lijstdatum{2026, 11, 20};

    void SetUp() override
    {
        HoofdschermTest::SetUp();
        // Without the update folder nothing is written, and the tests that need it skip through
        // REQUIRE_SERVICE.
        if (qEnvironmentVariable("PELLASTO_TEST_FTP_ROOT").isEmpty())
            return;
        schrijf(updateRoot() + "/revisie.txt", "versie 1.0.0\r\nversie 1.0.1\r\n");
    }
    // Writes the update list with one row per file, all with the list date, and each file on
    // the server with its content.
    void lijst(const QList<QPair<QString, QString>>& bestanden)
    {
        // The first line holds 3 columns and one more row than there are files, to count the
        // heading row; three files give "3,4". Each cell line then has the form column,row,text.
        QByteArray l =
            QByteArray::number(3) + "," + QByteArray::number(bestanden.size() + 1) +
            "\r\ncw 0,64\r\ncw 1,64\r\ncw 2,64\r\n0,0,bestand\r\n1,0,datum\r\n2,0,map\r\n";
        int r = 1;
        for (const auto& [naam, map] : bestanden) {
            l += "0," + QByteArray::number(r) + "," + naam.toUtf8() + "\r\n";
            l += "1," + QByteArray::number(r) + "," + lijstdatum.toString("dd-MM-yyyy").toUtf8() +
                 "\r\n";
            l += "2," + QByteArray::number(r) + "," + map.toUtf8() + "\r\n";
            // Each server file holds "nieuw " plus its name, so a fetched file can be told apart
            // from a local one.
            schrijf(updateRoot() + "/" + naam, "nieuw " + naam.toUtf8());
            ++r;
        }
        schrijf(updateRoot() + "/update_files.dat", l);
    }
    // Path of a file under the program folder.
    QString lokaal(const QString& pad) { return programmamap.filePath(pad); }
};

TEST_F(UpdateTest, OutdatedAndMissingFilesAreFetchedUpToDateOnesAreNot)
{
    REQUIRE_SERVICE("PELLASTO_TEST_FTP_ROOT");
    lijst({{"oud.pdf", "help"}, {"vandaag.pdf", "help"}, {"nieuw.dat", "data"}});
    QDir().mkpath(lokaal("help"));
    schrijf(lokaal("help/oud.pdf"), "oud");
    // One hour before the list day, so this file counts as outdated.
    zetTijd(lokaal("help/oud.pdf"), QDateTime(lijstdatum.addDays(-1), QTime(23, 0)));
    schrijf(lokaal("help/vandaag.pdf"), "vandaag");
    // Midnight on the list day itself, so this file counts as up to date.
    zetTijd(lokaal("help/vandaag.pdf"), QDateTime(lijstdatum, QTime(0, 0)));

    Tf_s& f = maak();
    Script::answer(Answer::Yes);
    f.updates_kontrole();
    EXPECT_EQ(Script::messages(),
              QStringList{"er zijn updates voor Pellasto.\n\rwilt U deze installeren?"});
    EXPECT_EQ(lees(lokaal("help/oud.pdf")), "nieuw oud.pdf");
    EXPECT_EQ(lees(lokaal("data/nieuw.dat")), "nieuw nieuw.dat");
    EXPECT_EQ(lees(lokaal("help/vandaag.pdf")), "vandaag");
    // The revision file is fetched as well once the update is accepted.
    EXPECT_EQ(lees(lokaal("revisie.txt")), "versie 1.0.0\r\nversie 1.0.1\r\n");
    // A fetched file carries the server's time, so it counts as up to date afterwards.
    EXPECT_GE(QFileInfo(lokaal("help/oud.pdf")).lastModified(), QDateTime(lijstdatum, QTime(0, 0)));

    Script::reset();
    // A second check offers nothing, because every listed file is now at least as new as the list
    // date.
    f.updates_kontrole();
    EXPECT_TRUE(Script::messages().isEmpty());
}

TEST_F(UpdateTest, AnsweringNoFetchesNothing)
{
    REQUIRE_SERVICE("PELLASTO_TEST_FTP_ROOT");
    lijst({{"nieuw.dat", "data"}});
    Tf_s& f = maak();
    Script::answer(Answer::No);
    f.updates_kontrole();
    // Answering No fetches neither the files nor the revision file.
    EXPECT_FALSE(QFileInfo::exists(lokaal("data/nieuw.dat")));
    EXPECT_FALSE(QFileInfo::exists(lokaal("revisie.txt")));
}

TEST_F(UpdateTest, UnreachableServerIsToldAndTheStartGoesOn)
{
    TestEnv::EnvOverride host("PELLASTO_UPDATE_FTP_HOST", "127.0.0.1");
    // The update server is pointed at port 1 on the local host; the test expects the connection
    // there to fail.
    TestEnv::EnvOverride poort("PELLASTO_UPDATE_FTP_PORT", "1");
    Tf_s& f = maak();
    f.FormActivate();
    EXPECT_EQ(Script::messages(),
              QStringList{"Pellasto kan geen verbinding maken met de ftp server"});
    // The counter still reaches 2, so a failed connection does not stop the activation.
    EXPECT_EQ(f.activatieTeller(), 2);
}

TEST_F(UpdateTest, NewProgramVersionIsPutInPlaceAtTheNextStart)
{
    REQUIRE_SERVICE("PELLASTO_TEST_FTP_ROOT");
    // An empty folder places the file in the program folder itself.
    lijst({{"Pellasto.exe", ""}});
    schrijf(AppPaths::programFile(), "oude versie");
    zetTijd(AppPaths::programFile(), QDateTime(lijstdatum.addDays(-3), QTime(12, 0)));
    Tf_s& f = maak();
    Script::answer(Answer::Yes);
    f.updates_kontrole();
    // Two messages are expected: the update question, then the notice that a new program version
    // was fetched.
    ASSERT_EQ(Script::messages().size(), 2);
    EXPECT_TRUE(
        Script::messages().at(1).startsWith("Er is een nieuwe versie van Pellasto opgehaald"));
    // The running program is left alone until the next start.
    EXPECT_EQ(lees(AppPaths::programFile()), "oude versie");
    s.reset();

    QString fout;
    // The install step copies the fetched program over the program file and makes it executable;
    // on failure the error text is printed.
    ASSERT_TRUE(programma_update::nieuweVersieInstalleren(programmamap.path(),
                                                          AppPaths::programFile(), &fout))
        << fout.toStdString();
    EXPECT_EQ(lees(AppPaths::programFile()), "nieuw Pellasto.exe");
    EXPECT_TRUE(QFileInfo(AppPaths::programFile()).isExecutable());
    // That start asks once whether to show the change log.
    Script::reset();
    Tf_s& nieuw = maak();
    Script::answer(Answer::No);
    nieuw.FormActivate();
    // The new program file is not older than the list, so no update is offered again.
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(Script::messages().first().startsWith("de update is klaar\n\r"));
    // The start after the install asks once about the change log and removes the installed marker.
    EXPECT_FALSE(QFileInfo::exists(programma_update::geinstalleerdMarker(programmamap.path())));
}
