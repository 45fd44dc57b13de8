// Launchers of the settings screens.
#include "dialogs.h"
#include "settings/u_algemene_instellingen.h"
#include "u_s.h"

void Tf_s::Persoonlijkeinstellingen1Click() {}

void Tf_s::Algemeneinstellingen1Click()
{
    if (algemene_instellingen.isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("er is geen algemene instellingenbestand gekoppeld\n\rU kunt dit "
                                          "in het scherm \"Persoonlijke instellingen\" doen"));
        return;
    }
    f_algemene_instellingen = new Tf_algemene_instellingen(this);
    Dialogs::execModal(f_algemene_instellingen);
    delete f_algemene_instellingen;
    f_algemene_instellingen = nullptr;
}
