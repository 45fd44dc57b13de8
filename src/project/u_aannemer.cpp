/*
 * Bidder dialog of the tender result, built on AdresInvoer. FormActivate binds werkgrid to the
 * tender-result model of f_projectinfo and loads the name list; in change mode (Tag 1) it also
 * fills the fields from the grid's current row. invoeren_menubuttonClick checks the input, writes
 * the address book through adresboek, then adds or rewrites a grid row through rij_vullen, after
 * which uitslag::doorrekenen recalculates the result. The hidden id field links a row to its
 * address-book entry. The hidden bedrijfsnaam field marks the own company, which never gets an
 * address-book row.
 */
#include "u_aannemer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "adresboek.h"
#include "advstringgrid.h"
#include "dialogs.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "systemlocale.h"
#include "u_projectinfo.h"
#include "uitslag.h"

// Points at the live dialog; the destructor clears it only while it still points at that instance.
Tf_aannemer* f_aannemer = nullptr;

Tf_aannemer::Tf_aannemer(QWidget* parent) : AdresInvoer(parent)
{
    setObjectName("f_aannemer");

    // Each command entry gives an object name, a menu text, a button name, two texts, an icon and
    // the handler. The close command rejects the dialog.
    opdrachten_maken(
        {{"Aannemerinvoeren1", QStringLiteral("Aannemer invoeren"), "invoeren_menubutton",
          QStringLiteral("aannemer invoeren"), QStringLiteral("onderaannemer opslaan"),
          QStyle::SP_DialogSaveButton, [this] { invoeren_menubuttonClick(); }},
         {"Invoerveldenleegmaken1", QStringLiteral("Invoervelden leegmaken"),
          "leegmaken_menubutton", QStringLiteral("scherm leegmaken"),
          QStringLiteral("scherm leegmaken"), QStyle::SP_DialogResetButton,
          [this] { leegmaken_menubuttonClick(); }},
         {"Schermsluiten1", QStringLiteral("Scherm sluiten"), "sluiten_menubutton",
          QStringLiteral("scherm sluiten"), QStringLiteral("scherm sluiten"),
          QStyle::SP_DialogCloseButton, [this] { reject(); }, true}});

    auto* vlak = new QWidget(this);
    QGridLayout* g = naamvak(vlak);
    // Edit7 sits in row 1 of the name block and stays hidden until FormActivate shows it for an
    // address-book bidder. In change mode it holds the name written to the grid.
    Edit7 = new QLineEdit(vlak);
    Edit7->setObjectName("Edit7");
    Edit7->setToolTip(QStringLiteral("naam zoals die in de uitslag komt"));
    Edit7->hide();
    g->addWidget(Edit7, 1, 1);
    // Address rows start at row 2; the returned row is where the bid field goes. m_labels collects
    // those rows' labels so adresvelden_aan can disable them together with the fields.
    int rij = adresvelden_maken(g, 2, &m_labels);
    Edit8 = new QLineEdit(vlak);
    Edit8->setObjectName("Edit8");
    // 16 characters matches the String(16) bedrag column of the uitslag table.
    Edit8->setMaxLength(16);
    g->addWidget(new QLabel(QStringLiteral("inschrijfbedrag"), vlak), rij, 0);
    g->addWidget(Edit8, rij++, 1);
    eigen_bedrijf_button = new QPushButton(QStringLiteral("markeren als eigen bedrijf"), vlak);
    eigen_bedrijf_button->setObjectName("eigen_bedrijf_button");
    eigen_bedrijf_button->setAutoDefault(false);
    g->addWidget(eigen_bedrijf_button, rij, 1, Qt::AlignRight);
    // id and bedrijfsnaam are hidden state holders and are never added to the layout.
    id = new QLineEdit(vlak);
    id->setObjectName("id");
    id->hide();
    bedrijfsnaam = new QLineEdit(vlak);
    bedrijfsnaam->setObjectName("bedrijfsnaam");
    bedrijfsnaam->hide();
    g->setColumnStretch(1, 1);

    opbouwen(vlak, QSize(450, 350));

    connect(ComboBox1, &QComboBox::activated, this, &Tf_aannemer::ComboBox1Select);
    connect(eigen_bedrijf_button, &QPushButton::clicked, this,
            &Tf_aannemer::eigen_bedrijf_buttonClick);
}

