// The launchers behind the main menu and toolbar: each checks its precondition, then opens its
// screen (modal screens are created, shown and freed; the three project screens are resident).
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "addresses/u_koppelscherm.h"
#include "apppaths.h"
#include "calculation/u_calcform.h"
#include "calculation/u_normen.h"
#include "calculation/u_prijzen.h"
#include "common/shbrowse.h"
#include "common/tekst_datum.h"
#include "comparison/u_mirror.h"
#include "contracts/u_generator_ond.h"
#include "contracts/u_onderlegger_offertebeheer.h"
#include "contracts/u_opdracht.h"
#include "contracts/u_word_bestand.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "localquery.h"
#include "mail/u_email.h"
#include "mail/u_veiligheidsscherm.h"
#include "mail/u_vragen.h"
#include "planning/u_calcplanning.h"
#include "project/u_bouwers.h"
#include "project/u_jaaroverzicht.h"
#include "project/u_organogram.h"
#include "project/u_projecteninformatie.h"
#include "project/u_projectinfo.h"
#include "settings/u_personeel.h"
#include "shell.h"
#include "takeoff/u_uittrekstaten.h"
#include "u_aboutbox.h"
#include "u_s.h"

namespace {

// Creates a screen owned by the main window in its global, shows it modally and frees it.
template <class Form, class Prepare> int modaal(Tf_s* eigenaar, Form*& global, Prepare voorbereiden)
{
    // The prepare step runs after construction and before the modal loop, so any fields it sets
    // are in place when the screen starts. The global points at the screen only while it runs and
    // is null again on return.
    global = new Form(eigenaar);
    voorbereiden(*global);
    const int uitkomst = Dialogs::execModal(global);
    delete global;
    global = nullptr;
    return uitkomst;
}

template <class Form> int modaal(Tf_s* eigenaar, Form*& global)
{
    return modaal(eigenaar, global, [](Form&) {});
}

// Remembers the file the shared connection is on and points it back there at the end, also
// when the launcher stops early.
class VerbindingTerug {
public:
    // The connection's current file is captured at construction. The destructor reopens it when
    // non-empty, so every return path of the enclosing scope puts the shared connection back. A
    // failed reopen is not reported.
    explicit VerbindingTerug(Tf_s& s) : hoofd(s), bestand(s.ACRDatabase1->fileName()) {}
    ~VerbindingTerug()
    {
        if (!bestand.isEmpty())
            hoofd.database_initialiseren(bestand);
    }

private:
    Tf_s& hoofd;
    QString bestand;
};

} // namespace

QList<QPair<QString, QString>> Tf_s::instructiebestandenLijst()
{
    // Title and path pairs, with paths relative to the program folder. menus_aanmaken turns them,
    // in this order, into the Instructiebestanden submenu.
    return {
        {QStringLiteral("standaardproject van begin tot einde"),
         QStringLiteral("help/standaard project van begin tot einde.pdf")},
        {QStringLiteral("werken met emailonderleggers"),
         QStringLiteral("help/werken met emailonderleggers.pdf")},
        {QStringLiteral("werken met Morvane"), QStringLiteral("help/werken met morvane.pdf")},
        {QStringLiteral("instellingen invoeren"),
         QStringLiteral("help/instellingen Pellasto invoeren.pdf")},
        {QStringLiteral("gmail instellen"), QStringLiteral("help/Gmail instellen.pdf")},
        {QStringLiteral("de calculatieplanning gebruiken"),
         QStringLiteral("help/de calculatieplanning.pdf")},
    };
}

// --- project roads (they land with the project file handling) ---------------------------

// --- project screens -----------------------------------------------------------------------

void Tf_s::Projectinformatie1Click()
{
    // The project info screen is resident: it is not created or freed here. It is only given the
    // current folder and file, with Tag set to 1, and shown modally.
    f_projectinfo->Tag = 1;
    f_projectinfo->projectdir = projectmap;
    f_projectinfo->projectbestand = projectbestand;
    Dialogs::execModal(f_projectinfo);
}

