#pragma once

#include <QColor>
#include <QCursor>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLockFile;
class QMenu;
class QStyle;
class QTimer;
class QToolBar;
class QToolButton;
class CentralDatabase;
class FtpClient;
class GridModel;
class CentralQuery;
class LocalDatabase;
class LocalQuery;
class ProjectLock;

// The main window: the hub of the program and the state every screen shares (profile, open
// project, central-server account, the shared local and central database connections).
class Tf_s : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_s(QWidget* parent = nullptr);
    ~Tf_s() override;

    // False when the start was refused (second instance, unsupported date format): the
    // main block then ends the program without showing the window.
    bool startToegestaan() const { return toegestaan; }

    // --- shared state, read and written by other screens through f_s ---------------------
    QString profielmap;
    QString profielnaam = QStringLiteral("standaardprofiel");
    QString persoonlijke_instellingen;
    QString algemene_instellingen;
    QString projectnaam;
    QString projectmap;
    QString projectbestand;
    bool project_aanwezig = false;
    QString contractor_id;
    QString contractor_keyveld;
    QString morvane_email;
    QString morvane_wachtwoord;

    // --- components other screens use -------------------------------------------------------
    LocalDatabase* ACRDatabase1 = nullptr;
    LocalQuery* ACRQuery1 = nullptr;
    CentralDatabase* MyConnection1 = nullptr;
    CentralQuery* MyQuery1 = nullptr;
    QStringList Memo1; // shared text buffer for grid memo text
    QTimer* Timer1 = nullptr;
    QList<QPixmap> Images;       // the image list of menus, toolbar and grids
    GridModel* grid = nullptr;   // hidden: the update list
    FtpClient* IdFTP1 = nullptr; // the update server
    QMenuBar* MainMenu1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QMenu* Projecten1 = nullptr;
    QAction* Nieuw1 = nullptr;
    QMenu* Onlangsgeopend1 = nullptr;
    QAction* Projectzoeken1 = nullptr;
    QAction* Opslaan1 = nullptr;
    QAction* OpslaanAls1 = nullptr;
    QAction* projectSluiten1 = nullptr;
    QAction* Afsluiten1 = nullptr;
    QMenu* Projectschermen1 = nullptr;
    QAction* Projectinformatie1 = nullptr;
    QAction* Bijlagenscherm1 = nullptr;
    QAction* Documentenscherm1 = nullptr;
    QAction* Offertevergelijkingsscherm1 = nullptr;
    QAction* Vragenscherm1 = nullptr;
    QAction* Opdrachtgenerator1 = nullptr;
    QAction* Organogrammaker1 = nullptr;
    QAction* Planning1 = nullptr;
    QAction* Betalingsprognose1 = nullptr;
    QAction* Vorderingsstaat1 = nullptr;
    QMenu* Extramodules1 = nullptr;
    QAction* Uittrekstaten1 = nullptr;
    QAction* Calculatiemodule1 = nullptr;
    QMenu* Bestanden1 = nullptr;
    QAction* Morvane1 = nullptr;
    QAction* Prijzenbestand1 = nullptr;
    QAction* Normenbestand1 = nullptr;
    QAction* Personeelsbestand1 = nullptr;
    QAction* Deelnemersbouwproces1 = nullptr;
    QMenu* Onderleggers1 = nullptr;
    QAction* Emailonderleggers1 = nullptr;
    QMenu* Projectonderleggers1 = nullptr;
    QAction* Aanmaken2 = nullptr;
    QMenu* Aanpassen1 = nullptr;
    QMenu* Verwijderen1 = nullptr;
    QMenu* Opdrachtgenerator2 = nullptr;
    QMenu* Instellingen1 = nullptr;
    QMenu* Profielen1 = nullptr;
    QMenu* Selecteren1 = nullptr;
    QAction* Standaard1 = nullptr;
    QAction* Aanmaken1 = nullptr;
    QMenu* Projecteninformatie1 = nullptr;
    QAction* Projectopdrachten1 = nullptr;
    QMenu* Hulpprogrammas1 = nullptr;
    QMenu* Help1 = nullptr;
    QToolButton* new_button = nullptr;
    QToolButton* opslaan_button = nullptr;
    QToolButton* projectinfo_button = nullptr;
    QToolButton* bijlagenscherm_button = nullptr;
    QToolButton* documentenscherm_button = nullptr;
    QToolButton* mirrorscherm_button = nullptr;
    QToolButton* vragenscherm_button = nullptr;
    QToolButton* opdracht_menubutton = nullptr;
    QToolButton* planning_menubutton = nullptr;
    QToolButton* morvane_button = nullptr;
    QToolButton* Sluiten_menubutton = nullptr;

    // Start panel with its links and check box.
    QFrame* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QList<QLabel*> paneelLinks;

    // --- creation, activation and closing (u_s.cpp) ----------------------------------------
    void FormCreate();
    void FormActivate();
    void Afsluiten1Click();
    void Sluiten_menubuttonClick();
    int activatieTeller() const { return activaties; }
    // Asks whether an open project must be saved and saves it on Yes.
    void vraag_project_opslaan();
    void startpaneel_verbergen();
    void open_helpbestand(const QString& relatiefPad);
    // --- opening a project (u_s_open.cpp) -------------------------------------------------
    void projectmenuitemClick(const QString& hint);
    // Opens the project database at pad; projectmap and projectnaam are set by the caller.
    bool project_openen(const QString& pad);
    void check_projectaanwezigheid();
    // Names of the reading steps of the last opening, in order.
    QStringList ListBox1;
    // Holds the open project against other users until it is closed.
    std::unique_ptr<ProjectLock> projectslot;

    // --- saving and closing (u_s_save.cpp, u_s_close.cpp) -----------------------------------
    void Opslaan1Click();
    // The save road; false (with the reason) when it stopped. What it reports it shows itself.
    bool project_opslaan(QString* fout = nullptr);
    QString backupnaam() const;
    bool backup_maken();
    void tempdir_leegmaken();
    bool gegevens_naar_projectenbestand();

    // --- new project and save-as (u_s_nieuw.cpp) -------------------------------------------
    bool accountcontrole();
    bool vragenbestand_aanmaken(QString* fout = nullptr);
    void projectSluiten1Click();
    // Releases the open project and empties the resident screens; only for "project".
    void project_sluiten(const QString& wat);

    // --- menus, toolbar and launchers (u_s_menu.cpp, u_s_launchers.cpp) ---------------------
    void stand_menuitems_aanpassen(bool open);
    void maak_onderlegger_menu();
    void aanpassenclick(const QString& naam);
    void verwijderClick(const QString& naam);
    void Nieuw1Click();
    void Projectzoeken1Click();
    void OpslaanAls1Click();
    void Projectinformatie1Click();
    void Bijlagenscherm1Click();
    void Documentenscherm1Click();
    void Offertevergelijkingsscherm1Click();
    void Vragenscherm1Click();
    void Opdrachtgenerator1Click();
    void Organogrammaker1Click();
    void Uittrekstaten1Click();
    void Calculatiemodule1Click();
    void Prijzenbestand1Click();
    void Normenbestand1Click();
    void Personeelsbestand1Click();
    void Deelnemersbouwproces1Click();
    void Emailonderleggers1Click();
    void Aanmaken2Click();
    void Opdrachtblokonderleggers1Click();
    void Wordonderleggers1Click();
    void Persoonlijkeinstellingen1Click();
    void Algemeneinstellingen1Click();
    void Monitorselectie1Click();
    void Projecteninformatie2Click();
    void Jaaroverzichten1Click();
    void Projectopdrachten1Click();
    void Calculatieplanning1Click();
    void Onderaannemersbestandchecken1Click();
    void Onderaannemerskoppelen1Click();
    void Waarschuwingsscherm1Click();
    void Help2Click();
    void Instructies_itemClick(const QString& caption);
    void instructiebestand_openen(const QString& relatiefPad);
    void Emailsturen1Click();
    void Openrevisiebestand1Click();
    void Info1Click();
    // The visible instruction files: menu caption and path below the program folder.
    static QList<QPair<QString, QString>> instructiebestandenLijst();

    // --- profile files, profiles and recent projects (u_s_profiles.cpp) ---------------------
    void lees_maak_instellingenfiles();
    void lees_kleurenschema_in();
    void profielenmenu_aanmaken();
    void profielmenuitemClick(const QString& hint);
    void Standaard1Click();
    void menu_onlangs_geopende_projecten_aanpassen(const QString& pad, const QString& naam);
    void profielmap_gewijzigd(const QString& nieuweMap);
    void monitor_instellen();
    void Timer1Timer();
    // Menus as they stand when no project is open.
    void menus_geen_project();

    // --- data files at first activation (u_s_datafiles.cpp) ----------------------------------
    // Creates the missing data-folder databases through a hidden general settings screen,
    // adds missing tables and folders. False when a step failed (reported to the user).
    bool datafiles_controleren();

    // --- Morvane account check (u_s_morvane.cpp) --------------------------------------------
    bool connection_openen();
    bool controle();
    bool controle_accountgegevens();
    void morvane_buttonClick();
    void get_contractor_id();
    // Logs the central connection on with the program's fixed account; true when connected.
    bool centrale_verbinding_herstellen();

    // --- program update (u_s_update.cpp) ---------------------------------------------------
    void updates_kontrole();
    void revisiescherm_tonen();

    // --- printers and PDF (u_s_pdf.cpp) ----------------------------------------------------
    QString GetDefaultPrinter();
    void SetDefaultPrinter(const QString& naam);
    bool initpdf(const QString& bestand);

    // --- shared helpers (u_s_helpers.cpp) ---------------------------------------------------
    QString schone(const QString& tekst) const;
    QString herstelde(const QString& tekst) const;
    QString windowsnaam(const QString& tekst) const;
    QString geschoonde(const QString& pad) const;
    QString converteer_naar_systemdatum(const QString& opgeslagen) const;
    QString converteer_vol_naar_systemdatum(const QString& opgeslagen) const;
    QString convert_naar_pellastodatum(const QString& systeemdatum) const;
    // Points the shared local connection and query at a database file; false with the reason
    // in ACRDatabase1->lastError() when the file cannot be opened.
    bool database_initialiseren(const QString& pad);
    void LockControl(QWidget* control, bool vergrendel);
    void ScaleForm(QWidget* form, int breedte, int hoogte);
    bool ShellExecute_AndWait(const QString& bestand, const QString& parameters);
    bool IsConnectedToInternet() const;
    // Hooks the item height of the personal profile file into the menu and its submenus.
    void ProcessMenu(QMenu* menu);
    // Height of a menu item other than a separator, read anew from the personal profile file.
    int MeasureItem() const;
    void schermcaption_aanpassen(const QString& naam);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void menus_aanmaken();
    void werkbalk_aanmaken();
    QToolButton* knop(const QString& naam, const QString& tekst, const QString& hint, int icoon);
    void startpaneel_aanmaken();
    void startpaneel_plaatsen();
    bool enkele_instantie();
    bool datumformaat_controleren();
    void menu_hoogte_instellen();

    int activaties = 0;
    bool geupdate = false;
    bool toegestaan = true;
    bool afsluiten_zonder_vraag = false;
    QCursor orgcursor;
    QStyle* menuStijl = nullptr;
    std::unique_ptr<QLockFile> instantieSlot;
};

extern Tf_s* f_s;
// Set by the "Scherm sluiten" commands of the project screens.
extern bool projectsluiten;
// The screen cursor at creation; screens set the cursor back to it.
extern QCursor standaardcursor;
// Building type of the open project.
extern QString bouwtype;
// Selection colour of the grids of all screens.
extern QColor selectiekleur;
// Path of the PDF output's settings as last prepared.
extern QString pdf_ini;
