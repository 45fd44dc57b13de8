// The project information screen: the participants of the building process and the bidders of
// the tender result, entered through their dialogs.
#include <QComboBox>
#include <QLineEdit>

#include "advstringgrid.h"
#include "dialogs.h"
#include "u_aannemer.h"
#include "u_deelnemers.h"
#include "u_projectinfo.h"
#include "uitslag.h"

void Tf_projectinfo::deelnemer_kiezen(int rol)
{
    const struct {
        const char* titel;
        const char* beroep;
        QLineEdit* naam;
        QLineEdit* id;
    } rollen[] = {{"Opdrachtgever", "opdrachtgever", Edit31, opdrachtgever_id},
                  {"Architect", "architect", Edit32, architect_id},
                  {"Constructeur", "constructeur", Edit33, constructeur_id}};
    if (rol < 0 || rol > 2)
        return;
    plaatslijst_sluiten();
    const auto& r = rollen[rol];
    f_deelnemers = new Tf_deelnemers(this);
    f_deelnemers->setWindowTitle(QLatin1String(r.titel));
    f_deelnemers->beroep = QLatin1String(r.beroep);
    f_deelnemers->id->setText(r.id->text());
    if (Dialogs::execModal(f_deelnemers) == QDialog::Accepted) {
        r.naam->setText(f_deelnemers->ComboBox1->currentText());
        r.id->setText(f_deelnemers->id->text());
    }
    delete f_deelnemers;
    f_deelnemers = nullptr;
}

namespace {

// Shows the bidder dialog for the tender result; with Tag 1 for the selected row, which is
// either an address-book bidder (found by its id) or the own company (found by its name).
void aannemer_openen(Tf_projectinfo* scherm, int tag)
{
    f_aannemer = new Tf_aannemer(scherm);
    f_aannemer->Tag = tag;
    f_aannemer->setWindowTitle(QStringLiteral("Aannemer"));
    f_aannemer->beroep = QStringLiteral("aannemer");
    f_aannemer->id->clear();
    if (tag == 1) {
        const GridModel& grid = scherm->uitslag->model();
        const int r = grid.row();
        if (!grid.cell(uitslag::Plaats, r).isEmpty())
            f_aannemer->id->setText(grid.cell(uitslag::OaId, r));
        else
            f_aannemer->bedrijfsnaam->setText(grid.cell(uitslag::Naam, r));
    }
    Dialogs::execModal(f_aannemer);
    delete f_aannemer;
    f_aannemer = nullptr;
}

} // namespace

void Tf_projectinfo::toevoegen_buttonClick()
{
    aannemer_openen(this, 0);
    uitslag_rij1_hoogte();
    if (!uitslag->cell(uitslag::Naam, 1).isEmpty())
        extragrid_inlezen();
}

void Tf_projectinfo::wijzigen_buttonClick()
{
    if (uitslag->cell(uitslag::Naam, 1).isEmpty()) {
        Dialogs::error(QStringLiteral("er zijn nog geen aannemers ingevoerd"), this);
        return;
    }
    aannemer_openen(this, 1);
    uitslag_rij1_hoogte();
    if (!uitslag->cell(uitslag::Naam, 1).isEmpty())
        extragrid_inlezen();
}