Tf_aannemer::~Tf_aannemer()
{
    if (f_aannemer == this)
        f_aannemer = nullptr;
}

void Tf_aannemer::fout(const QString& tekst)
{
    Dialogs::error(
        QStringLiteral("De gegevens konden niet gelezen of opgeslagen worden:\n\r") + tekst, this);
}

// --- activation and picking ----------------------------------------------------------------

void Tf_aannemer::FormActivate()
{
    // werkgrid is refreshed at every activation. When the project information screen or its result
    // is absent, the previous pointer stays.
    if (f_projectinfo && f_projectinfo->uitslag)
        werkgrid = &f_projectinfo->uitslag->model();
    QString reden;
    if (!namenlijst_laden(&reden)) {
        fout(reden);
        return;
    }
    // In add mode nothing more is filled in. In change mode the fields come from the grid's
    // current row.
    if (Tag == 0 || !werkgrid)
        return;

    const int r = werkgrid->row();
    // A row with an id is an address-book bidder. Otherwise a set bedrijfsnaam means the own
    // company, whose address fields are emptied and disabled.
    if (!id->text().isEmpty()) {
        bool gevonden = false;
        // False only on a read error, which adres_lezen has already reported.
        if (!adres_lezen(id->text(), &gevonden))
            return;
        Edit7->show();
        // A bidder whose address-book row is gone keeps the name and place of its row.
        if (!gevonden) {
            ComboBox1->setEditText(werkgrid->cell(uitslag::Naam, r));
            Edit7->setText(werkgrid->cell(uitslag::Naam, r));
            Edit3->setText(werkgrid->cell(uitslag::Plaats, r));
        }
    } else if (!bedrijfsnaam->text().isEmpty()) {
        ComboBox1->setEditText(bedrijfsnaam->text());
        Edit7->setText(bedrijfsnaam->text());
        for (QLineEdit* e : adresvelden())
            e->clear();
        adresvelden_aan(false);
    }
    // The bid shown is the raw text of the Bedrag column, not the formatted FBedrag.
    Edit8->setText(werkgrid->cell(uitslag::Bedrag, r));
}

bool Tf_aannemer::adres_lezen(const QString& sleutel, bool* gevonden)
{
    adresboek::Deelnemer d;
    QString reden;
    if (!adresboek::lees(m_verbinding.db(), sleutel, &d, gevonden, &reden)) {
        fout(reden);
        return false;
    }
    // A missing address-book row is no error; the fields then stay as they were.
    if (!*gevonden)
        return true;
    adres_tonen(d);
    Edit7->setText(d.naam);
    return true;
}

void Tf_aannemer::ComboBox1Select(int index)
{
    // ComboBox2 holds, at the same index, the address-book key of each name listed in ComboBox1.
    // An index outside it is ignored.
    if (index < 0 || index >= ComboBox2->count())
        return;
    bool gevonden = false;
    // Errors are reported inside adres_lezen; the result is not needed here.
    adres_lezen(ComboBox2->itemText(index), &gevonden);
}

void Tf_aannemer::adresvelden_aan(bool aan)
{
    for (QLineEdit* e : adresvelden())
        e->setEnabled(aan);
    for (QLabel* l : m_labels)
        l->setEnabled(aan);
}

// --- own company ---------------------------------------------------------------------------

bool Tf_aannemer::bedrijfsnaam_al_ingevoerd() const
{
    // Without a grid the own company counts as not entered yet.
    if (!werkgrid)
        return false;
    // The own company is saved without a place, so its row is the one with a sequence number and
    // an empty Plaats. For example, Volgno "3" with an empty Plaats gives true.
    for (int r = 1; r < werkgrid->rowCount(); ++r)
        if (werkgrid->cell(uitslag::Plaats, r).isEmpty() &&
            !werkgrid->cell(uitslag::Volgno, r).isEmpty())
            return true;
    return false;
}

