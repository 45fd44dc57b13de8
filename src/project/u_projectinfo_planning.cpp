// The project information screen: the planning dates of the tender, the three fixed ones and
// the further rows the user adds, each with a note edited in the planning-date dialog.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include "clock.h"
#include "dialogs.h"
#include "fonts.h"
#include "planning/u_planningsdatum_invoer.h"
#include "rtf.h"
#include "systemlocale.h"
#include "u_projectinfo.h"

namespace {

// Vertical distance in pixels between planning rows. It is used for placing rows, for the scroll
// area height and for the scroll position.
constexpr int rijhoogte = 24;

// The target document is replaced by reading the source's RTF. Both editors must be non-null.
void notitie_kopieren(const QTextEdit* van, QTextEdit* naar)
{
    // Through the stored form, so the dialog shows exactly what the project will keep.
    Rtf::read(Rtf::write(*van->document()), *naar->document());
}

} // namespace

// An empty stored string clears the editor. This matches notitietekst, which stores an empty note
// as an empty string.
void Tf_projectinfo::notitie_laden(QTextEdit* notitie, const QString& opgeslagen)
{
    if (opgeslagen.isEmpty()) {
        notitie->clear();
        return;
    }
    Rtf::read(opgeslagen.toUtf8(), *notitie->document());
}

QString Tf_projectinfo::notitie_rtf(const QTextEdit* notitie)
{
    // This is the text notitietekst stores for a non-empty note.
    return QString::fromLatin1(Rtf::write(*notitie->document()));
}

QDate Tf_projectinfo::binnenkomstdatum() const
{
    return DateTimePicker1->date();
}

QDate Tf_projectinfo::aanbestedingsdatum() const
{
    return DateTimePicker3->date();
}

QString Tf_projectinfo::planningsitem_omschrijving(int i) const
{
    // An out-of-range index gives an empty string here, an invalid QDate in planningsitem_datum
    // and nullptr in planningsitem_notitie.
    return i >= 0 && i < labellist.size() ? labellist.at(i)->text() : QString();
}

QDate Tf_projectinfo::planningsitem_datum(int i) const
{
    return i >= 0 && i < datelist.size() ? datelist.at(i)->date() : QDate();
}

QTextEdit* Tf_projectinfo::planningsitem_notitie(int i) const
{
    return i >= 0 && i < richlist.size() ? richlist.at(i) : nullptr;
}

// Creates a row's five controls on the scroll area's content widget and appends each to its list.
// The returned index is the row's position in all five lists.
int Tf_projectinfo::planningsitem_aanmaken()
{
    QWidget* vlak = ScrollBox1->widget();
    const int n = int(labellist.size());

    auto* label = new QLabel(vlak);
    auto* datum = new QDateEdit(Clock::today(), vlak);
    datum->setCalendarPopup(true);
    datum->setDisplayFormat(SystemLocale::shortDateFormat());
    auto* memo = new QToolButton(vlak);
    memo->setIcon(QIcon(bmp1));
    memo->setToolTip(QStringLiteral("memo openen"));
    memo->setAutoRaise(true);
    auto* verwijder = new QToolButton(vlak);
    verwijder->setIcon(QIcon(bmp2));
    verwijder->setToolTip(QStringLiteral("planningsdatum verwijderen"));
    verwijder->setAutoRaise(true);
    auto* notitie = new QTextEdit(vlak);
    notitie->document()->setDefaultFont(Fonts::font(QStringLiteral("Arial"), 10));
    // The note editor is placed far off-screen and hidden. It only holds the note's document,
    // which is edited through the dialog.
    notitie->setGeometry(-5000, 0, 393, 161);
    notitie->hide();

    labellist << label;
    datelist << datum;
    memolist << memo;
    buttonlist << verwijder;
    richlist << notitie;

    // The buttons find their row when clicked, so they keep working after rows above them
    // are deleted.
    connect(memo, &QToolButton::clicked, this, [this, memo] {
        plaatslijst_sluiten();
        // indexOf gives -1 for a button that is no longer in the list, and overig_verwerken
        // ignores -1.
        overig_verwerken(int(memolist.indexOf(memo)));
    });
    connect(verwijder, &QToolButton::clicked, this,
            [this, verwijder] { planningsitem_verwijderen(int(buttonlist.indexOf(verwijder))); });

    // The row is placed before the controls are shown, so they first appear at their row.
    planningsitems_plaatsen();
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(datum),
                       static_cast<QWidget*>(memo), static_cast<QWidget*>(verwijder)})
        w->show();
    // Scrolls to the new row. With n = 2 rows before it, the value is 3*24+19 = 91.
    ScrollBox1->verticalScrollBar()->setValue((n + 1) * rijhoogte + 19);
    return n;
}

