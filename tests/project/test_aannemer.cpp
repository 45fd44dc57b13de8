/*
 * Tests the bidder dialog Tf_aannemer as the project information screen opens it. Each test
 * installs a Dialogs::Script form handler that fills the dialog's fields and triggers invoeren
 * once per bid. It then reads back the uitslag grid rows, the register's contractors and the
 * script's messages. The fixture uses a Dutch locale, a register holding one contractor (Bouw
 * Noord, id 1) and a fresh project database as the current project. Rows are ranked by amount from
 * lowest, with each difference and percentage measured against the lowest bid.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "advstringgrid.h"
#include "common/tekst_datum.h"
#include "localquery.h"
#include "project/u_aannemer.h"
#include "project/uitslag.h"
#include "projectinfo_fixture.h"
#include "systemlocale.h"

namespace {

// One bid as typed in the dialog; the amount stays text so that invalid input can be tested.
struct Bod {
    QString naam;
    QString plaats;
    QString bedrag;
};

} // namespace

class AannemerTest : public ProjectinfoTest {
protected:
    QString register_;
    QString project;

    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        // Amounts are read and shown with "." for thousands and "," for decimals.
        SystemLocale::setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
        pi->Tag = 1;
        // The register starts with id 1, so contractors added by the tests get ids from 2 in entry
        // order.
        register_ = maakRegister({{"Bouw Noord", "Zwolle"}});
        LocalDatabase db;
        project = maakProject(db, "villa");
        // The dialog is expected to leave the shared connection on this file.
        f_s->projectbestand = project;
    }
    GridModel& grid() { return pi->uitslag->model(); }
    // Opens the bidder dialog with "toevoegen" and enters the bids one by one.
    void toevoegen(const QList<Bod>& biedingen)
    {
        // The handler captures biedingen by reference, so it must run during the button click
        // below.
        Dialogs::Script::setFormHandler([&](QDialog* d) {
            auto* a = qobject_cast<Tf_aannemer*>(d);
            EXPECT_NE(a, nullptr);
            a->FormActivate();
            for (const Bod& b : biedingen) {
                a->ComboBox1->setEditText(b.naam);
                a->Edit3->setText(b.plaats);
                a->Edit8->setText(b.bedrag);
                a->invoeren_menubuttonClick();
            }
            // The bids entered through invoeren stay in the grid although the dialog itself is
            // rejected.
            return int(QDialog::Rejected);
        });
        pi->toevoegen_buttonClick();
    }
    // Data rows as "volgno|naam|plaats|bedrag|verschil|percentage|getypt|id".
    QStringList rijen()
    {
        QStringList uit;
        // Row 0 is the header; a grid without bids still has one blank row, which reads as
        // "|||||||" (eight empty cells).
        for (int r = 1; r < grid().rowCount(); ++r) {
            QStringList cellen;
            // Column 7 is left out, so each row has eight fields.
            for (int c : {0, 1, 2, 3, 4, 5, 6, 8})
                cellen << grid().cell(c, r);
            uit << cellen.join('|');
        }
        return uit;
    }
    QStringList aannemers()
    {
        LocalDatabase db;
        EXPECT_TRUE(db.open(register_));
        LocalQuery q(db);
        q.add("select id, naam, plaats from adressen where beroep = 'aannemer' order by id");
        EXPECT_TRUE(q.open());
        QStringList uit;
        for (int i = 1; i <= q.recordCount(); ++i) {
            q.setRecNo(i);
            uit << q.asString("id") + "|" + q.asString("naam") + "|" + q.asString("plaats");
        }
        return uit;
    }
};

TEST_F(AannemerTest, BidsAreRankedWithDifferencesInDutchFormats)
{
    toevoegen({{"Bouw A", "Zwolle", "1200000"},
               {"Bouw B", "Kampen", "950000"},
               {"Bouw C", "Ede", "1000000"}});
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty())
        << Dialogs::Script::messages().join("; ").toStdString();
    // 950000 is lowest; 1000000 − 950000 = 50000, and 50000 / 950000 ≈ 5,26 % shows as 5,3; 250000
    // / 950000 ≈ 26,3. The ids follow entry order: A 2, B 3, C 4.
    EXPECT_EQ(rijen(), (QStringList{"1|Bouw B|Kampen|950.000|||950000|3",
                                    "2|Bouw C|Ede|1.000.000|50.000|5,3|1000000|4",
                                    "3|Bouw A|Zwolle|1.200.000|250.000|26,3|1200000|2"}));
    EXPECT_EQ(aannemers(), (QStringList{"1|Bouw Noord|Zwolle", "2|Bouw A|Zwolle", "3|Bouw B|Kampen",
                                        "4|Bouw C|Ede"}));
    EXPECT_GT(grid().rowHeight(1), 0);
    EXPECT_EQ(pi->extra->cell(1, 1), "Bouw B uit Kampen");
    // The dialog leaves the shared connection on the project database.
    EXPECT_EQ(f_s->ACRDatabase1->fileName(), project);
}

TEST_F(AannemerTest, ABidMustBeANumberAndZeroShowsNoAmount)
{
    toevoegen({{"Bouw A", "Zwolle", "12x"}, {"Bouw A", "Zwolle", "12.5"}});
    EXPECT_EQ(Dialogs::Script::messages(),
              (QStringList{"Het inschrijfbedrag \"12x\" is geen getal",
                           "Het inschrijfbedrag \"12.5\" is geen getal"}));
    // Both bids are refused, so neither the grid nor the register changes.
    EXPECT_EQ(rijen(), QStringList{"|||||||"});
    EXPECT_EQ(aannemers().size(), 1);

    // A bid of 0 shows no amount and no bid can be measured against it in per cent; thousands
    // separators and decimals are read the Dutch way and shown in whole units.
    Dialogs::Script::reset();
    toevoegen({{"Bouw A", "Zwolle", "0"},
               {"Bouw B", "Kampen", "1.250.000,50"},
               {"Bouw C", "Ede", "999,5"},
               {"Bouw D", "Urk", "1.000.000"}});
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());
    // 0 ranks first and shows no amount; the other differences equal their own amounts, with no
    // percentage. 999,5 appears as 1.000 and 1.250.000,50 as 1.250.000, while the typed text stays
    // in column 6.
    EXPECT_EQ(rijen(), (QStringList{"1|Bouw A|Zwolle||||0|2", "2|Bouw C|Ede|1.000|1.000||999,5|4",
                                    "3|Bouw D|Urk|1.000.000|1.000.000||1.000.000|5",
                                    "4|Bouw B|Kampen|1.250.000|1.250.000||1.250.000,50|3"}));
}

TEST_F(AannemerTest, AddressBookAndGridRefuseDuplicates)
{
    // A typed contractor that the address book has in the same place, in other letters.
    toevoegen({{"BOUW noord", "zwolle", "100"}});
    // The name and place match Bouw Noord apart from letter case, so the bid is refused as a
    // duplicate.
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"Deze naam is al ingevoerd als aannemer"});
    EXPECT_EQ(Dialogs::Script::shown().last().caption, "informatie");
    EXPECT_EQ(rijen(), QStringList{"|||||||"});

    // Picked from the list, with a changed address: the address book is updated and the row
    // added; picking it again is refused by the grid.
    Dialogs::Script::reset();
    Dialogs::Script::setFormHandler([&](QDialog* d) {
        auto* a = qobject_cast<Tf_aannemer*>(d);
        a->FormActivate();
        EXPECT_EQ(a->ComboBox1->count(), 1);
        // The same register entry is picked twice in one dialog; the second invoeren is expected
        // to be refused by the grid.
        for (int keer = 0; keer < 2; ++keer) {
            a->ComboBox1->setCurrentIndex(0);
            a->ComboBox1Select(0);
            EXPECT_EQ(a->Edit3->text(), "Zwolle");
            a->Edit1->setText("Havenweg \"2\"");
            a->Edit8->setText("100");
            a->invoeren_menubuttonClick();
        }
        return int(QDialog::Rejected);
    });
    pi->toevoegen_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"dit bedrijf is al ingevoerd"});
    EXPECT_EQ(rijen(), QStringList{"1|Bouw Noord|Zwolle|100|||100|1"});
    LocalDatabase db;
    ASSERT_TRUE(db.open(register_));
    LocalQuery q(db);
    q.add("select adres from adressen where id = 1");
    ASSERT_TRUE(q.open());
    // The double quotes in the typed address are stored as "#@".
    EXPECT_EQ(q.asString("adres"), "Havenweg #@2#@");
}

TEST_F(AannemerTest, OwnCompanyIsEnteredOnceWithoutAddress)
{
    const auto eigen = [&](const QString& bedrag) {
        Dialogs::Script::setFormHandler([=](QDialog* d) {
            auto* a = qobject_cast<Tf_aannemer*>(d);
            a->FormActivate();
            a->eigen_bedrijf_buttonClick();
            // With no company name set, the own-company button leaves the name empty, so no bid is
            // entered.
            if (!a->bedrijfsnaam->text().isEmpty()) {
                EXPECT_FALSE(a->Edit3->isEnabled());
                a->Edit8->setText(bedrag);
                a->invoeren_menubuttonClick();
            }
            return int(QDialog::Rejected);
        });
        pi->toevoegen_buttonClick();
    };
    eigen("500");
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"U heeft Uw bedrijfsnaam nog niet ingevoerd\n\rU kunt dit doen in de "
                          "algemene instellingen tab \"diversen\""});

    algemeen("bedrijfsgegevens", "bedrijfsnaam", "Eigen Bouw");
    Dialogs::Script::reset();
    toevoegen({{"Bouw A", "Zwolle", "400"}});
    eigen("500");
    eigen("600");
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"De uitslag van Uw bedrijf is al ingevoerd"});
    // The own company's row has no place and no id; 100 / 400 = 25,0 %.
    EXPECT_EQ(rijen(),
              (QStringList{"1|Bouw A|Zwolle|400|||400|2", "2|Eigen Bouw||500|100|25,0|500|"}));
    // The own company is not added to the register: only Bouw Noord and Bouw A are in it.
    EXPECT_EQ(aannemers().size(), 2);

    // Changing the own company's bid keeps its name and ranks again.
    grid().setCurrent(0, 2);
    Dialogs::Script::setFormHandler([&](QDialog* d) {
        auto* a = qobject_cast<Tf_aannemer*>(d);
        EXPECT_EQ(a->Tag, 1);
        a->FormActivate();
        EXPECT_EQ(a->ComboBox1->currentText(), "Eigen Bouw");
        EXPECT_EQ(a->Edit8->text(), "500");
        a->Edit8->setText("300");
        a->invoeren_menubuttonClick();
        return a->result();
    });
    pi->wijzigen_buttonClick();
    // 300 becomes lowest; Bouw A's difference is 100, and 100 / 300 ≈ 33,3 %.
    EXPECT_EQ(rijen(),
              (QStringList{"1|Eigen Bouw||300|||300|", "2|Bouw A|Zwolle|400|100|33,3|400|2"}));
    // The lowest bid is summarised as "name uit place"; an empty place leaves the trailing space.
    EXPECT_EQ(pi->extra->cell(1, 1), "Eigen Bouw uit ");
}

TEST_F(AannemerTest, ChangingABidderUpdatesItsRowAndAddress)
{
    Dialogs::Script::setFormHandler([](QDialog*) { return int(QDialog::Rejected); });
    pi->wijzigen_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"er zijn nog geen aannemers ingevoerd"});
    // With no bidders, wijzigen only shows the message and opens no dialog.
    EXPECT_TRUE(Dialogs::Script::forms().isEmpty());

    toevoegen({{"Bouw A", "Zwolle", "100"}, {"Bouw B", "Kampen", "200"}});
    // Row 1 is Bouw A, the lowest bid at 100, with id 2.
    grid().setCurrent(0, 1);
    Dialogs::Script::setFormHandler([&](QDialog* d) {
        auto* a = qobject_cast<Tf_aannemer*>(d);
        a->FormActivate();
        EXPECT_EQ(a->id->text(), "2");
        EXPECT_FALSE(a->Edit7->isHidden());
        a->Edit7->setText("Bouw A & Zn");
        a->Edit8->setText("300");
        a->invoeren_menubuttonClick();
        return a->result();
    });
    pi->wijzigen_buttonClick();
    // Raised to 300, Bouw A now ranks after 200: 100 / 200 = 50,0 %. The new name also replaces id
    // 2's name in the register.
    EXPECT_EQ(rijen(), (QStringList{"1|Bouw B|Kampen|200|||200|3",
                                    "2|Bouw A & Zn|Zwolle|300|100|50,0|300|2"}));
    EXPECT_EQ(aannemers().value(1), "2|Bouw A & Zn|Zwolle");
}
