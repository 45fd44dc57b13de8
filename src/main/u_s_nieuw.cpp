// New project and save-as.
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "profilefile.h"
#include "project/u_projectinfo.h"
#include "projectlock.h"
#include "u_opslaanals.h"
#include "u_s.h"

// Reads both values from the "pellasto" section of the general settings file, so a value of only
// spaces counts as missing. The email is checked before the password, and the first missing value
// ends the check, so the user sees at most one dialog per call.
bool Tf_s::accountcontrole()
{
    ProfileFile algemeen(algemene_instellingen);
    if (algemeen.readString(QStringLiteral("pellasto"), QStringLiteral("email"))
            .trimmed()
            .isEmpty()) {
        Dialogs::plainInfo(
            QStringLiteral("U heeft uw contact email nog niet ingevoerd\n\rU kubt dit doen in de "
                           "algemene instellingen tab \"\" account instellingen\""));
        return false;
    }
    if (algemeen.readString(QStringLiteral("pellasto"), QStringLiteral("wachtwoord"))
            .trimmed()
            .isEmpty()) {
        Dialogs::plainInfo(
            QStringLiteral("U heeft uw wachwoord nog niet ingevoerd\n\rU kubt dit doen in de "
                           "algemene instellingen tab \"\" account instellingen\""));
        return false;
    }
    return true;
}

// Creates vragen.dba in the project folder with empty tabsinfo and vragen tables. Returns false at
// the first failing step; when fout is given, it receives that step's reason.
bool Tf_s::vragenbestand_aanmaken(QString* fout)
{
    // In Nieuw1Click, the project database closed here is opened again by database_initialiseren
    // once this returns.
    ACRQuery1->close();
    ACRQuery1->clear();
    ACRDatabase1->close();
    const QString pad = QDir(projectmap).filePath(QStringLiteral("vragen.dba"));
    LocalDatabase vragen;
    if (!LocalDatabase::createDatabaseFile(pad, fout) || !vragen.open(pad, fout))
        return false;
    // Both tables come from one execAll call. The keyveld column is AutoInc, so rows of vragen get
    // their key from the database.
    const bool gelukt = vragen.execAll(
        {{QStringLiteral("CREATE TABLE \"tabsinfo\" (b7 string(4), b8 string(4), b9 string(4))"),
          {},
          {}},
         {QStringLiteral(
              "CREATE TABLE \"vragen\" (tabnaam string(60), n1 string(10), n2 string(10), "
              "n3 string(10), keyveld AutoInc, vn_item integer, checked boolean, "
              "num string(10), ref Memo, vraag Memo, steller Memo)"),
          {},
          {}}});
    // Creation and opening got fout passed in directly; only a failed table batch is copied here.
    if (!gelukt && fout)
        *fout = vragen.lastError();
    return gelukt;
}

// The order of steps is: account check, internet check, closing the current project, then the
// modal project screen. Once the first two checks pass, project_sluiten has run, even if the
// dialog is cancelled afterwards.
void Tf_s::Nieuw1Click()
{
    startpaneel_verbergen();
    if (!accountcontrole())
        return;
    if (!IsConnectedToInternet()) {
        Dialogs::plainInfo(QStringLiteral(
            "Er is geen internetverbinding\n\rU kunt geen nieuwe projecten aanmaken"));
        return;
    }
    project_sluiten(QStringLiteral("project"));
    // A fresh project information screen becomes the current-project record.
    Tf_projectinfo* oud = f_projectinfo;
    // The member points at the new screen before the old one is handed to deleteLater. The old
    // object stays valid until the event loop deletes it.
    f_projectinfo = new Tf_projectinfo(this);
    if (oud)
        oud->deleteLater();
    f_projectinfo->Tag = 0;
    f_projectinfo->nieuwProjectModus();
    if (Dialogs::execModal(f_projectinfo) != QDialog::Accepted)
        return;
    // For example, Edit11 "C:/p/" and name "X" first give "C:/p//X", and cleanPath turns it into
    // "C:/p/X".
    projectmap = QDir::cleanPath(f_projectinfo->Edit11->text() + QLatin1Char('/') +
                                 tekst::windowsnaam(f_projectinfo->Edit12->text()));
    projectbestand = f_projectinfo->projectbestand;
    projectnaam = f_projectinfo->Edit12->text();
    menu_onlangs_geopende_projecten_aanpassen(projectbestand, projectnaam);
    stand_menuitems_aanpassen(true);
    schermcaption_aanpassen(projectnaam);
    // fout is reused for the lock below, so the creation error is shown before that.
    QString fout;
    if (!vragenbestand_aanmaken(&fout))
        Dialogs::error(QStringLiteral("Het vragenbestand kon niet aangemaakt worden:\n\r") + fout,
                       this);
    database_initialiseren(projectbestand);
    // The new project is held against other users like an opened one.
    auto slot = std::make_unique<ProjectLock>();
    // projectslot is assigned only when the lock succeeds, and a refusal shows no message.
    if (slot->lock(projectmap, &fout))
        projectslot = std::move(slot);
}

// The save-as screen is created, run modally and deleted within this call. f_opslaanals is reset
// to null afterwards, so it never points at a deleted screen.
void Tf_s::OpslaanAls1Click()
{
    if (Dialogs::question(
            QStringLiteral("Wilt U eerst het geopende project onder zijn eigen naam opslaan?"),
            this))
        project_opslaan();
    f_opslaanals = new Tf_opslaanals(this);
    Dialogs::execModal(f_opslaanals);
    delete f_opslaanals;
    f_opslaanals = nullptr;
}
