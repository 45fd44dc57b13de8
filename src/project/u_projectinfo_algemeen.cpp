// The project information screen: activation, menu commands, building types, the place
// lookup and the keyboard navigation of the general tab.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include "advstringgrid.h"
#include "centraldatabase.h"
#include "centralquery.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "projectinfo_regels.h"
#include "systemlocale.h"
#include "u_projectinfo.h"
#include "uitslag.h"

namespace {

// Drives the project information dialog in two modes chosen by Tag: 1 for an open project, where
// the name and base folder are grey and the name is locked, and 0 for a new one, where the first
// activation fills defaults. Each window activation reapplies the date formats, the mode-dependent
// enablement and the result grid's layout. The place field matches names loaded from the central
// server into plaatsgrid and shows them in plaatsenbox; closing that list empties the field. An
// event filter on the fields moves focus with Enter and the arrow keys, blocks keystrokes in the
// locked name and sends typed characters in the participant fields to their dialog.
const QColor grijs(0xEE, 0xEE, 0xEE);

// An invalid colour restores the application palette's base colour rather than keeping the field's
// own, so passing QColor() undoes an earlier grey.
void achtergrond(QLineEdit* veld, const QColor& kleur)
{
    QPalette p = veld->palette();
    p.setColor(QPalette::Base,
               kleur.isValid() ? kleur : QApplication::palette().color(QPalette::Base));
    veld->setPalette(p);
}

// The main Return key and the keypad Enter key count alike.
bool isEnter(int toets)
{
    return toets == Qt::Key_Return || toets == Qt::Key_Enter;
}

} // namespace

// --- activation ----------------------------------------------------------------------------

bool Tf_projectinfo::event(QEvent* e)
{
    // The base class handles the event first and its result is returned unchanged, so FormActivate
    // runs after every activation, not only on the first show.
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return r;
}

void Tf_projectinfo::FormActivate()
{
    // Formats are set again on each activation, so a change of the system's short date format
    // shows the next time the window becomes active; datelist covers the planning items added at
    // run time.
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2, DateTimePicker3})
        d->setDisplayFormat(SystemLocale::shortDateFormat());
    for (QDateEdit* d : datelist)
        d->setDisplayFormat(SystemLocale::shortDateFormat());
    // Open-project mode: the place list and the template commands are off, TabSheet4 is enabled,
    // TabSheet3 is hidden, and the name field is grey and read-only.
    if (Tag == 1) {
        plaatsenbox->hide();
        invoeren_locatie_button->setEnabled(false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
        PageControl1->setCurrentWidget(TabSheet1);
        PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet4), true);
        onderlegger_toolbutton->setEnabled(false);
        Opslaanmetprojectonderlegger1->menuAction()->setEnabled(false);
        setWindowTitle(QStringLiteral("Projectinformatiescherm - ") +
                       (f_s ? f_s->projectnaam : QString()));
        achtergrond(Edit11, grijs);
        achtergrond(Edit12, grijs);
        Edit12->setReadOnly(true);
    } else {
        // The flag is cleared before the defaults are filled, so they are filled once, on the
        // first activation after nieuwProjectModus, and later activations do not overwrite what
        // the user typed.
        if (standaardwaarden_invullen) {
            standaardwaarden_invullen = false;
            nieuw_project_aanmaken();
        }
        // Applying a quote-management template needs the attachments screen's template
        // reader, which the program does not have yet.
        onderlegger_toolbutton->setEnabled(false);
        Opslaanmetprojectonderlegger1->menuAction()->setEnabled(false);
        PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet4), false);
        setWindowTitle(QStringLiteral("Projectinformatiescherm"));
        achtergrond(Edit11, grijs);
        Edit12->setReadOnly(false);
    }
    // The contractor-link screen and the retention dialog are not part of the program yet, so
    // in open mode their commands stay disabled (in new-project mode they only say why they
    // cannot be used).
    for (QAction* a : {Aannemerskoppelen2, Projectgegevens2})
        a->setEnabled(Tag == 0);
    koppelen_toolbutton->setEnabled(Tag == 0);

    Edit11->setToolTip(Edit11->text());
    for (int c : {6, 7, 8})
        uitslag->model().setColWidth(c, 0);
    uitslag_rij1_hoogte();
    afschrijvingsemail_invoeren();
    uitslaggrid_initieren();
    extragrid_kolommen();
    // Selected text stays black so it reads on any selection colour the user picks.
    for (AdvStringGrid* g : {extra, uitslag}) {
        g->setSelectionColor(selectiekleur);
        g->setSelectionTextColor(Qt::black);
    }
}