void Tf_s::Bijlagenscherm1Click()
{
    // Resident non-modal screens: show brings the screen up when hidden, and raise puts it in
    // front when it is already open.
    f_bijlagenscherm->show();
    f_bijlagenscherm->raise();
}

void Tf_s::Documentenscherm1Click()
{
    f_documentenscherm->show();
    f_documentenscherm->raise();
}

void Tf_s::Offertevergelijkingsscherm1Click()
{
    f_mirror->show();
    f_mirror->raise();
}

void Tf_s::Vragenscherm1Click()
{
    QString map = projectmap;
    // projectSluiten1 is enabled only while a project is open, through stand_menuitems_aanpassen.
    // Without a project, the user picks a folder starting under the profile's projecten folder;
    // cancelling ends the launcher.
    if (!projectSluiten1->isEnabled()) {
        TShBrowse browse;
        browse.Caption = QStringLiteral("selecteer project");
        browse.UserMessage.clear();
        browse.InitFolder =
            QDir(profielmap).filePath(QStringLiteral("projecten")) + QLatin1Char('/');
        if (!browse.Execute())
            return;
        map = browse.Folder;
    }
    // The questions file must exist in the chosen folder. Its path is handed to the screen before
    // the modal run.
    const QString vragenbestand = QDir(map).filePath(QStringLiteral("vragen.dba"));
    if (!QFileInfo::exists(vragenbestand)) {
        Dialogs::plainInfo(QStringLiteral("Pellasto kan het vragenbestand niet vinden"));
        return;
    }
    modaal(this, f_vragen, [&](Tf_vragen& f) { f.vragenlijst = vragenbestand; });
}

void Tf_s::Opdrachtgenerator1Click()
{
    // Our own .docx output is always available, so the generator needs no word processor.
    database_initialiseren(QDir(projectmap).filePath(projectnaam + QStringLiteral(".pdb")));
    // The generator runs with the shared connection on <projectmap>/<projectnaam>.pdb, opened just
    // above. For example, project Kade uses Kade.pdb.
    modaal(this, f_opdracht);
}

void Tf_s::Organogrammaker1Click()
{
    // The staff database must exist for this screen. A missing open project only brings up a
    // notice, and the screen still opens.
    if (!QFileInfo::exists(
            QDir(profielmap).filePath(QStringLiteral("data/personeelsbestand.db")))) {
        Dialogs::information(
            QStringLiteral("er is nog geen onderaannemersbestand gekoppeld\n\rU kunt dit "
                           "doen in de algemene instellingen tab dataopslag"),
            this);
        return;
    }
    if (!projectSluiten1->isEnabled())
        Dialogs::information(
            QStringLiteral("er is geen project geopend\n\rde adresgegevens van het project "
                           "kunnen daarom niet automatisch ingevoegd worden"),
            this);
    modaal(this, f_organogram);
}

void Tf_s::Uittrekstaten1Click()
{
    // Without an open project, the user picks a folder and projectenmap, projectmap and
    // projectbestand are set from it; they keep these values after the launcher. The file is named
    // after the folder: .../projecten/Kade gives .../projecten/Kade/Kade.pdb. A missing file stops
    // the launcher.
    if (!projectSluiten1->isEnabled()) {
        TShBrowse browse;
        browse.Caption = QStringLiteral("selecteer projectmap");
        browse.UserMessage.clear();
        browse.InitFolder =
            QDir(profielmap).filePath(QStringLiteral("projecten")) + QLatin1Char('/');
        projectenmap = browse.InitFolder;
        if (!browse.Execute())
            return;
        projectmap = browse.Folder;
        projectbestand =
            QDir(projectmap).filePath(QFileInfo(projectmap).fileName() + QStringLiteral(".pdb"));
        if (!QFileInfo::exists(projectbestand)) {
            Dialogs::error(QStringLiteral("Pellasto kan het bestand ") + projectbestand +
                               QStringLiteral(" niet vinden"),
                           this);
            return;
        }
    }
    modaal(this, f_uittrekstaten);
}

void Tf_s::Calculatiemodule1Click()
{
    modaal(this, f_calcform);
}

