#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QStringList>

class AdvStringGrid;
class LocalDatabase;
class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;

// The project information screen and at the same time the record of the current project:
// name, number, building type, address, participants, staff, dates, server numbers, extra
// bookmark values and tender result live in its controls, and every other screen reads them
// from there. It lives for the whole run; Tag chooses the mode before it is shown:
// 0 a new project is made, 1 the open project is shown.
class Tf_projectinfo : public QDialog {
    Q_OBJECT
public:
    explicit Tf_projectinfo(QWidget* parent = nullptr);
    ~Tf_projectinfo() override;

    int Tag = 0;
    QString projectdir;     // folder of the project
    QString projectbestand; // path of the project database

    // --- window ----------------------------------------------------------------------------
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Project1 = nullptr;
    QAction* Opslaan1 = nullptr;
    QMenu* Opslaanmetprojectonderlegger1 = nullptr;
    QAction* Schermsluiten1 = nullptr;
    QMenu* Aannemerskoppelen1 = nullptr;
    QAction* Aannemerskoppelen2 = nullptr;
    QMenu* Projectgegevens1 = nullptr;
    QAction* Projectgegevens2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Help2 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* opslaan_toolbutton = nullptr;     // "project opslaan"
    QToolButton* onderlegger_toolbutton = nullptr; // "opslaan en projectonderlegger invoeren"
    QToolButton* koppelen_toolbutton = nullptr;    // "aannemers koppelen"
    QToolButton* sluiten_toolbutton = nullptr;     // "scherm sluiten"
    QMenu* PopupMenu1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet3 = nullptr; // "project aanmelden", never shown
    QWidget* TabSheet1 = nullptr; // "algemeen"
    QWidget* TabSheet2 = nullptr; // "extra bladwijzers"
    QWidget* TabSheet4 = nullptr; // "uitslag aanbesteding"
    QWidget* TabSheet5 = nullptr; // "projectpersoneel"

    // --- record controls -------------------------------------------------------------------
    QLineEdit* Edit11 = nullptr; // base folder
    QLineEdit* Edit12 = nullptr; // project name
    QLineEdit* Edit13 = nullptr; // project number
    QComboBox* bouwtypecombo = nullptr;
    QLineEdit* edit41A = nullptr; // estimator
    QLineEdit* Edit41B = nullptr; // estimator's initials
    QLineEdit* Edit21 = nullptr;  // address of the works
    QLineEdit* Edit22 = nullptr;  // postcode
    QLineEdit* Edit23 = nullptr;  // place
    QLineEdit* edit24 = nullptr;  // telephone
    QLineEdit* Edit25 = nullptr;  // e-mail
    QLineEdit* Edit31 = nullptr;  // client
    QLineEdit* opdrachtgever_id = nullptr;
    QLineEdit* Edit32 = nullptr; // architect
    QLineEdit* architect_id = nullptr;
    QLineEdit* Edit33 = nullptr; // structural engineer
    QLineEdit* constructeur_id = nullptr;
    QDateEdit* DateTimePicker1 = nullptr; // "datum binnenkomst"
    QDateEdit* DateTimePicker2 = nullptr; // "uiterste datum offertes"
    QDateEdit* DateTimePicker3 = nullptr; // "datum aanbesteding"
    QLineEdit* oacode = nullptr;          // the user's contractor number on the central server
    QLineEdit* projectcode = nullptr;     // the project's number on the central server
    QComboBox* ComboBox1 = nullptr;       // retention period on the server: "28", "56"
    // Running number from which the attachments screen takes unique row numbers ("0" at start).
    QLineEdit* uniek_gridnummer = nullptr;
    AdvStringGrid* extra = nullptr;   // extra bookmarks: name, value
    AdvStringGrid* uitslag = nullptr; // tender result (columns: see uitslag.h)
    QLineEdit* Edit24P = nullptr;     // purchaser: name, telephone, e-mail
    QLineEdit* Edit25P = nullptr;
    QLineEdit* Edit26P = nullptr;
    QLineEdit* Edit27P = nullptr; // organisation assistant
    QLineEdit* Edit28P = nullptr;
    QLineEdit* Edit29P = nullptr;
    QLineEdit* Edit30P = nullptr; // site manager
    QLineEdit* Edit31P = nullptr;
    QLineEdit* Edit32P = nullptr;
    QLineEdit* Edit33P = nullptr; // administrator
    QLineEdit* Edit34P = nullptr;
    QLineEdit* Edit35P = nullptr;

    // Read-only values of the project record, as loaded (hidden panel).
    QWidget* Panel5 = nullptr;
    QLineEdit* Edit4 = nullptr; // retention days as stored
    QLineEdit* Edit5 = nullptr; // creation date
    QLineEdit* Edit6 = nullptr; // program version that created the project
    QLineEdit* Edit7 = nullptr; // date of the last save
    QLineEdit* Edit8 = nullptr; // program version of the last save