void Tf_aannemer::eigen_bedrijf_buttonClick()
{
    if (bedrijfsnaam_al_ingevoerd()) {
        Dialogs::plainInfo(QStringLiteral("De uitslag van Uw bedrijf is al ingevoerd"));
        return;
    }
    // Without f_s the name stays empty, which leads to the message below.
    const QString naam =
        f_s ? ProfileFile(f_s->algemene_instellingen)
                  .readString(QStringLiteral("bedrijfsgegevens"), QStringLiteral("bedrijfsnaam"))
            : QString();
    bedrijfsnaam->setText(naam);
    if (naam.isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U heeft Uw bedrijfsnaam nog niet ingevoerd\n\rU kunt "
                                          "dit doen in de algemene instellingen tab \"diversen\""));
        return;
    }
    // The own company has no address-book row.
    id->clear();
    ComboBox1->setEditText(naam);
    Edit7->setText(naam);
    for (QLineEdit* e : adresvelden())
        e->clear();
    adresvelden_aan(false);
    // Edit7 is disabled as well, so the saved name is the company name from the settings.
    Edit7->setEnabled(false);
}

// --- saving --------------------------------------------------------------------------------

void Tf_aannemer::invoeren_menubuttonClick()
{
    // The checks run in the order name, place, bid text, bid number; each failure focuses its
    // field and stops the save.
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U dient de naam van de ") + beroep +
                           QStringLiteral(" op te geven"));
        ComboBox1->setFocus();
        return;
    }
    // A place is required only for a bidder that is not the own company.
    if (bedrijfsnaam->text().isEmpty() && Edit3->text().trimmed().isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U dient de vestigingsplaats van deze aannemer op te "
                                          "geven"));
        Edit3->setFocus();
        return;
    }
    if (Edit8->text().trimmed().isEmpty()) {
        Dialogs::error(QStringLiteral("U dient het inschrijfbedrag op te geven"), this);
        Edit8->setFocus();
        return;
    }
    // A bid that is no number is refused before the address book or the grid is touched.
    double bedrag = 0.0;
    if (!uitslag::bedrag_lezen(Edit8->text(), SystemLocale::locale(), &bedrag)) {
        Dialogs::error(QStringLiteral("Het inschrijfbedrag \"") + Edit8->text().trimmed() +
                           QStringLiteral("\" is geen getal"),
                       this);
        Edit8->setFocus();
        return;
    }
    // Past validation, a missing grid ends the save without a message.
    if (!werkgrid)
        return;
    const bool eigenBedrijf = !bedrijfsnaam->text().isEmpty();
    // Change mode: an address-book bidder's entry is updated first, and a failure there stops the
    // grid change. The own company skips the address book.
    if (Tag == 1) {
        if (!eigenBedrijf && !aannemer_aanpassen_in_tabel())
            return;
        aannemer_aanpassen(bedrag);
        return;
    }
    // Add mode: the own company goes straight to the grid. A known bidder (id set) first updates
    // its address-book entry. A new bidder is first inserted into the address book, which sets id.
    if (eigenBedrijf) {
        aannemer_nieuw_invoeren(bedrag);
    } else if (!id->text().isEmpty()) {
        if (aannemer_aanpassen_in_tabel())
            aannemer_nieuw_invoeren(bedrag);
    } else if (aannemer_invoeren_in_tabel()) {
        aannemer_nieuw_invoeren(bedrag);
    }
}

bool Tf_aannemer::dubbel(int uitgezonderd) const
{
    // Duplicates need an exact match on both the name and the place text. The row uitgezonderd,
    // the one being changed, is skipped; -1 skips no row.
    const QString naam = ComboBox1->currentText();
    const QString plaats = Edit3->text();
    // Data rows start at 1.
    for (int r = 1; r < werkgrid->rowCount(); ++r)
        if (r != uitgezonderd && werkgrid->cell(uitslag::Naam, r) == naam &&
            werkgrid->cell(uitslag::Plaats, r) == plaats)
            return true;
    return false;
}

void Tf_aannemer::rij_vullen(int r, const QString& naam, double bedrag)
{
    werkgrid->setCell(uitslag::Naam, r, naam);
    werkgrid->setCell(uitslag::Plaats, r, Edit3->text());
    // FBedrag gets the parsed amount formatted in the system locale, and Bedrag the trimmed text
    // as typed. OaId takes the address-book id, which is empty for the own company.
    werkgrid->setCell(uitslag::FBedrag, r, uitslag::bedrag_opmaken(bedrag, SystemLocale::locale()));
    werkgrid->setCell(uitslag::Bedrag, r, Edit8->text().trimmed());
    werkgrid->setCell(uitslag::OaId, r, id->text());
}