// --- files ---------------------------------------------------------------------------------

void Tf_s::Prijzenbestand1Click()
{
    // Tag is set before the modal run: 1 for the prices file here, and 10 for the e-mail
    // templates.
    modaal(this, f_prijzen, [](Tf_prijzen& f) { f.Tag = 1; });
}

void Tf_s::Normenbestand1Click()
{
    modaal(this, f_normen, [](Tf_normen& f) {
        // The two norm-entry actions are hidden and disabled before the screen runs, so the norms
        // file opens without its entry commands.
        for (QAction* a : {f.ToolButton2, f.Norminvoeren1}) {
            a->setVisible(false);
            a->setEnabled(false);
        }
    });
}

void Tf_s::Personeelsbestand1Click()
{
    modaal(this, f_personeel);
}

void Tf_s::Deelnemersbouwproces1Click()
{
    modaal(this, f_bouwers);
}

// --- templates -----------------------------------------------------------------------------

void Tf_s::Emailonderleggers1Click()
{
    modaal(this, f_email, [](Tf_email& f) { f.Tag = 10; });
}

void Tf_s::Aanmaken2Click()
{
    // The template submenus are rebuilt after the dialog closes, so a template created there
    // appears under Aanpassen and Verwijderen.
    modaal(this, f_onderlegger_offertebeheer);
    maak_onderlegger_menu();
}

void Tf_s::Opdrachtblokonderleggers1Click()
{
    modaal(this, f_generator_ond);
}

void Tf_s::Wordonderleggers1Click()
{
    // This launcher does not use modaal because filenaam must be read after the dialog closes but
    // before it is freed. Only an accepted dialog with a non-empty name opens the file, and an
    // open failure shows the shell's error text.
    f_word_bestand = new Tf_word_bestand(this);
    if (Dialogs::execModal(f_word_bestand) == QDialog::Accepted &&
        !f_word_bestand->filenaam.isEmpty()) {
        QString fout;
        if (!Shell::openFile(f_word_bestand->filenaam, &fout))
            Dialogs::error(fout, this);
    }
    delete f_word_bestand;
    f_word_bestand = nullptr;
}

void Tf_s::maak_onderlegger_menu()
{
    // The Aanpassen and Verwijderen submenus are rebuilt from the names in the templates database.
    // Without that file, both menus are left as they are.
    const QString bestand =
        QDir(profielmap).filePath(QStringLiteral("data/onderleggers_offertebeheer.dba"));
    if (!QFileInfo::exists(bestand))
        return;
    QStringList namen;
    {
        // Ending this scope puts the shared connection back before the menus are touched. Each
        // early return inside it does the same through the guard.
        VerbindingTerug terug(*this);
        if (!database_initialiseren(bestand)) {
            Dialogs::error(ACRDatabase1->lastError(), this);
            return;
        }
        ACRQuery1->add(QStringLiteral("select naam from \"onderleggers\""));
        if (!ACRQuery1->open()) {
            Dialogs::error(ACRQuery1->lastError(), this);
            return;
        }
        // Both first() and eof() are tested, so an empty result adds no names.
        for (bool ok = ACRQuery1->first(); ok && !ACRQuery1->eof(); ok = ACRQuery1->next())
            namen << ACRQuery1->asString(QStringLiteral("naam"));
        ACRQuery1->close();
        ACRQuery1->clear();
    }
    // Old entries are detached and deleted later rather than at once, so an action whose triggered
    // handler is still running is not destroyed under it.
    for (QMenu* m : {Verwijderen1, Aanpassen1})
        for (QAction* a : m->actions()) {
            m->removeAction(a);
            a->deleteLater();
        }
    // Each name gets one entry in both submenus. The handlers read the action's text when
    // triggered and strip every '&', so an accelerator marker in the text does not reach the
    // lookup by name.
    for (const QString& naam : namen) {
        QAction* weg = Verwijderen1->addAction(naam);
        connect(weg, &QAction::triggered, this,
                [this, weg] { verwijderClick(QString(weg->text()).remove('&')); });
        QAction* aan = Aanpassen1->addAction(naam);
        connect(aan, &QAction::triggered, this,
                [this, aan] { aanpassenclick(QString(aan->text()).remove('&')); });
    }
}