void Tf_projectinfo::uitslag_rij1_hoogte()
{
    GridModel& m = uitslag->model();
    // Row 1 is the first bidder row: with an empty name cell it gets height 0, so an empty result
    // shows only the header row; once a bidder is there it gets the default height.
    m.setRowHeight(1, m.cell(uitslag::Naam, 1).isEmpty() ? 0 : m.defaultRowHeight());
}

void Tf_projectinfo::afschrijvingsemail_invoeren()
{
    if (!f_s)
        return;
    ProfileFile profiel(f_s->algemene_instellingen);
    const QString nummer = profiel.readString(QStringLiteral("afschrijvingsemail"),
                                              QStringLiteral("email"), QStringLiteral("-1"));
    if (nummer == QStringLiteral("-1"))
        return;
    // The entry holds a Windows or a native path; the file name is what follows the last
    // separator of either kind.
    const QString pad = profiel.readString(QStringLiteral("emails"), nummer);
    // Example: for a\b/c.doc the slash at index 3 is the later separator, so the name is c.doc;
    // with no separator both searches give -1 and the whole entry is used.
    const qsizetype scheiding =
        std::max(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QLatin1Char('\\')));
    Edit3->setText(pad.mid(scheiding + 1));
}

// --- commands ------------------------------------------------------------------------------

void Tf_projectinfo::Schermsluiten1Click()
{
    // The place list is closed first, which also empties the place field if the list was open;
    // then an open project ends as accepted and a new one as rejected.
    plaatslijst_sluiten();
    if (Tag == 1)
        accept();
    else
        reject();
}

void Tf_projectinfo::closeEvent(QCloseEvent* e)
{
    // The close box reports as "Scherm sluiten" does: OK for an open project.
    if (Tag == 1) {
        accept();
        e->accept();
        return;
    }
    QDialog::closeEvent(e);
}

void Tf_projectinfo::Aannemerskoppelen2Click()
{
    plaatslijst_sluiten();
    if (Tag == 0)
        Dialogs::information(
            QStringLiteral("u kunt onderaannemers alleen koppelen aan een bestaand project"), this);
}

void Tf_projectinfo::Projectgegevens2Click()
{
    plaatslijst_sluiten();
    if (Tag == 0)
        Dialogs::information(
            QStringLiteral(
                "u dient het project eerst aan te maken voordat u deze optie kunt gebruiken"),
            this);
}

void Tf_projectinfo::Help2Click()
{
    if (f_s)
        f_s->open_helpbestand(QStringLiteral("help/pellasto.chm"));
}

// --- building types and places ---------------------------------------------------------------

void Tf_projectinfo::bouwtypebox_vullen(const QString& bouwtypesbestand)
{
    // A missing file only informs the user and leaves the combo as it was; an unreadable file or
    // table reports the database's error text.
    if (!QFileInfo::exists(bouwtypesbestand)) {
        Dialogs::plainInfo(QStringLiteral(
            "Pellasto kan het bouwtypesbestand niet vinden\n\rU kunt het aanmaken in de "
            "algemene instellingen, tab \"dataopslag\""));
        return;
    }
    LocalDatabase db;
    QString fout;
    if (!db.open(bouwtypesbestand, &fout)) {
        Dialogs::error(QStringLiteral("Het bouwtypesbestand kan niet gelezen worden:\n\r") + fout,
                       this);
        return;
    }
    LocalQuery q(db);
    q.add(QStringLiteral("select * from bouwtypes"));
    if (!q.open()) {
        Dialogs::error(QStringLiteral("Het bouwtypesbestand kan niet gelezen worden:\n\r") +
                           q.lastError(),
                       this);
        return;
    }
    bouwtypecombo->clear();
    int standaard = -1;
    for (; !q.eof(); q.next()) {
        bouwtypecombo->addItem(tekst::herstelde(q.asString(QStringLiteral("bouwtype"))));
        // standaard is the index of the item just added; if several rows are marked 1 the last one
        // wins, and with none the combo ends with no selection.
        if (q.asString(QStringLiteral("standaard")) == QStringLiteral("1"))
            standaard = bouwtypecombo->count() - 1;
        // recNo counts from 1, as setRecNo(rij + 1) in the project reader shows, so the loop stops
        // right after adding the last record instead of relying on next() to reach eof.
        if (q.recNo() == q.recordCount())
            break;
    }
    bouwtypecombo->setCurrentIndex(standaard);
}

