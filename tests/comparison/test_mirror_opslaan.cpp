/*
 * Tests the quote comparison screen Tf_mirror. They cover saving its grids to the mirror table and
 * reading them back with memos, a save that fails, emptying the screen, and writing the archive
 * rows to the projects register. Each test makes grids with maak_grid and fills quote bands with
 * zetBanden. The fixture fixes the clock and a Dutch locale with short date format d/M/yyyy, so
 * stored dates and numbers come out fixed. openProject adds the main window, project information
 * with code 4711 and the document screen that the archive reads from.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "../documents/projectdb.h"
#include "../main/hoofdscherm_fixture.h"
#include "advstringgrid.h"
#include "clock.h"
#include "comparison/u_mirror.h"
#include "documents/u_documentenscherm.h"
#include "project/u_projectinfo.h"
#include "settings/databestanden.h"

namespace {

// One quote band written as the comparison keeps it: kinds in row 2, name and identifier in
// its first column, total and blocking flag in its second, percentages in its third.
struct Band {
    QString naam, id, totaal;
    bool geblokkeerd = false;
    QStringList procenten = {};
};

// Sets the column count to fit exactly the given bands, five columns each from
// Tf_mirror::eerste_bandkolom on. Two bands give eerste_bandkolom + 10 columns, with band 1 at
// eerste_bandkolom + 5.
void zetBanden(GridModel& m, const QList<Band>& banden)
{
    m.setColCount(Tf_mirror::eerste_bandkolom + 5 * int(banden.size()));
    for (int i = 0; i < banden.size(); ++i) {
        const int k = Tf_mirror::eerste_bandkolom + 5 * i;
        const Band& b = banden[i];
        for (int j = 0; j < 5; ++j)
            m.setCell(k + j, 2, QString::number(j + 1));
        m.setCell(k, 0, b.naam);
        m.setCell(k, 1, b.id);
        // Row 10 carries the label "ehp" in the first column and the total beside it in the
        // second; an empty total makes a quote that cannot be compared.
        m.setCell(k, 10, "ehp");
        m.setCell(k + 1, 10, b.totaal);
        // Blocked is "1" and not blocked is an empty cell, never "0".
        m.setCell(k + 1, 6, b.geblokkeerd ? "1" : "");
        // Percentages go down the third column from row 3: {"80","15","5"} puts 80, 15 and 5 in
        // rows 3, 4 and 5.
        for (int p = 0; p < b.procenten.size(); ++p)
            m.setCell(k + 2, 3 + p, b.procenten[p]);
    }
}

class MirrorOpslaanTest : public HoofdschermTest {
protected:
    void SetUp() override
    {
        HoofdschermTest::SetUp();
        // Fixed at 9 March 2026, which the d/M/yyyy format below turns into the stored datum
        // "9/3/2026".
        Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
        SystemLocale::setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
        SystemLocale::setShortDateFormat("d/M/yyyy");
        scherm = std::make_unique<Tf_mirror>();
        f_mirror = scherm.get();
    }
    void TearDown() override
    {
        // The owned screens go first, while the main window and clock they may use still exist;
        // f_s is cleared because the window it points at belongs to the base fixture.
        scherm.reset();
        documenten.reset();
        info.reset();
        f_s = nullptr;
        Clock::reset();
        HoofdschermTest::TearDown();
    }

    // The open project for the archive: main window with its profile folder and projects
    // register, project information and document screen.
    QString openProject()
    {
        Tf_s& hoofd = maak();
        f_s = &hoofd;
        // The register path is derived from this profile folder, and its folder must exist before
        // databestanden::maak can create the database file.
        hoofd.profielmap = programmamap.filePath("profiel");
        const QString registerbestand =
            databestanden::pad(hoofd.profielmap, databestanden::Database::Projectenbestand);
        QDir().mkpath(QFileInfo(registerbestand).absolutePath());
        LocalDatabase maker;
        QString fout;
        // EXPECT and not ASSERT, since gtest's ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(databestanden::maak(databestanden::Database::Projectenbestand, maker,
                                        registerbestand, &fout))
            << fout.toStdString();
        info = std::make_unique<Tf_projectinfo>();
        f_projectinfo = info.get();
        // These three values reappear in every archive row as project_id 4711, datum_aanbesteding
        // "15-04-2026" and bouwtype "woningbouw".
        info->projectcode->setText("4711");
        info->DateTimePicker3->setDate(QDate(2026, 4, 15));
        info->bouwtypecombo->addItem("woningbouw");
        info->bouwtypecombo->setCurrentIndex(0);
        documenten = std::make_unique<Tf_documentenscherm>();
        f_documentenscherm = documenten.get();
        // The path is returned so tests can open the register alongside the screen or delete it.
        return registerbestand;
    }

    std::unique_ptr<Tf_mirror> scherm;
    std::unique_ptr<Tf_projectinfo> info;
    std::unique_ptr<Tf_documentenscherm> documenten;
};

TEST_F(MirrorOpslaanTest, StoredComparisonsReadBackWithTheirMemosFromTheMemoTable)
{
    // Activity code "1": the header column's row 2 holds "1" like a band's first column, and
    // its row 6 (the marked quote) must be stored all the same.
    GridModel& a = scherm->maak_grid("7", "1", "Metselwerk \"buiten\"", "Jansen", "")->model();
    // The first band is blocked with percentages; the second has no percentages and a non-numeric
    // id.
    zetBanden(a,
              {{"Bouw BV", "501", "1200", true, {"80", "20", "0"}}, {"begroting", "ZZ1", "1100"}});
    // Column 1 of row 6 marks quote 501. The memo text in column 14 must not go into data_spiegel;
    // on read-back it comes from a memos row for activity 7 and quote 501.
    a.setCell(1, 6, "501");
    a.setCell(14, 6, "prijs incl. steigers");
    a.setCell(1, 13, "sub");
    // The texts contain a tilde, quotes and a CRLF, which clash with the "col~row~text" lines
    // data_spiegel is made of.
    const QList<QPair<QPoint, QString>> regels = {
        {{10, 11}, "01.1"},     {{11, 11}, "gevel ~ noord"}, {{11, 12}, "\"kalkzand\""},
        {{14, 11}, "12,50"},    {{15, 11}, "1200"},          {{16, 11}, "regel 1\r\nregel 2"},
        {{10, 13}, "subtotaal"}};
    for (const auto& [plek, tekst] : regels)
        a.setCell(plek.x(), plek.y(), tekst);
    Tf_mirror::weergave_herstellen(a); // merged as the screen shows it
    GridModel& b = scherm->maak_grid("8", "22.20", "Timmerwerk", "", "")->model();
    b.setCell(10, 11, "02.1");

    ProjectDb p;
    // This older row for activity 5 must be gone after the save, which leaves exactly one row per
    // grid.
    p.voegToe("insert into mirror (aktiviteits_kode, data_spiegel) values (?, ?)", {"5", "1~1~5"});
    QString fout;
    ASSERT_TRUE(scherm->mirrorscherm_opslaan(p.db, &fout)) << fout.toStdString();
    const QStringList velden = {"aktiviteits_kode", "aktiviteits_kodering",
                                "aktiviteits_naam", "datum",
                                "calculator",       "data_spiegel"};
    const QList<QStringList> opgeslagen = p.rijen("select * from mirror order by keyno", velden);
    ASSERT_EQ(opgeslagen.size(), 2);
    EXPECT_EQ(opgeslagen[0].mid(0, 5),
              QStringList({"7", "1", "Metselwerk #@buiten#@", "Jansen", "9/3/2026"}));
    EXPECT_FALSE(opgeslagen[0][5].contains("steigers"));
    // The marked quote appears as a line of its own, so the header column was stored even with "1"
    // in its row 2.
    EXPECT_TRUE(opgeslagen[0][5].contains("\r\n1~6~501\r\n"));

    p.voegToe("insert into memos (aktiviteits_id, oa_id, memo) values (?, ?, ?)",
              {"7", "501", "prijs incl. steigers"});
    Tf_mirror terug;
    QStringList meldingen;
    // Memos are read after the grids, because they are placed into grids that must already exist.
    ASSERT_TRUE(terug.mirrorscherm_inlezen(p.db, meldingen)) << meldingen.join('\n').toStdString();
    ASSERT_TRUE(terug.memos_inlezen(p.db));
    ASSERT_EQ(terug.mirrorlist.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const GridModel& voor = scherm->mirrorlist[i]->model();
        const GridModel& na = terug.mirrorlist[i]->model();
        // Size is compared first, so the cell loop below never reads outside either grid.
        ASSERT_EQ(na.colCount(), voor.colCount());
        ASSERT_EQ(na.rowCount(), voor.rowCount());
        for (int c = 0; c < voor.colCount(); ++c)
            for (int r = 0; r < voor.rowCount(); ++r)
                ASSERT_EQ(na.cell(c, r), voor.cell(c, r))
                    << "grid " << i << " cell " << c << "," << r;
    }

    // Saved again from what was read, the table holds the same.
    ASSERT_TRUE(terug.mirrorscherm_opslaan(p.db, &fout)) << fout.toStdString();
    // A second save of the read-back grids must give the same rows in the same order.
    EXPECT_EQ(p.rijen("select * from mirror order by keyno", velden), opgeslagen);
}

TEST_F(MirrorOpslaanTest, AFailedSaveLeavesTheTableAsItWas)
{
    scherm->maak_grid("7", "21.10", "Metselwerk", "", "");
    // The second grid holds "weiger", so the trigger below aborts its insert after the first
    // grid's insert.
    scherm->maak_grid("8", "22.20", "weiger", "", "")->model().setCell(10, 11, "weiger");
    ProjectDb p;
    p.voegToe("insert into mirror (aktiviteits_kode, data_spiegel) values (?, ?)", {"5", "1~1~5"});
    p.voegToe("create trigger weiger before insert on mirror when new.data_spiegel like "
              "'%weiger%' begin select raise(abort, 'geweigerd'); end",
              {});
    QString fout;
    EXPECT_FALSE(scherm->mirrorscherm_opslaan(p.db, &fout));
    EXPECT_TRUE(fout.contains("geweigerd")) << fout.toStdString();
    // Only the older row for activity 5 remains, so neither the delete nor the first grid's insert
    // stayed in the table.
    EXPECT_EQ(p.rijen("select aktiviteits_kode from mirror", {"aktiviteits_kode"}),
              QList<QStringList>({{"5"}}));
}

TEST_F(MirrorOpslaanTest, EmptyingRemovesTheGridsAndEmptiesTheScreen)
{
    // QPointer becomes null when the grid object is deleted, which shows that leegmaken destroys
    // the grids and does not just forget them.
    QPointer<AdvStringGrid> eerste = scherm->maak_grid("7", "21.10", "Metselwerk", "Jansen", "");
    scherm->maak_grid("8", "22.20", "Timmerwerk", "", "");
    scherm->onderdeellijsten_vullen();
    ASSERT_EQ(scherm->onderdeelcombo->count(), 2);
    scherm->Edit->setText("12,50");
    scherm->Edit->setVisible(true);
    scherm->begpanel->setVisible(true);
    GridModel& begroting = scherm->StringGrid1->model();
    begroting.setColCount(10);
    begroting.setRowCount(2);
    // Images on columns 4 to 9 of the budget grid's row 0; after emptying, only column 4 may keep
    // its image.
    for (int c = 4; c <= 9; ++c)
        begroting.setImage(c, 0, 1);

    scherm->leegmaken();
    EXPECT_TRUE(scherm->mirrorlist.isEmpty());
    EXPECT_TRUE(eerste.isNull());
    EXPECT_EQ(scherm->werkgrid, nullptr);
    for (const QComboBox* lijst : {scherm->onderdeelcombo, scherm->kodecombo, scherm->aktkodecombo})
        EXPECT_EQ(lijst->count(), 0) << lijst->objectName().toStdString();
    for (const QLineEdit* veld : {scherm->Edit, scherm->Edit1, scherm->Edit2, scherm->Edit4})
        EXPECT_TRUE(veld->text().isEmpty()) << veld->objectName().toStdString();
    EXPECT_TRUE(scherm->Edit->isHidden());
    EXPECT_TRUE(scherm->begpanel->isHidden());
    EXPECT_EQ(begroting.imageIndex(4, 0), 1);
    for (int c = 5; c <= 9; ++c)
        EXPECT_EQ(begroting.imageIndex(c, 0), -1) << c;
}

// The archive rows as read back: kind, activity code, subcontractor, position, name, amount,
// difference, percentage, oa%, ep%, kp%.
QList<QStringList> archief(LocalDatabase& db, const QString& project)
{
    // Ordered by id, that is by order of insertion, so the expected list follows the order in
    // which the archive writes its rows.
    LocalQuery q(db);
    q.add("select * from archief where project_id = ? order by id");
    q.bindValue(0, project);
    EXPECT_TRUE(q.open()) << q.lastError().toStdString();
    QList<QStringList> rijen;
    for (bool rij = q.first(); rij; rij = q.next()) {
        QStringList waarden;
        for (const char* veld :
             {"offertekode", "stb_kode", "oa_id", "volgno", "naam", "bedrag", "verschil",
              "percentage", "oa_percentage", "ep_percentage", "kp_percentage"})
            waarden << q.asString(veld);
        rijen << waarden;
    }
    return rijen;
}

TEST_F(MirrorOpslaanTest, ArchiveRanksQuotesAndMarksBlockedUncomparedDeclinedAndUnanswered)
{
    const QString registerbestand = openProject();
    GridModel& a = scherm->maak_grid("7", "21.10", "Metselwerk", "", "")->model();
    // Bands for ranked quotes with percentages, a budget band ZZ9, a blocked quote, two quotes
    // without a total (one with id X12) and a blocked hand-made band ZZ1. Of these, ZZ9 and ZZ1
    // get no row.
    zetBanden(a, {{"Bouw BV", "501", "100000", false, {"80", "15", "5"}},
                  {"Noord \"BV\"", "502", "90000", false, {"100", "0", "0"}},
                  {"Zuid", "503", "120000", false, {"60", "30", "10"}},
                  {"begroting", "ZZ9", "95000"},
                  {"Geblokt", "504", "85000", true},
                  {"Leeg", "505", ""},
                  {"Eigen", "X12", ""},
                  {"Hand geblokt", "ZZ1", "", true}});
    GridModel& b = scherm->maak_grid("8", "22.20", "Timmerwerk", "", "")->model();
    // A hand band ZZ2 with the lowest total, two numbered quotes and one band without an id.
    zetBanden(b, {{"Hand", "ZZ2", "1000"},
                  {"Klein", "601", "1234", false, {"50", "50", "0"}},
                  {"Groot", "602", "1234567"},
                  {"Geen id", "", "1500"}});

    // Register: activity 7 with a received quote, activity 8 with its subcontractors, then
    // activity 9.
    GridModel& d = documenten->grid->model();
    const QStringList rijen[] = {
        {"a", "7", "", "21.10"},
        {"oa", "7", "501", "", "binnen"},
        {"a", "8", "", "22.20"},
        {"oa", "8", "701", "", "geen", "Weigeraar"},
        {"oa", "8", "702", "", "", "Stil \"BV\""},
        {"doc", "8", "702", "", "", "   brief.pdf"},
        {"oa", "8", "?1", "", "", "nog kiezen"},
        {"oa", "8", "X5", "", "geen", "Handmatig"},
        {"oa", "8", "703", "", "binnen", "Snel"},
        {"a", "9", "", "23.30"},
        {"oa", "9", "801", "", "", "Ander"},
    };
    // Register rows start at row 10: kind in column 1, activity in 2, quote id in 3, code in 5,
    // status in 13 and name in 26; value() gives an empty string where a list is short.
    d.setRowCount(10 + int(std::size(rijen)));
    for (int i = 0; i < int(std::size(rijen)); ++i) {
        const QStringList& rij = rijen[i];
        const int r = 10 + i;
        d.setCell(1, r, rij[0]);
        d.setCell(2, r, rij[1]);
        d.setCell(3, r, rij[2]);
        d.setCell(5, r, rij.value(3));
        d.setCell(13, r, rij.value(4));
        d.setCell(26, r, rij.value(5));
    }

    LocalDatabase db;
    ASSERT_TRUE(db.open(registerbestand));
    const char* invoegen = "insert into archief (project_id, offertekode, naam) values (?, ?, ?)";
    // The earlier row of project 4711 must be replaced; the row of project 4712 must survive both
    // saves.
    ASSERT_TRUE(db.exec(invoegen, {"4711", "res", "vorige opslag"}));
    ASSERT_TRUE(db.exec(invoegen, {"4712", "res", "ander project"}));

    // Ranks count only unblocked quotes with a total; differences and percentages are against the
    // cheapest. For 501: 100000 - 90000 = 10000, and 10000 / 90000 = 11,1. Geblokt is cheaper but
    // blocked, so it is marked gebl and left out of the ranking. In activity 8, Groot is position
    // 4 because the band without an id takes position 3. Its difference 1234567 - 1000 = 1233567
    // is 123.356,7 percent in Dutch format. Register entries ?1, X5, 703 and activity 9 give no
    // row.
    const QList<QStringList> verwacht = {
        {"res", "21.10", "502", "1", "Noord #@BV#@", "90000", "0 ", "0 ", "100", "0", "0"},
        {"res", "21.10", "501", "2", "Bouw BV", "100000", "10000 ", "11,1 ", "80", "15", "5"},
        {"res", "21.10", "503", "3", "Zuid", "120000", "30000 ", "33,3 ", "60", "30", "10"},
        {"gebl", "21.10", "504", "", "Geblokt", "85000", "", "", "", "", ""},
        {"nverg", "21.10", "505", "", "Leeg", "", "", "", "", "", ""},
        {"nverg", "21.10", "X12", "", "Eigen", "", "", "", "", "", ""},
        // The hand-added band is cheapest: it takes position 1 but gets no row.
        {"res", "22.20", "601", "2", "Klein", "1234", "234 ", "23,4 ", "50", "50", "0"},
        {"res", "22.20", "602", "4", "Groot", "1234567", "1233567 ", "123.356,7 ", "", "", ""},
        {"geen", "22.20", "701", "", "Weigeraar", "", "", "", "", "", ""},
        {"nietont", "22.20", "702", "", "Stil #@BV#@", "", "", "", "", "", ""},
    };
    // Saved twice, so the second save must replace the first save's rows and not add to them.
    for (int keer = 1; keer <= 2; ++keer) {
        SCOPED_TRACE(keer == 1 ? "first save" : "second save");
        QString fout;
        ASSERT_TRUE(scherm->Alleoffertevergelijkingen1Click(&fout)) << fout.toStdString();
        const QList<QStringList> gekregen = archief(db, "4711");
        ASSERT_EQ(gekregen.size(), verwacht.size());
        for (int i = 0; i < verwacht.size(); ++i)
            EXPECT_EQ(gekregen[i], verwacht[i]) << "row " << i;
        EXPECT_EQ(archief(db, "4712").size(), 1);
        // Every row carries the project's tender date and building type.
        EXPECT_EQ(ProjectDb::rijen(db,
                                   "select distinct datum_aanbesteding, bouwtype from archief "
                                   "where project_id = '4711'",
                                   {"datum_aanbesteding", "bouwtype"}),
                  QList<QStringList>({{"15-04-2026", "woningbouw"}}));
    }
}

TEST_F(MirrorOpslaanTest, ArchiveChangesNothingWhenItFailsOrHasNoPlaceToGo)
{
    const QString registerbestand = openProject();
    GridModel& a = scherm->maak_grid("7", "21.10", "Metselwerk", "", "")->model();
    // Leeg has no total, so it would be written as an "nverg" row, which the trigger below
    // refuses.
    zetBanden(a, {{"Bouw BV", "501", "100000"}, {"Leeg", "505", ""}});
    LocalDatabase db;
    ASSERT_TRUE(db.open(registerbestand));
    // A row with an empty project_id is stored so the blank project code case can show it is left
    // alone.
    ASSERT_TRUE(db.exec("insert into archief (project_id, offertekode, naam) values (?, ?, ?)",
                        {"", "res", "zonder code"}));
    ASSERT_TRUE(db.exec("insert into archief (project_id, offertekode, naam) values (?, ?, ?)",
                        {"4711", "res", "vorige opslag"}));
    ASSERT_TRUE(db.exec("create trigger weiger before insert on archief when new.offertekode = "
                        "'nverg' begin select raise(abort, 'geweigerd'); end"));
    auto bewaard = [&] {
        return ProjectDb::rijen(db, "select project_id, naam from archief order by id",
                                {"project_id", "naam"});
    };
    const QList<QStringList> vooraf = bewaard();

    // The cases run in order on shared state: the trigger stays for all of them, the code stays
    // blank after the second, and the register is gone in the third.
    const struct {
        const char* naam;
        std::function<void()> voorbereiden;
        bool gelukt;
    } gevallen[] = {
        {"a statement fails", [] {}, false},
        // Other projects without a code must keep their rows.
        {"no project code", [this] { info->projectcode->setText("  "); }, true},
        {"no projects register",
         [&] {
             db.close();
             QFile::remove(registerbestand);
         },
         true},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        geval.voorbereiden();
        QString fout;
        // A failure must come with a message, and a success with none.
        EXPECT_EQ(scherm->Alleoffertevergelijkingen1Click(&fout), geval.gelukt);
        EXPECT_EQ(fout.isEmpty(), geval.gelukt) << fout.toStdString();
        // Rows are compared only while the register is open; the third case closes and deletes it.
        if (db.isOpen()) {
            EXPECT_EQ(bewaard(), vooraf);
        }
    }
    // After the deletion, saving must not create a new register file.
    EXPECT_FALSE(QFile::exists(registerbestand)); // no register is made
}

} // namespace