void Tf_s::aanpassenclick(const QString& naam)
{
    // The title and template name are set before the modal run, so the screen opens on that
    // template.
    modaal(this, f_onderlegger_offertebeheer, [&](Tf_onderlegger_offertebeheer& f) {
        f.setWindowTitle(QStringLiteral("wijzigen projectonderlegger ") + naam);
        f.onderleggernaam = naam;
    });
}

void Tf_s::verwijderClick(const QString& naam)
{
    {
        VerbindingTerug terug(*this);
        if (!database_initialiseren(
                QDir(profielmap).filePath(QStringLiteral("data/onderleggers_offertebeheer.dba")))) {
            Dialogs::error(ACRDatabase1->lastError(), this);
            return;
        }
        // The name is bound as a parameter, and the current row after opening is deleted. An open
        // failure, zero rows or a failed delete is reported. When the query gives no error text,
        // as with zero rows, the message says the template was not found.
        ACRQuery1->add(QStringLiteral("select * from \"onderleggers\" where naam = ?"));
        ACRQuery1->bindValue(0, naam);
        if (!ACRQuery1->open() || ACRQuery1->recordCount() == 0 || !ACRQuery1->deleteCurrent()) {
            const QString fout = ACRQuery1->lastError();
            Dialogs::error(fout.isEmpty() ? QStringLiteral("De projectonderlegger ") + naam +
                                                QStringLiteral(" is niet gevonden")
                                          : fout,
                           this);
        }
        ACRQuery1->close();
        ACRQuery1->clear();
    }
    // The menus are rebuilt after the guard has restored the connection, so the deleted name
    // leaves both submenus.
    maak_onderlegger_menu();
}

// --- settings ------------------------------------------------------------------------------

void Tf_s::Monitorselectie1Click()
{
    if (QGuiApplication::screens().size() <= 1)
        Dialogs::plainInfo(
            QStringLiteral("Er is maar één monitor aanwezig\n\rU kunt geen andere selecteren"));
}

// --- project information -----------------------------------------------------------------

namespace {

// True when the projects registerbestand holds at least one project; tells the user otherwise.
bool projectenAanwezig(Tf_s& s)
{
    // Shared by the projects-information and year-overview launchers, with the guard restoring the
    // connection on every exit. A query failure shows its error and an empty register shows a
    // notice; both return false.
    VerbindingTerug terug(s);
    const QString registerbestand =
        tekst::geschoonde(QDir(s.profielmap).filePath(QStringLiteral("data/projectenbestand.dba")));
    if (!s.database_initialiseren(registerbestand)) {
        Dialogs::error(s.ACRDatabase1->lastError(), &s);
        return false;
    }
    s.ACRQuery1->add(
        QStringLiteral("select project_id,bouwtype,datum_aanbesteding from projecten"));
    const bool gelezen = s.ACRQuery1->open();
    const bool aanwezig = gelezen && s.ACRQuery1->recordCount() > 0;
    if (!gelezen)
        Dialogs::error(s.ACRQuery1->lastError(), &s);
    else if (!aanwezig)
        Dialogs::information(QStringLiteral("er zijn nog geen projecten aanwezig"), &s);
    s.ACRQuery1->close();
    s.ACRQuery1->clear();
    return aanwezig;
}

} // namespace

void Tf_s::Projecteninformatie2Click()
{
    if (projectenAanwezig(*this))
        modaal(this, f_projecteninformatie);
}

void Tf_s::Jaaroverzichten1Click()
{
    if (projectenAanwezig(*this))
        modaal(this, f_jaaroverzicht);
}