    // --- planning dates --------------------------------------------------------------------
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Label16 = nullptr;      // "datum binnenkomst"
    QLabel* Label5 = nullptr;       // "uiterste datum offertes"
    QLabel* Label4 = nullptr;       // "datum aanbesteding"
    QTextEdit* RichEditA = nullptr; // hidden notes of the three fixed dates
    QTextEdit* RichEditB = nullptr;
    QTextEdit* RichEditC = nullptr;
    QToolButton* SpeedButton2 = nullptr; // note of the deadline
    QToolButton* SpeedButton3 = nullptr; // note of the tender date
    QPushButton* Button7 = nullptr;      // "datum toevoegen"
    // The further dates, row i at position i of every list.
    QList<QLabel*> labellist;
    QList<QDateEdit*> datelist;
    QList<QToolButton*> memolist;
    QList<QToolButton*> buttonlist;
    QList<QTextEdit*> richlist;
    QPixmap bmp1; // note button glyph
    QPixmap bmp2; // delete button glyph

    // --- other members ---------------------------------------------------------------------
    QLineEdit* Edit1 = nullptr; // account e-mail on the central server (hidden tab)
    QLineEdit* Edit2 = nullptr; // account password (hidden tab)
    QLineEdit* Edit3 = nullptr; // mail template of the rejection e-mails
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QStringList Memo1;                   // the project's stored extra bookmarks: "name~value" lines
    AdvStringGrid* plaatsgrid = nullptr; // known places: place, latitude, longitude (hidden)
    QListWidget* plaatsenbox = nullptr;  // places matching the typed place
    QToolButton* invoeren_locatie_button = nullptr; // "projectlocatie invoeren"
    QPushButton* BitBtn1 = nullptr;                 // "projectlocatie leegmaken"
    QToolButton* opdrachtgever_button = nullptr;    // "bestand openen" beside the participants
    QToolButton* architect_button = nullptr;
    QToolButton* constructeur_button = nullptr;
    QToolButton* projectmap_wijzigen_button = nullptr; // never shown
    QToolButton* directory_invoeren = nullptr;         // never shown
    QPushButton* opslaan_button = nullptr;             // never shown
    QPushButton* help_button = nullptr;                // never shown
    QLabel* Label9 = nullptr;                          // shown while there are no extra bookmarks
    // Tender-result tab.
    QPushButton* toevoegen_button = nullptr;
    QPushButton* wijzigen_button = nullptr;
    QPushButton* verwijderen_button = nullptr;
    QPushButton* afdrukken_button = nullptr;
    QPushButton* afdrukinstellingen_button = nullptr;
    QPushButton* versturen_button = nullptr;
    QWidget* verzendpanel = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    // Staff tab.
    QToolButton* ink_zoeken_button = nullptr; // Tag 1
    QToolButton* SpeedButton1 = nullptr;      // Tag 2
    QToolButton* SpeedButton4 = nullptr;      // Tag 3
    QToolButton* SpeedButton5 = nullptr;      // Tag 4
    QComboBox* personeel_zoekcombo = nullptr; // names found by the last staff search
    int personeel_zoekcombo_tag = 0;          // the group searched (1-4)
    AdvStringGrid* personeelsgrid = nullptr;  // name, mobile, e-mail of the staff found

    // --- activation and commands -----------------------------------------------------------
    void FormActivate();
    void Schermsluiten1Click();
    void Aannemerskoppelen2Click();
    void Projectgegevens2Click();
    void Help2Click();

    // Building types from the building-types database; the standard one is selected.
    void bouwtypebox_vullen(const QString& bouwtypesbestand);
    // The known places from the central server; an unreachable server leaves the list empty.
    void lees_plaatsen_in();

    // Place lookup on the general tab.
    void Edit23Change();
    void invoeren_locatie_buttonClick();
    void BitBtn1Click();
    // Empties a place that was typed but not taken from the list, when the list shows.
    void plaatslijst_sluiten();

    // --- reading the open project ----------------------------------------------------------
    // The project record, the extra bookmarks and the staff row.
    void projectinformatie_inlezen(LocalDatabase& db);
    // The tender result, with names and places from the address book of the projects
    // register (read through a connection of its own; db is not touched).
    void uitslag_inlezen(LocalDatabase& db, const QString& projectenregister);
    // The three fixed dates and the further planning dates with their notes.
    void planningsdata_inlezen(LocalDatabase& db);
    // Puts the screen back in its empty state (no project open).
    void leegmaken();

    // --- saving the open project -----------------------------------------------------------
    // Each writes in one transaction (a savepoint when the caller holds one): all of it or
    // nothing. False with a Dutch reason in *fout. Texts go in quote-escaped (tekst::schone),
    // every value bound.
    //
    // The project's rows of the projects register, keyed by projectcode: projecten, uitslag
    // and planningdetails, each replaced.
    bool gegevens_naar_projectenbestand(LocalDatabase& projectenregister, QString* fout = nullptr);
    // The project record (the single projectinfo row; added when the table has none) and the
    // staff row (added when missing, else changed).
    bool projectinformatie_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // The tender result: the table uitslag rewritten from the grid's rows 1 to the last.
    bool uitslag_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // The planning dates: the table planningsdetails rewritten, the three fixed dates first,
    // notes as RTF.
    bool planningsdata_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // A date in the stored form "dd-mm-yyyy".
    static QString datumstring(const QDate& datum);