void Tf_aannemer::aannemer_nieuw_invoeren(double bedrag)
{
    if (dubbel(-1)) {
        Dialogs::error(QStringLiteral("dit bedrijf is al ingevoerd"), this);
        leegmaken_menubuttonClick();
        ComboBox1->setFocus();
        return;
    }
    // A grid with fewer than two rows first gets row 1. If row 1 already has a name, a row is
    // appended; otherwise the empty row 1 is reused and its height reset. For example, an empty
    // two-row grid fills row 1, and with bidders in rows 1 to 3 the new one goes to row 4.
    if (werkgrid->rowCount() < 2)
        werkgrid->setRowCount(2);
    if (!werkgrid->cell(uitslag::Naam, 1).isEmpty())
        werkgrid->setRowCount(werkgrid->rowCount() + 1);
    else
        werkgrid->setRowHeight(1, werkgrid->defaultRowHeight());
    rij_vullen(werkgrid->rowCount() - 1, ComboBox1->currentText(), bedrag);
    // The result is recalculated after every insert. The fields are then cleared and the dialog
    // stays open for the next bidder.
    uitslag_doorrekenen();
    leegmaken_menubuttonClick();
    ComboBox1->setFocus();
}

void Tf_aannemer::aannemer_aanpassen(double bedrag)
{
    // The target is the grid's current row; a row outside 1 to rowCount-1 ends the save without a
    // message.
    const int r = werkgrid->row();
    if (r < 1 || r >= werkgrid->rowCount())
        return;
    if (dubbel(r)) {
        Dialogs::error(QStringLiteral("dit bedrijf is al ingevoerd"), this);
        ComboBox1->setFocus();
        return;
    }
    // Change mode writes the name from Edit7 and closes the dialog with accept after one save.
    rij_vullen(r, Edit7->text(), bedrag);
    uitslag_doorrekenen();
    accept();
}

bool Tf_aannemer::aannemer_aanpassen_in_tabel()
{
    // Change mode takes the address-book name from Edit7, add mode from the name box.
    const QString naam = Tag == 1 ? Edit7->text() : ComboBox1->currentText();
    QString reden;
    if (adresboek::bijwerken(m_verbinding.db(), uit_velden(naam), nullptr, &reden))
        return true;
    fout(reden);
    return false;
}

bool Tf_aannemer::naamcontrole(const QString& naam)
{
    bool vrij = false;
    QString reden;
    // A lookup error is reported and counts as not free.
    if (adresboek::naam_vrij(m_verbinding.db(), beroep, naam, Edit3->text(), &vrij, &reden))
        return vrij;
    fout(reden);
    return false;
}

bool Tf_aannemer::aannemer_invoeren_in_tabel()
{
    bool vrij = false;
    QString reden;
    // The name must be free for this beroep together with the place of Edit3. An existing one is
    // reported and nothing is written.
    if (!adresboek::naam_vrij(m_verbinding.db(), beroep, ComboBox1->currentText(), Edit3->text(),
                              &vrij, &reden)) {
        fout(reden);
        return false;
    }
    if (!vrij) {
        Dialogs::plainInfo(QStringLiteral("Deze naam is al ingevoerd als ") + beroep);
        return false;
    }
    adresboek::Deelnemer d = uit_velden(ComboBox1->currentText());
    if (!adresboek::invoegen(m_verbinding.db(), d, &reden)) {
        fout(reden);
        return false;
    }
    // The id that invoegen assigned goes into the hidden id field, so that rij_vullen writes it
    // into OaId.
    id->setText(d.id);
    return true;
}

void Tf_aannemer::leegmaken_menubuttonClick()
{
    // Besides the shared fields, this clears the own-company marker and the bid, and re-enables
    // the address fields that the own-company path disabled.
    velden_leegmaken();
    bedrijfsnaam->clear();
    Edit8->clear();
    adresvelden_aan(true);
}

void Tf_aannemer::uitslag_doorrekenen()
{
    // Without a grid nothing is recalculated.
    if (werkgrid)
        uitslag::doorrekenen(*werkgrid, SystemLocale::locale());
}