void Tf_projectinfo::lees_plaatsen_in()
{
    GridModel& grid = plaatsgrid->model();
    // The grid is cut to one empty row before any early return, so without a server no places are
    // offered: Edit23Change skips empty names.
    grid.setRowCount(1);
    grid.clear();
    if (!f_s || !f_s->MyConnection1 || !f_s->MyQuery1 || !f_s->IsConnectedToInternet())
        return;
    // A short connection attempt, so that an unreachable server does not hold up the screen.
    if (!f_s->MyConnection1->isConnected()) {
        // The account is copied, given a 5-second connect timeout for this one attempt and then
        // restored whether or not the attempt worked, so later connections keep their usual
        // timeout.
        CentralAccount snel = f_s->MyConnection1->account();
        const CentralAccount gewoon = snel;
        snel.connectTimeoutSeconds = 5;
        f_s->MyConnection1->setAccount(snel);
        const bool verbonden = f_s->MyConnection1->connect();
        f_s->MyConnection1->setAccount(gewoon);
        if (!verbonden)
            return;
    }
    // MyQuery1 belongs to f_s and is used elsewhere too, so it is closed and cleared before and
    // after this lookup.
    CentralQuery& q = *f_s->MyQuery1;
    q.close();
    q.clear();
    q.add(QStringLiteral("select distinct plaats, location_lat, location_lng from morvane_plaatsen "
                         "order by plaats"));
    // The grid gets one row per record: row i receives record i + 1, and the loop breaks at the
    // last record before calling next().
    if (q.open() && q.recordCount() > 0) {
        grid.setRowCount(q.recordCount());
        for (int i = 0; !q.eof(); ++i) {
            grid.setCell(0, i, q.asString(QStringLiteral("plaats")));
            grid.setCell(1, i, q.asString(QStringLiteral("location_lat")));
            grid.setCell(2, i, q.asString(QStringLiteral("location_lng")));
            if (q.recNo() == q.recordCount())
                break;
            q.next();
        }
    }
    q.close();
    q.clear();
}

void Tf_projectinfo::Edit23Change()
{
    QStringList plaatsen;
    const GridModel& grid = plaatsgrid->model();
    for (int r = 0; r < grid.rowCount(); ++r)
        if (!grid.cell(0, r).isEmpty())
            plaatsen << grid.cell(0, r);
    plaatsenbox->clear();
    plaatsenbox->addItems(projectinfo_regels::passende_plaatsen(plaatsen, Edit23->text()));
    if (plaatsenbox->count() > 0)
        plaatsenbox->setCurrentRow(0);
    // The list shows only for non-blank text with at least one match, and the location button
    // follows the same condition.
    const bool tonen = !Edit23->text().trimmed().isEmpty() && plaatsenbox->count() > 0;
    if (tonen) {
        // Below the place field, over the rest of the tab.
        const QPoint onder = Edit23->mapTo(TabSheet1, QPoint(0, Edit23->height()));
        plaatsenbox->setGeometry(onder.x(), onder.y(), Edit23->width(), 120);
        plaatsenbox->raise();
    }
    plaatsenbox->setVisible(tonen);
    invoeren_locatie_button->setEnabled(tonen);
}

void Tf_projectinfo::plaats_overnemen()
{
    Edit23->setText(plaatsenbox->currentItem()->text());
    plaatsenbox->hide();
    invoeren_locatie_button->setEnabled(false);
}

void Tf_projectinfo::invoeren_locatie_buttonClick()
{
    if (plaatsenbox->count() == 0 || !plaatsenbox->currentItem()) {
        Dialogs::plainInfo(QStringLiteral("U heeft nog geen locatie geselecteerd"));
        Edit23->setFocus();
        return;
    }
    plaats_overnemen();
}

void Tf_projectinfo::BitBtn1Click()
{
    Edit23->clear();
    plaatsenbox->hide();
    invoeren_locatie_button->setEnabled(false);
}

void Tf_projectinfo::plaatslijst_sluiten()
{
    // Only an open list clears the place, so the closing commands leave a typed place alone when
    // no list is showing.
    if (!plaatsenbox->isHidden())
        BitBtn1Click();
}

// --- keyboard ------------------------------------------------------------------------------