    // --- creating a new project ------------------------------------------------------------
    // Puts the screen in new-project mode (Tag 0): its next activation fills the defaults of
    // a new project, once; later activations (after a dialog opened from the screen closes)
    // keep what the user typed.
    void nieuwProjectModus();
    // The defaults of a new project: account, retention period, base folder, estimator and
    // initials, extra bookmarks, the three fixed dates today, building types.
    void nieuw_project_aanmaken();
    // "project opslaan" ("Opslaan" of the menu and the tool button). New-project mode: checks
    // the input, creates the project, saves it through the save road and closes with OK.
    // Open-project mode: checks the input, saves and closes with OK. A failed step keeps the
    // screen open.
    void ToolButton1Click();
    // Creates the project: folder, project database, registration on the central server,
    // first record, mail templates and question database. True when the project exists.
    bool opslaan_buttonClick();
    // Checks before creating or saving; each shows its message and returns false to stop.
    bool controle();              // account, name, known place, dates in order
    bool get_registratiecode();   // finds oacode on the central server by Edit1 and Edit2
    bool controle_op_bestaand();  // asks before an existing project folder is replaced
    bool foutcontrole_kort();     // name present
    bool foutcontrole_volledig(); // name, dates not in the past and in order, existing folder
    // projectdir and projectbestand of the project named in Edit11 and Edit12.
    void projectpaden_berekenen();
    // Makes projectdir with its subfolders; false (after the warning) when it cannot be made.
    bool maak_directory();
    // Registers the project on the central server for contractor oacode under the name in
    // Edit12 with the retention days of ComboBox1; code receives the number the server gave
    // the new row. False with a Dutch reason in *fout. Also gives a saved-as copy its number.
    bool project_registreren(QString& code, QString* fout = nullptr);
    // The first projectinfo row of a new project database.
    bool projectinformatie_nieuw_project_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // Copies every mail template of the profile ([emails]) into projectdir/onderleggers.
    void onderleggers_kopieren();
    // Today as the central server stores dates here: year-month-day without leading zeros.
    static QString serverdate();

    // --- planning dates --------------------------------------------------------------------
    // Adds the controls of a further planning-date row at the end; returns its index.
    int planningsitem_aanmaken();
    int planningsitem_aantal() const { return int(labellist.size()); }
    QString planningsitem_omschrijving(int i) const;
    QDate planningsitem_datum(int i) const;
    QTextEdit* planningsitem_notitie(int i) const;
    QDate binnenkomstdatum() const;
    QDate aanbestedingsdatum() const;
    void Button7Click(); // "datum toevoegen"
    void offertes_verwerken();
    void aanbesteding_verwerken();
    void overig_verwerken(int i);
    void planningsitem_verwijderen(int i);
    // A stored note (RTF, or plain text of older projects) into a note control, and back.
    static void notitie_laden(QTextEdit* notitie, const QString& opgeslagen);
    static QString notitie_rtf(const QTextEdit* notitie);

    // --- extra bookmarks, tender result and staff tabs -------------------------------------
    void extragrid_inlezen();
    void laagste_inschrijver_bladwijzer_invoeren();
    void uitslaggrid_initieren();
    void verwijderen_buttonClick();
    void personeel_zoeken(int tag);
    void personeel_zoekcomboClick(int index);

    // --- participants and bidders ----------------------------------------------------------
    // The participant dialog for role 0 client, 1 architect, 2 structural engineer; on OK the
    // role's name and id take the dialog's.
    void deelnemer_kiezen(int rol);
    // The bidder dialog: "toevoegen" adds bidders, "wijzigen" changes the selected one.
    void toevoegen_buttonClick();
    void wijzigen_buttonClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void maak_venster();
    void maak_algemeen();
    void maak_planning(QWidget* ouder);
    void maak_extra();
    void maak_uitslag();
    void maak_personeel();
    void maak_verborgen();
    void afschrijvingsemail_invoeren();
    void uitslag_rij1_hoogte();
    void extra_tonen();
    void extragrid_kolommen();
    QList<QWidget*> navigatievolgorde() const;
    QList<QLineEdit*> personeelsvelden() const;
    bool navigeren(QWidget* veld, int toets);
    void planningsitems_plaatsen();
    bool notitie_bewerken(const QString& omschrijving, QDateEdit* datum, QTextEdit* notitie);
    void plaats_overnemen();

    QList<QToolButton*> personeelknoppen;
    // Where a click closes the place list.
    QList<QObject*> klikvlakken;
    // Set by nieuwProjectModus: the next activation fills the defaults of a new project.
    bool standaardwaarden_invullen = false;
};

extern Tf_projectinfo* f_projectinfo;