void Tf_s::Projectopdrachten1Click()
{
    Dialogs::FileDialogOptions o;
    o.title = QStringLiteral("Project opdrachten");
    // The dialog starts in the project's opdrachten folder and lists only .docx files. Cancelling
    // gives an empty name, and then nothing is opened.
    o.startFolder = QDir(projectmap).filePath(QStringLiteral("opdrachten")) + QLatin1Char('/');
    o.filter = QStringLiteral("opdrachten (*.docx)|*.docx");
    const QString gekozen = Dialogs::getOpenFileName(this, o);
    // The chosen contract is opened with its program.
    if (!gekozen.isEmpty()) {
        QString fout;
        if (!Shell::openFile(gekozen, &fout))
            Dialogs::error(fout, this);
    }
}

void Tf_s::Calculatieplanning1Click()
{
    modaal(this, f_calcplanning);
}

// --- tools ---------------------------------------------------------------------------------

void Tf_s::Onderaannemersbestandchecken1Click()
{
    // The call waits until the external program ends; a start failure is shown by
    // ShellExecute_AndWait.
    ShellExecute_AndWait(QDir(AppPaths::programFolder()).filePath(QStringLiteral("Quendix.exe")),
                         QString());
}

void Tf_s::Onderaannemerskoppelen1Click()
{
    // The link screen opens only when the projects register holds at least one address whose
    // beroep is aannemer. The query is closed and cleared before any return, and the shared
    // connection stays on the register afterwards.
    const QString registerbestand =
        tekst::geschoonde(QDir(profielmap).filePath(QStringLiteral("data/projectenbestand.dba")));
    if (!database_initialiseren(registerbestand)) {
        Dialogs::error(ACRDatabase1->lastError(), this);
        return;
    }
    ACRQuery1->add(QStringLiteral("select * from adressen where beroep = ?"));
    ACRQuery1->bindValue(0, QStringLiteral("aannemer"));
    const bool gelezen = ACRQuery1->open();
    const int aantal = gelezen ? ACRQuery1->recordCount() : 0;
    if (!gelezen)
        Dialogs::error(ACRQuery1->lastError(), this);
    ACRQuery1->close();
    ACRQuery1->clear();
    if (!gelezen)
        return;
    if (aantal == 0) {
        Dialogs::information(
            QStringLiteral("er zijn nog geen aannemers ingevoerd\n\rU kunt dit doen in het "
                           "scherm dat U opent met de menuoptie Projectinformatie|"
                           "Deelnemers bouwproces"),
            this);
        return;
    }
    modaal(this, f_koppelscherm);
}

// --- help ----------------------------------------------------------------------------------

void Tf_s::Waarschuwingsscherm1Click()
{
    modaal(this, f_veiligheidsscherm);
}

void Tf_s::instructiebestand_openen(const QString& relatiefPad)
{
    // Opened without a test that the file exists; a failure to open is reported.
    QString fout;
    // The path is taken relative to the program folder, and any failure is shown with the shell's
    // error text.
    if (!Shell::openFile(QDir(AppPaths::programFolder()).filePath(relatiefPad), &fout))
        Dialogs::error(fout, this);
}

void Tf_s::Help2Click()
{
    open_helpbestand(QStringLiteral("help/pellasto.chm"));
}

void Tf_s::Instructies_itemClick(const QString& caption)
{
    // Only the first '&' is removed, so a caption carrying an accelerator marker still maps to its
    // file name under help. A missing file is reported with its full path.
    QString naam = caption;
    const qsizetype amp = naam.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        naam.remove(amp, 1);
    const QString pad = QDir(AppPaths::programFolder()).filePath(QStringLiteral("help/") + naam);
    if (!QFileInfo::exists(pad)) {
        Dialogs::plainInfo(QStringLiteral("Pellasto kan het bestand ") + pad +
                           QStringLiteral(" niet vinden"));
        return;
    }
    instructiebestand_openen(QStringLiteral("help/") + naam);
}

void Tf_s::Emailsturen1Click()
{
    QString fout;
    Shell::openUrl(
        QStringLiteral("mailto:support@pellasto.nl?subject=vraag%20betreffende%20Pellasto"), &fout);
}

void Tf_s::Openrevisiebestand1Click()
{
    revisiescherm_tonen();
}

void Tf_s::Info1Click()
{
    modaal(this, f_aboutbox);
}