void Tf_projectinfo::planningsitems_plaatsen()
{
    for (int j = 0; j < labellist.size(); ++j) {
        // Row j sits (j+1) row heights below the third fixed date, so row 0 is directly under it.
        // Its label follows Label4 the same way.
        const int top = DateTimePicker3->y() + (j + 1) * rijhoogte;
        labellist.at(j)->setGeometry(5, Label4->y() + (j + 1) * rijhoogte, 150, Label4->height());
        datelist.at(j)->setGeometry(160, top, 97, DateTimePicker3->height());
        memolist.at(j)->setGeometry(262, top, 21, DateTimePicker3->height());
        buttonlist.at(j)->setGeometry(288, top, 21, DateTimePicker3->height());
        // Object names are renumbered on every placement, so after a deletion they match the
        // current index.
        labellist.at(j)->setObjectName(QStringLiteral("labellist%1").arg(j));
        datelist.at(j)->setObjectName(QStringLiteral("datelist%1").arg(j));
        memolist.at(j)->setObjectName(QStringLiteral("memolist%1").arg(j));
        buttonlist.at(j)->setObjectName(QStringLiteral("buttonlist%1").arg(j));
        richlist.at(j)->setObjectName(QStringLiteral("richlist%1").arg(j));
    }
    QWidget* vlak = ScrollBox1->widget();
    // The content height grows one row height per added row. Two rows give DateTimePicker3->y() +
    // 3*24 + 4 = y + 76.
    vlak->resize(vlak->width(), DateTimePicker3->y() + (int(labellist.size()) + 1) * rijhoogte + 4);
}

void Tf_projectinfo::planningsitem_verwijderen(int i)
{
    if (i < 0 || i >= labellist.size())
        return;
    // The delete button may be the sender of this call: the controls go once it returns.
    for (QWidget* w :
         {static_cast<QWidget*>(labellist.takeAt(i)), static_cast<QWidget*>(datelist.takeAt(i)),
          static_cast<QWidget*>(memolist.takeAt(i)), static_cast<QWidget*>(buttonlist.takeAt(i)),
          static_cast<QWidget*>(richlist.takeAt(i))}) {
        // takeAt removes the control from every list first, so the five lists stay aligned at the
        // same index.
        w->hide();
        w->setObjectName(QString());
        w->deleteLater();
    }
    // The remaining rows move up to close the gap.
    planningsitems_plaatsen();
}

// Returns true only when the dialog is accepted. The date and note are then copied back; on cancel
// the row is left unchanged.
bool Tf_projectinfo::notitie_bewerken(const QString& omschrijving, QDateEdit* datum,
                                      QTextEdit* notitie)
{
    Tf_planningsdatum_invoer dialoog(this);
    // Tag is 1 here, when an existing row is edited, and 0 in Button7Click, where a new row is
    // added.
    dialoog.Tag = 1;
    dialoog.binnenkomst = binnenkomstdatum();
    dialoog.aanbesteding = aanbestedingsdatum();
    dialoog.Label1->setText(omschrijving);
    dialoog.DateTimePicker1->setDate(datum->date());
    notitie_kopieren(notitie, dialoog.RichEdit2);
    dialoog.FormActivate();
    if (Dialogs::execModal(&dialoog) != QDialog::Accepted)
        return false;
    datum->setDate(dialoog.DateTimePicker1->date());
    notitie_kopieren(dialoog.RichEdit2, notitie);
    return true;
}

void Tf_projectinfo::offertes_verwerken()
{
    notitie_bewerken(Label5->text(), DateTimePicker2, RichEditB);
}

void Tf_projectinfo::aanbesteding_verwerken()
{
    notitie_bewerken(Label4->text(), DateTimePicker3, RichEditC);
}

void Tf_projectinfo::overig_verwerken(int i)
{
    if (i < 0 || i >= labellist.size())
        return;
    notitie_bewerken(labellist.at(i)->text(), datelist.at(i), richlist.at(i));
}

// A row is created only after the dialog is accepted, so cancelling adds nothing. The new row gets
// the dialog's description, date and note.
void Tf_projectinfo::Button7Click()
{
    plaatslijst_sluiten();
    Tf_planningsdatum_invoer dialoog(this);
    dialoog.Tag = 0;
    dialoog.binnenkomst = binnenkomstdatum();
    dialoog.aanbesteding = aanbestedingsdatum();
    dialoog.DateTimePicker1->setDate(Clock::today());
    dialoog.FormActivate();
    if (Dialogs::execModal(&dialoog) != QDialog::Accepted)
        return;
    const int i = planningsitem_aanmaken();
    notitie_kopieren(dialoog.RichEdit2, richlist.at(i));
    labellist.at(i)->setText(dialoog.Edit3->text());
    datelist.at(i)->setDate(dialoog.DateTimePicker1->date());
}
