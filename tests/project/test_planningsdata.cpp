/*
 * Tests the planning-date dialog Tf_planningsdatum_invoer on its own and as the project
 * information screen opens it for added, moved and fixed planning dates. speelDialoog installs a
 * form handler that may record what the dialog showed into a Gezien. It then fills in the
 * description, the date and a plain or bold note and presses OK, or it rejects when annuleren is
 * set. The fixture sets the project's arrival, offer-deadline and tender dates, and these bound
 * the dates the dialog accepts.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "planning/u_planningsdatum_invoer.h"
#include "projectinfo_fixture.h"

namespace {

// These two dates are the inclusive bounds. A date equal to either one is accepted, and a date one
// day outside either one is refused.
const QDate binnen(2024, 3, 1);
const QDate aanbesteding(2024, 4, 30);

// What the planning-date dialog showed, and what the user does in it.
struct Invoer {
    QString omschrijving;
    QDate datum;
    QString notitie;
    bool vet = false;
    bool annuleren = false;
};

// tag stays -1 when no planning-date dialog was shown.
struct Gezien {
    int tag = -1;
    QString label;
    QString notitie;
    QDate datum;
};

void speelDialoog(const Invoer& invoer, Gezien* gezien = nullptr)
{
    // invoer is copied into the handler because the handler runs later, after speelDialoog has
    // returned. The Gezien pointed to must still exist when the dialog is shown.
    Dialogs::Script::setFormHandler([invoer, gezien](QDialog* d) {
        auto* dialoog = qobject_cast<Tf_planningsdatum_invoer*>(d);
        // Any other dialog is rejected without being touched.
        if (!dialoog)
            return int(QDialog::Rejected);
        if (gezien)
            *gezien = {dialoog->Tag, dialoog->Label1->text(), dialoog->RichEdit2->toPlainText(),
                       dialoog->DateTimePicker1->date()};
        if (invoer.annuleren)
            return int(QDialog::Rejected);
        dialoog->Edit3->setText(invoer.omschrijving);
        dialoog->DateTimePicker1->setDate(invoer.datum);
        // The note is cleared and then inserted with an explicit weight, so isVet can tell whether
        // the formatting made in the dialog reaches the screen.
        dialoog->RichEdit2->clear();
        QTextCursor c(dialoog->RichEdit2->document());
        QTextCharFormat f;
        f.setFontWeight(invoer.vet ? QFont::Bold : QFont::Normal);
        c.insertText(invoer.notitie, f);
        dialoog->Button1Click();
        return dialoog->result();
    });
}

bool isVet(QTextEdit* notitie)
{
    // Only the first fragment of the first block is inspected, which is enough for notes written
    // in a single format.
    return notitie->document()->firstBlock().begin().fragment().charFormat().fontWeight() ==
           QFont::Bold;
}

} // namespace

class PlanningsdataTest : public ProjectinfoTest {
protected:
    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        pi->DateTimePicker1->setDate(binnen);
        pi->DateTimePicker2->setDate(QDate(2024, 4, 12));
        pi->DateTimePicker3->setDate(aanbesteding);
    }
};

// With Tag 0 a non-blank description is required, and with Tag 1 it is not. The date range applies
// to both tags.
TEST_F(PlanningsdataTest, DialogChecksDescriptionAndRange)
{
    const struct {
        int tag;
        const char* omschrijving;
        QDate datum;
        const char* melding; // empty: closes with OK
    } gevallen[] = {
        {0, "", QDate(2024, 4, 1), "U dient een omschrijving voor de planningsdatum op te geven"},
        {0, "   ", QDate(2024, 4, 1),
         "U dient een omschrijving voor de planningsdatum op te geven"},
        {1, "", QDate(2024, 4, 1), ""},
        {0, "aanwijzing", binnen.addDays(-1), "De ingevoerde datum valt voor binnenkomst project"},
        {0, "aanwijzing", binnen, ""},
        {0, "aanwijzing", aanbesteding, ""},
        {1, "", aanbesteding.addDays(1),
         "De ingevoerde datum valt na de aanbesteding van het project"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE((g.datum.toString() + " " + g.omschrijving).toStdString());
        Dialogs::Script::reset();
        // The range comes from the project information screen.
        Tf_planningsdatum_invoer d;
        // The dialog is built directly, and its range comes from the dates the fixture set on the
        // project screen.
        d.Tag = g.tag;
        d.Edit3->setText(QString::fromUtf8(g.omschrijving));
        d.DateTimePicker1->setDate(g.datum);
        d.Button1Click();
        const QString melding = QString::fromUtf8(g.melding);
        // A refused entry leaves the dialog Rejected and raises exactly one message with the
        // caption "informatie".
        EXPECT_EQ(d.result(), melding.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Dialogs::Script::messages(),
                  melding.isEmpty() ? QStringList() : QStringList{melding});
        if (!melding.isEmpty()) {
            EXPECT_EQ(Dialogs::Script::shown().first().caption, "informatie");
        }
    }
}

TEST_F(PlanningsdataTest, AddedDatesRenumberAfterADeletion)
{
    const char* namen[] = {"aanwijzing", "nota van inlichtingen", "gunning"};
    // Three dates are added through Button7, on consecutive days, with the notes "notitie 0" to
    // "notitie 2".
    for (int i = 0; i < 3; ++i) {
        speelDialoog({QString::fromLatin1(namen[i]), QDate(2024, 4, 2 + i),
                      QStringLiteral("notitie %1").arg(i)});
        pi->Button7->click();
    }
    ASSERT_EQ(pi->planningsitem_aantal(), 3);
    EXPECT_EQ(pi->planningsitem_datum(2), QDate(2024, 4, 4));
    EXPECT_EQ(pi->planningsitem_notitie(2)->toPlainText(), "notitie 2");

    // Deleting the middle row shifts the later row up and shrinks all five widget lists in step.
    pi->buttonlist[1]->click();
    ASSERT_EQ(pi->planningsitem_aantal(), 2);
    for (const auto& lijst :
         {pi->labellist.size(), pi->datelist.size(), pi->memolist.size(), pi->richlist.size()})
        EXPECT_EQ(lijst, 2);
    EXPECT_EQ(pi->planningsitem_omschrijving(1), "gunning");
    // Each added row sits 24 pixels per row below the fixed tender row. Row index 1 is therefore 2
    // * 24 below it, and index 2 is 3 * 24 below it.
    EXPECT_EQ(pi->datelist[1]->y(), pi->DateTimePicker3->y() + 2 * 24);
    EXPECT_EQ(pi->labellist[1]->y(), pi->Label4->y() + 2 * 24);
    EXPECT_EQ(pi->buttonlist[1]->y(), pi->datelist[1]->y());

    // The moved row's note button edits its own row, with its description fixed.
    Gezien gezien;
    // The note button of the moved row opens the dialog with tag 1, the row's own caption and its
    // note. The empty description typed here does not replace the caption.
    speelDialoog({"", QDate(2024, 4, 20), "vet", true}, &gezien);
    pi->memolist[1]->click();
    EXPECT_EQ(gezien.tag, 1);
    EXPECT_EQ(gezien.label, "gunning");
    EXPECT_EQ(gezien.notitie, "notitie 2");
    EXPECT_EQ(pi->planningsitem_datum(1), QDate(2024, 4, 20));
    EXPECT_EQ(pi->planningsitem_omschrijving(1), "gunning");
    EXPECT_TRUE(isVet(pi->planningsitem_notitie(1))); // the note keeps what was made in the dialog
    EXPECT_EQ(pi->planningsitem_notitie(0)->toPlainText(), "notitie 0");

    // A new date takes the third place; a cancelled one adds nothing.
    speelDialoog({"oplevering", QDate(2024, 4, 25), ""});
    // An added date takes the next free index. The cancelled dialog that follows leaves the count
    // at three.
    pi->Button7->click();
    speelDialoog({"", {}, "", false, true});
    pi->Button7->click();
    ASSERT_EQ(pi->planningsitem_aantal(), 3);
    EXPECT_EQ(pi->planningsitem_omschrijving(2), "oplevering");
    EXPECT_EQ(pi->datelist[2]->y(), pi->DateTimePicker3->y() + 3 * 24);
}

TEST_F(PlanningsdataTest, FixedDatesKeepTheirCaptionAndTheTenderDateCannotMoveLater)
{
    // The fixed offer-deadline button shows tag 1, its fixed caption, the current note and the
    // current date. The description typed there is ignored, while the date and the note are copied
    // back.
    pi->RichEditB->setPlainText("offertes per mail");
    Gezien gezien;
    speelDialoog({"genegeerd", QDate(2024, 4, 15), "offertes per post"}, &gezien);
    pi->SpeedButton2->click();
    EXPECT_EQ(gezien.tag, 1);
    EXPECT_EQ(gezien.label, "uiterste datum offertes");
    EXPECT_EQ(gezien.notitie, "offertes per mail");
    EXPECT_EQ(gezien.datum, QDate(2024, 4, 12));
    EXPECT_EQ(pi->DateTimePicker2->date(), QDate(2024, 4, 15));
    EXPECT_EQ(pi->RichEditB->toPlainText(), "offertes per post");
    EXPECT_EQ(pi->Label5->text(), "uiterste datum offertes");

    // A tender date later than the current one is refused with a message, and the tender date and
    // its note stay unchanged.
    speelDialoog({"", aanbesteding.addDays(7), "later"});
    pi->SpeedButton3->click();
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList({"De ingevoerde datum valt na de aanbesteding van het project"}));
    EXPECT_EQ(pi->DateTimePicker3->date(), aanbesteding);
    EXPECT_EQ(pi->RichEditC->toPlainText(), "");
}
