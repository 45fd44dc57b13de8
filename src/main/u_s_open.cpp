// Opening a project: lock it against other users, read every project table into the
// resident screens, check the registration on the central server and switch the menus.
#include "zandloper.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "centraldatabase.h"
#include "centralquery.h"
#include "common/shbrowse.h"
#include "common/tekst_datum.h"
#include "comparison/u_mirror.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "localquery.h"
#include "project/projectdatabase.h"
#include "project/u_projectinfo.h"
#include "projectlock.h"
#include "u_s.h"

void Tf_s::projectmenuitemClick(const QString& hint)
{
    projectbestand = tekst::geschoonde(hint);
    // Every doubled separator is reduced, also at the start of the path.
    while (projectbestand.contains(QStringLiteral("//")))
        projectbestand.remove(projectbestand.indexOf(QStringLiteral("//")), 1);
    projectmap = QFileInfo(projectbestand).absolutePath();
    // chopped(4) drops the four-character extension, so "Brug.pdb" gives "Brug".
    projectnaam = QFileInfo(projectbestand).fileName().chopped(4);
    menu_onlangs_geopende_projecten_aanpassen(projectbestand, projectnaam);
    schermcaption_aanpassen(projectnaam);
    project_openen(projectbestand);
}

void Tf_s::Projectzoeken1Click()
{
    TShBrowse browse;
    browse.Caption = QStringLiteral("selecteer projectmap");
    browse.UserMessage.clear();
    // The browser starts in the projecten folder of the current profile.
    browse.InitFolder = QDir(profielmap).filePath(QStringLiteral("projecten")) + QLatin1Char('/');
    if (!browse.Execute())
        return;
    // cleanPath drops a trailing slash, so the fileName of the folder is its last part rather than
    // empty. The folder ".../Brug/" then gives ".../Brug/Brug.pdb".
    projectmap = QDir::cleanPath(browse.Folder);
    projectbestand =
        QDir(projectmap).filePath(QFileInfo(projectmap).fileName() + QStringLiteral(".pdb"));
    if (!QFileInfo::exists(projectbestand)) {
        Dialogs::error(QStringLiteral("Pellasto kan het bestand ") + projectbestand +
                           QStringLiteral(" niet vinden"),
                       this);
        return;
    }
    projectnaam = QFileInfo(projectbestand).fileName().chopped(4);
    menu_onlangs_geopende_projecten_aanpassen(projectbestand, projectnaam);
    schermcaption_aanpassen(projectnaam);
    project_openen(projectbestand);
}

