#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

#include "localquery.h"
#include "project_fixture.h"

namespace {

// The version mark every project table holds; -1 when the tables disagree or one is empty.
int versieVan(const QString& pad, QString& uitleg)
{
    LocalDatabase db;
    if (!db.open(pad, &uitleg))
        return -1;
    const QRegularExpression mark(QStringLiteral("v(\\d+)"));
    QList<int> gevonden;
    const QStringList vragen = {
        "select projectno as x from projectinfo", "select naam as x from uitslag",
        "select memo as x from planningsdetails", "select data as x from bijlagenscherm",
        "select data as x from documentenscherm", "select data_spiegel as x from mirror"};
    for (const QString& vraag : vragen) {
        LocalQuery q(db);
        q.add(vraag);
        if (!q.open() || q.recordCount() == 0) {
            uitleg = vraag + QStringLiteral(": leeg of onleesbaar");
            return -1;
        }
        QString alles;
        for (q.first(); !q.eof(); q.next())
            alles += q.asString("x") + QLatin1Char('\n');
        const auto m = mark.match(alles);
        gevonden << (m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    for (int g : gevonden)
        if (g != gevonden.first()) {
            uitleg = QStringLiteral("tabellen verschillen");
            return -1;
        }
    return gevonden.first();
}

} // namespace

// A second program saves the project over and over and is killed at random moments; after
// each kill the project opens and every table holds the same saved version.
TEST_F(ProjectTest, KilledDuringSaveLeavesTheLastOrTheNewVersion)
{
    const QString pad = maakVoorbeeldproject();
    int laatste = 0;
    int doden = 0;
    const int pogingen = 30;
    QRandomGenerator rnd(20261212);
    for (int i = 0; i < pogingen; ++i) {
        QProcess saver;
        saver.start(QStringLiteral(PELLASTO_BINARY_DIR "/bin/pellasto_saver"),
                    {programmamap.path(), pad, QString::number((i + 1) * 1000)});
        ASSERT_TRUE(saver.waitForStarted(5000));
        // Wait for the first save, then kill somewhere inside one of the following ones.
        ASSERT_TRUE(saver.waitForReadyRead(20000)) << saver.readAllStandardError().toStdString();
        QThread::msleep(rnd.bounded(1, 120));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished(5000);
        ++doden;
        const QString uit = QString::fromUtf8(saver.readAllStandardOutput());
        ASSERT_FALSE(uit.contains("failed") || uit.contains("not opened")) << uit.toStdString();
        QString uitleg;
        const int versie = versieVan(pad, uitleg);
        ASSERT_GE(versie, 0) << "na kill " << i << ": " << uitleg.toStdString();
        // The version found is one the saver reported, or the one it was writing.
        const QStringList regels = uit.split('\n', Qt::SkipEmptyParts);
        const int gemeld = regels.isEmpty() ? laatste : regels.last().section(' ', 1).toInt();
        EXPECT_TRUE(versie == gemeld || versie == gemeld + 1) << versie << " vs " << gemeld;
        laatste = versie;
    }
    // And the project opens in this program afterwards.
    EXPECT_TRUE(open(pad));
    EXPECT_EQ(pi->Edit13->text(), QStringLiteral("v%1").arg(laatste));
    RecordProperty("kill_points", doden);
    std::printf("crash test: %d kill points\n", doden);
}
