/*
 * Registers, for three tabs of the general settings screen, a maker that builds the tab's part on
 * the tab's page and lays it out to fill the page without margins.
 */
#include "instellingen_delen.h"

#include <QVBoxLayout>

#include "u_algemene_instellingen.h"
#include "u_tab_bladwijzers.h"
#include "u_tab_planningen.h"
#include "u_tab_standaard_emails.h"

namespace {

template <typename Tab> Tf_algemene_instellingen::DeelMaker maker()
{
    // The tab fills the page through a margin-free vertical layout set on that page; the returned
    // pointer converts to the part interface the screen calls.
    return [](Tf_algemene_instellingen&,
              QWidget* pagina) -> std::unique_ptr<AlgemeneInstellingenDeel> {
        auto tab = std::make_unique<Tab>(pagina);
        auto* layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tab.get());
        return tab;
    };
}

} // namespace

void algemene_instellingen_delen_registreren()
{
    using T = Tf_algemene_instellingen::Tabblad;
    Tf_algemene_instellingen::setDeelMaker(T::StandaardEmails, maker<Ttab_standaard_emails>());
    Tf_algemene_instellingen::setDeelMaker(T::Bladwijzers, maker<Ttab_bladwijzers>());
    Tf_algemene_instellingen::setDeelMaker(T::Planningen, maker<Ttab_planningen>());
}