QList<QWidget*> Tf_projectinfo::navigatievolgorde() const
{
    // Enter and Down step forward through this ring, Up steps back, and both wrap between Edit12
    // and DateTimePicker3.
    return {Edit12,  Edit13,  Edit21,          Edit22,          Edit23,
            edit24,  Edit25,  Edit31,          Edit32,          Edit33,
            edit41A, Edit41B, DateTimePicker1, DateTimePicker2, DateTimePicker3};
}

QList<QLineEdit*> Tf_projectinfo::personeelsvelden() const
{
    return {Edit24P, Edit25P, Edit26P, Edit27P, Edit28P, Edit29P,
            Edit30P, Edit31P, Edit32P, Edit33P, Edit34P, Edit35P};
}

bool Tf_projectinfo::navigeren(QWidget* veld, int toets)
{
    const bool vooruit = isEnter(toets) || toets == Qt::Key_Down;
    if (!vooruit && toets != Qt::Key_Up)
        return false;

    const QList<QLineEdit*> personeel = personeelsvelden();
    // The cast only serves the pointer comparison in indexOf. With 12 staff fields, forward from
    // index 11 gives (11 + 1) % 12 = 0 and backward from index 0 gives (0 + 11) % 12 = 11, so the
    // staff fields form their own ring.
    if (const qsizetype i = personeel.indexOf(static_cast<QLineEdit*>(veld)); i >= 0) {
        const qsizetype n = personeel.size();
        personeel.at((i + (vooruit ? 1 : n - 1)) % n)->setFocus();
        return true;
    }
    if (veld == Edit1 || veld == Edit2) {
        (veld == Edit1 ? Edit2 : Edit1)->setFocus();
        return true;
    }
    if (veld == Edit11) {
        if (vooruit)
            Edit12->setFocus();
        return vooruit;
    }
    // With the place list open, Enter takes the selected place, Down is consumed without moving
    // focus, and Up falls through to the ring below and moves to Edit22.
    if (veld == Edit23 && !plaatsenbox->isHidden()) {
        if (isEnter(toets))
            invoeren_locatie_buttonClick();
        if (toets != Qt::Key_Up)
            return true;
    }
    const QList<QWidget*> ring = navigatievolgorde();
    const qsizetype i = ring.indexOf(veld);
    if (i < 0)
        return false;
    QWidget* doel = ring.at((i + (vooruit ? 1 : ring.size() - 1)) % ring.size());
    // The name of an open project cannot be changed: the ring passes it by.
    if (Tag == 1 && doel == Edit12)
        doel = vooruit ? static_cast<QWidget*>(Edit13) : DateTimePicker3;
    doel->setFocus();
    return true;
}

bool Tf_projectinfo::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // A click on the form, the tab or a fixed date leaves the place list, emptying a
        // place that was not taken from it.
        if (klikvlakken.contains(watched))
            plaatslijst_sluiten();
        return QDialog::eventFilter(watched, e);
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    QWidget* veld = qobject_cast<QWidget*>(watched);
    // Tab and Backtab still pass, so focus can leave the locked name field.
    if (watched == Edit12 && Tag == 1 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return true; // every keystroke is swallowed
    // Navigation runs before the character checks, so Enter and the arrow keys never reach a field
    // as typing.
    if (veld && navigeren(veld, key->key()))
        return true;
    // Only single-character key text is checked; a character found in verboden is refused with a
    // message and the keystroke is dropped.
    if (watched == Edit12 && key->text().size() == 1) {
        static const QString verboden = QStringLiteral("\"*/:<>?\\|");
        if (verboden.contains(key->text().at(0))) {
            Dialogs::plainInfo(QStringLiteral("Het gebruik van ") + key->text() +
                               QStringLiteral(" in een projectnaam is niet toegestaan"));
            return true;
        }
    }
    // Participants are chosen in the participant dialog, never typed: a typed character opens
    // it, for the client only while no client is chosen.
    if ((watched == Edit31 || watched == Edit32 || watched == Edit33) && !key->text().isEmpty() &&
        key->text().at(0).isPrint()) {
        // Edit31 maps to role 0, Edit32 to 1 and Edit33 to 2; a character typed into a filled
        // Edit31 is dropped without opening the dialog.
        if (watched != Edit31 || Edit31->text().isEmpty())
            deelnemer_kiezen(watched == Edit31 ? 0 : watched == Edit32 ? 1 : 2);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
