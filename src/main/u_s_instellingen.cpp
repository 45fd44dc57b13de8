// Launchers of the settings screens.
#include "dialogs.h"
#include "settings/u_algemene_instellingen.h"
#include "settings/u_persoonlijke_instellingen.h"
#include "u_s.h"

void Tf_s::Persoonlijkeinstellingen1Click()
{
    // The profile-folder field is read before and after the modal run, so only an accepted change
    // is acted on. The dialog is deleted and the global cleared before profielmap_gewijzigd runs.
    f_persoonlijke_instellingen = new Tf_persoonlijke_instellingen(this);
    const QString voor = f_persoonlijke_instellingen->profielmapVeld();
    const bool ok = Dialogs::execModal(f_persoonlijke_instellingen) == QDialog::Accepted;
    const QString na = f_persoonlijke_instellingen->profielmapVeld();
    delete f_persoonlijke_instellingen;
    f_persoonlijke_instellingen = nullptr;
    // A changed profile folder becomes the current one, with its menus.
    if (ok && na != voor)
        profielmap_gewijzigd(na);
}

void Tf_s::Algemeneinstellingen1Click()
{
    // Without a linked general settings file the screen is not opened, and the user is pointed to
    // the personal settings instead.
    if (algemene_instellingen.isEmpty()) {
        Dialogs::plainInfo(
            QStringLiteral("er is geen algemene instellingenbestand gekoppeld\n\rU kunt dit "
                           "in het scherm \"Persoonlijke instellingen\" doen"));
        return;
    }
    f_algemene_instellingen = new Tf_algemene_instellingen(this);
    Dialogs::execModal(f_algemene_instellingen);
    delete f_algemene_instellingen;
    f_algemene_instellingen = nullptr;
}
