// Closing a project: offer to save it, release it and empty the resident screens so that
// nothing of it shows, or is saved, in the next project.
#include "comparison/u_mirror.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "localquery.h"
#include "project/u_projectinfo.h"
#include "projectlock.h"
#include "u_s.h"

void Tf_s::projectSluiten1Click()
{
    if (Dialogs::question(QStringLiteral("Moet het project opgeslagen worden?"), this) &&
        !project_opslaan())
        return; // a failed save keeps the project open
    project_sluiten(QStringLiteral("project"));
    ACRQuery1->close();
    ACRQuery1->clear();
    ACRDatabase1->close();
}

void Tf_s::project_sluiten(const QString& wat)
{
    if (wat != QStringLiteral("project"))
        return;
    project_aanwezig = false;
    projectsluiten = false;
    projectnaam.clear();
    projectbestand.clear();
    projectmap.clear();
    ACRQuery1->close();
    ACRDatabase1->close();
    projectslot.reset();
    f_projectinfo->leegmaken();
    f_bijlagenscherm->leegmaken();
    f_mirror->leegmaken();
    f_documentenscherm->leegmaken();
    stand_menuitems_aanpassen(false);
    alg_aktiviteit.clear();
    alg_oa.clear();
    schermcaption_aanpassen(QString());
}