// Returns false only when the database cannot be initialised, the lock is refused or the
// contractor table check fails. Read problems of the screens are gathered in meldingen, shown in
// one dialog at the end, and still give true.
bool Tf_s::project_openen(const QString& pad)
{
    // ListBox1 receives the name of each step as it starts.
    ListBox1.clear();
    // 1. Building types.
    const QString bouwtypes = QDir(profielmap).filePath(QStringLiteral("data/bouwtypes.dba"));
    // A missing building-types file only informs; the opening goes on with the box unfilled.
    if (!QFileInfo::exists(bouwtypes))
        Dialogs::plainInfo(QStringLiteral(
            "Pellasto kan het bouwtypesbestand niet vinden\n\rU kunt het aanmaken in "
            "de algemene instellingen, tab \"dataopslag\""));
    else
        f_projectinfo->bouwtypebox_vullen(bouwtypes);
    // 2-3. The project database.
    project_aanwezig = false;
    // project_aanwezig is cleared first, so a failed opening leaves it false; only
    // check_projectaanwezigheid sets it again.
    if (!database_initialiseren(pad)) {
        Dialogs::plainInfo(QStringLiteral("Het project \"") + projectnaam +
                           QStringLiteral("\" is al door derden geopend"));
        return false;
    }
    // 5. The project is locked against other users before anything is read or added.
    auto slot = std::make_unique<ProjectLock>();
    QString fout;
    // The lock is taken on the folder of the .pdb file. refusedInUse decides between the fixed
    // in-use text and the lock's own error in fout.
    if (!slot->lock(QFileInfo(pad).absolutePath(), &fout)) {
        // Each failure path closes the database opened above, so no half-opened project remains.
        ACRDatabase1->close();
        Dialogs::messageBox(slot->refusedInUse() ? ProjectLock::inUseMessage : fout,
                            QStringLiteral("informatie"), Dialogs::Icon::Information);
        return false;
    }
    // 4. The contractor-link table of projects made before it existed.
    if (!projectdatabase::controleer_tabel_aannemers(*ACRDatabase1, &fout)) {
        ACRDatabase1->close();
        Dialogs::error(fout, this);
        return false;
    }
    // The lock moves into projectslot only after both checks have passed. On the failure returns
    // above, slot is destroyed with the function scope.
    projectslot = std::move(slot);

    QStringList meldingen;
    {
        // zandloper lives only for this block, which ends before FormActivate and the error
        // dialog.
        Zandloper zandloper;
        // 7. Project record and staff.
        ListBox1 << QStringLiteral("projectinformatie");
        f_projectinfo->projectinformatie_inlezen(*ACRDatabase1);
        // If the stored folder no longer exists, the folder is rebuilt from the folder and name
        // fields of the project record, the same way Nieuw1Click builds it.
        if (!QFileInfo(projectmap).isDir())
            projectmap = QDir::cleanPath(f_projectinfo->Edit11->text() + QLatin1Char('/') +
                                         tekst::windowsnaam(f_projectinfo->Edit12->text()));
        projectnaam = f_projectinfo->Edit12->text();
        // The grid number read with the project record is kept here, with empty becoming "0". It
        // is written back at step 15, after the other reads.
        const QString uniek = f_projectinfo->uniek_gridnummer->text().isEmpty()
                                  ? QStringLiteral("0")
                                  : f_projectinfo->uniek_gridnummer->text();
        // 8. Tender result, with names and places from the address book of the register.
        ListBox1 << QStringLiteral("uitslag");
        f_projectinfo->uitslag_inlezen(
            *ACRDatabase1,
            tekst::geschoonde(
                QDir(profielmap).filePath(QStringLiteral("data/projectenbestand.dba"))));
        // 9. Planning dates.
        ListBox1 << QStringLiteral("planningsdata");
        f_projectinfo->planningsdata_inlezen(*ACRDatabase1);
        // 10. Attachments screen.
        ListBox1 << QStringLiteral("bijlagenscherm");
        // These readers add their problems to meldingen instead of stopping the opening.
        f_bijlagenscherm->bijlagenscherm_inlezen(*ACRDatabase1, meldingen);
        // 11. Quote comparisons.
        ListBox1 << QStringLiteral("offertevergelijkingen");
        f_mirror->mirrorscherm_inlezen(*ACRDatabase1, meldingen);
        // 12. Document screen from the documents grid file; a missing file leaves it empty.
        ListBox1 << QStringLiteral("documentenscherm");
        f_documentenscherm->Button5Click();
        // 13-14. Memos.
        ListBox1 << QStringLiteral("database initialiseren");
        // A refusal here only informs the user; the opening goes on.
        if (!database_initialiseren(pad))
            Dialogs::plainInfo(QStringLiteral("Het project \"") + projectnaam +
                               QStringLiteral("\" is al door derden geopend"));
        ListBox1 << QStringLiteral("memos");
        f_mirror->memos_inlezen(*ACRDatabase1);
        // 15. Menus open; the unique grid number as stored.
        stand_menuitems_aanpassen(true);
        f_projectinfo->uniek_gridnummer->setText(uniek);
        // 16. Registration on the central server.
        ListBox1 << QStringLiteral("check projectaanwezigheid");
        check_projectaanwezigheid();
        f_mirror->begpanel_geopend = false;
    }
    // Runs after the block, once every table has been read.
    f_documentenscherm->FormActivate();
    if (!meldingen.isEmpty())
        Dialogs::error(QStringLiteral("Niet alles van het project kon gelezen worden:\n\r") +
                           meldingen.join(QStringLiteral("\n\r")),
                       this);
    return true;
}

// project_aanwezig becomes true only when pellasto_projects holds a row whose project_keyno equals
// the project code. It stays false when offline, when the server is unreachable, or when the query
// fails.
void Tf_s::check_projectaanwezigheid()
{
    project_aanwezig = false;
    if (!IsConnectedToInternet())
        return;
    // A short connection attempt: an unreachable server must not hold up the opening.
    if (!MyConnection1->isConnected()) {
        CentralAccount snel = CentralDatabase::defaultAccount();
        // The 5-second timeout applies to this attempt only. The default account is restored
        // whatever the outcome, so later connects use its own timeout.
        snel.connectTimeoutSeconds = 5;
        MyConnection1->setAccount(snel);
        const bool verbonden = MyConnection1->connect();
        MyConnection1->setAccount(CentralDatabase::defaultAccount());
        if (!verbonden)
            return;
    }
    MyQuery1->close();
    MyQuery1->clear();
    MyQuery1->add(QStringLiteral("select * from pellasto_projects"));
    MyQuery1->add(QStringLiteral("where project_keyno=?"));
    // The project code is bound as a parameter rather than pasted into the statement.
    MyQuery1->bindValue(0, f_projectinfo->projectcode->text());
    project_aanwezig = MyQuery1->open() && MyQuery1->recordCount() > 0;
    MyQuery1->close();
    MyQuery1->clear();
}
