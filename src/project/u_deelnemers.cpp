/*
 * Implements the participant dialog on top of AdresInvoer. The constructor builds the command
 * buttons and the name and address grid. FormActivate loads the name list and shows the
 * participant whose key is in the hidden id field, and a user choice in ComboBox1 reloads the
 * fields from the address book. invoeren_textbuttonClick saves by updating the row of id, or by
 * inserting a new row when id is empty or the update changed nothing. It closes with accept only
 * when the save succeeded; every database failure is shown as an error and the dialog stays open.
 */
#include "u_deelnemers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "adresboek.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "main/u_s.h"

Tf_deelnemers* f_deelnemers = nullptr;

Tf_deelnemers::Tf_deelnemers(QWidget* parent) : AdresInvoer(parent)
{
    setObjectName("f_deelnemers");

    opdrachten_maken({{"Invoeren1", QStringLiteral("Invoeren"), "invoeren_textbutton",
                       QStringLiteral("invoeren"), QStringLiteral("invoeren"),
                       QStyle::SP_DialogSaveButton, [this] { invoeren_textbuttonClick(); }},
                      {"Leegmaken1", QStringLiteral("Leegmaken"), "leegmaken_textbutton",
                       QStringLiteral("scherm leegmaken"), QStringLiteral("scherm leegmaken"),
                       QStyle::SP_DialogResetButton, [this] { leegmaken_textbuttonClick(); }},
                      {"Schermsluiten1", QStringLiteral("Scherm sluiten"), "sluiten_textbutton",
                       QStringLiteral("scherm sluiten"), QStringLiteral("scherm sluiten"),
                       QStyle::SP_DialogCloseButton, [this] { reject(); }}});

    auto* vlak = new QWidget(this);
    QGridLayout* g = naamvak(vlak);
    adresvelden_maken(g, 1);
    // The hidden id field carries the key of the participant being edited; when it is empty, a
    // save inserts a new row.
    id = new QLineEdit(vlak);
    id->setObjectName("id");
    id->hide();
    g->setColumnStretch(1, 1);

    opbouwen(vlak, QSize(420, 260));

    // activated fires only on a user choice, not on programmatic changes, so refilling the list
    // does not reload the fields.
    connect(ComboBox1, &QComboBox::activated, this, &Tf_deelnemers::ComboBox1Select);
}

Tf_deelnemers::~Tf_deelnemers()
{
    // Clears the global handle only when it refers to this instance, so destroying another
    // instance leaves the current one reachable.
    if (f_deelnemers == this)
        f_deelnemers = nullptr;
}

void Tf_deelnemers::FormActivate()
{
    QString fout;
    bool geopend = false;
    // geopend tells a failure to open the register apart from a failure to read it after opening,
    // and that picks the message.
    if (!namenlijst_laden(&fout, &geopend)) {
        Dialogs::error((geopend
                            ? QStringLiteral("Het projectenbestand kan niet gelezen worden:\n\r")
                            : QStringLiteral("Het projectenbestand kan niet geopend worden:\n\r")) +
                           fout,
                       this);
        return;
    }
    // With an empty id nothing is loaded, so a new participant starts from empty fields.
    if (!id->text().isEmpty())
        velden_vullen(id->text());
}

void Tf_deelnemers::velden_vullen(const QString& sleutel)
{
    adresboek::Deelnemer d;
    bool gevonden = false;
    QString fout;
    // A read error is reported, but a key that is not found leaves the fields unchanged without a
    // message.
    if (!adresboek::lees(m_verbinding.db(), sleutel, &d, &gevonden, &fout)) {
        Dialogs::error(QStringLiteral("Het projectenbestand kan niet gelezen worden:\n\r") + fout,
                       this);
        return;
    }
    if (!gevonden)
        return;
    adres_tonen(d);
}

void Tf_deelnemers::ComboBox1Select(int index)
{
    // Guards against -1 and against ComboBox2 holding fewer entries; the key is the text at the
    // same index in ComboBox2.
    if (index < 0 || index >= ComboBox2->count())
        return;
    velden_vullen(ComboBox2->itemText(index));
}

void Tf_deelnemers::leegmaken_textbuttonClick()
{
    velden_leegmaken();
}

void Tf_deelnemers::invoeren_textbuttonClick()
{
    // A name of only whitespace counts as empty, and the message names the profession in beroep.
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U dient de naam van de ") + beroep +
                           QStringLiteral(" op te geven"));
        ComboBox1->setFocus();
        return;
    }
    // An empty id inserts a new row; otherwise the existing row is updated.
    const bool gelukt = id->text().isEmpty() ? nieuwe_invoeren() : bestaande_aanpassen();
    if (gelukt)
        accept();
}

bool Tf_deelnemers::bestaande_aanpassen()
{
    int gewijzigd = 0;
    QString fout;
    if (!adresboek::bijwerken(m_verbinding.db(), uit_velden(ComboBox1->currentText()), &gewijzigd,
                              &fout)) {
        Dialogs::error(QStringLiteral("De gegevens konden niet opgeslagen worden:\n\r") + fout,
                       this);
        return false;
    }
    // A participant that is no longer in the address book is entered anew, so that the
    // project does not point at a row that does not exist.
    if (gewijzigd == 0)
        return nieuwe_invoeren();
    return true;
}

bool Tf_deelnemers::nieuwe_invoeren()
{
    adresboek::Deelnemer d = uit_velden(ComboBox1->currentText());
    bool vrij = false;
    QString fout;
    // The insert runs only when the query succeeded and found the name and place free; a failed
    // query or a failed insert both end in the error with fout.
    if (!adresboek::naam_vrij(m_verbinding.db(), beroep, d.naam, d.plaats, &vrij, &fout) ||
        (vrij && !adresboek::invoegen(m_verbinding.db(), d, &fout))) {
        Dialogs::error(QStringLiteral("De gegevens konden niet opgeslagen worden:\n\r") + fout,
                       this);
        return false;
    }
    // A taken name blocks the save without a database error, so the dialog stays open.
    if (!vrij) {
        Dialogs::plainInfo(QStringLiteral("Deze naam is al ingevoerd als ") + beroep);
        return false;
    }
    // The new key goes back into id so the caller can read it after accept.
    id->setText(d.id);
    return true;
}
