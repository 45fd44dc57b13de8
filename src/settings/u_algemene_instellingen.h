#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

#include "algemene_instellingen_deel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;
class ProfileFile;
class RadioGroup;
struct Datuminstelling;

// The general settings of the current profile: company data, mail font, the date format of
// documents, Word margins, activity tab dividers, the Morvane and Pellasto accounts, and the
// data-folder files. It reads the general profile file (f_s->algemene_instellingen) when it is
// first shown (or when FormActivate is called on a hidden instance) and writes every section
// it owns at a save, so a save also writes the default of every missing entry.
//
// Three tabs get their content from other modules (see AlgemeneInstellingenDeel): the
// mail-template list, the bookmarks and the holiday calendar. Their makers are set once with
// setDeelMaker; the screen then loads and saves them in its own order.
class Tf_algemene_instellingen : public QDialog {
    Q_OBJECT
public:
    enum class Tabblad { StandaardEmails, Bladwijzers, Planningen };
    using DeelMaker = std::function<std::unique_ptr<AlgemeneInstellingenDeel>(
        Tf_algemene_instellingen& scherm, QWidget* pagina)>;
    // Every screen made from now on gets this part on the tab's page; an empty maker removes it.
    static void setDeelMaker(Tabblad tabblad, DeelMaker maker);

    explicit Tf_algemene_instellingen(QWidget* parent = nullptr);
    ~Tf_algemene_instellingen() override;

    // Non-zero: the save skips the input checks (the hidden use at first activation).
    int Tag = 0;

    // Loads the fonts and every section into the controls, fills the data-file paths and
    // greys the missing data files.
    void FormActivate();
    // Save ("opslaan"): writes every section and closes with OK. False when a check refused
    // the save or the file could not be written; the screen then stays open.
    bool Button1Click();
    // Close ("scherm sluiten"): closes with Cancel; nothing is written.
    void Button2Click();
    // "standaard teksten": the standard connecting words.
    void Button15Click();

    // Data-folder creators. Each asks before it replaces an existing file; true when the file
    // was made, false after No or after a failure (reported to the user).
    bool SpeedButton24Click();                // projects register
    bool SpeedButton13Click();                // standard questions
    bool SpeedButton71Click();                // building types
    bool SpeedButton23Click();                // price file
    bool personeelsbestand_nieuw_knopClick(); // staff database
    bool SpeedButton18Click();                // auto-headings file
    // Open buttons.
    void SpeedButton19Click();                 // building types
    void personeelsbestand_openen_knopClick(); // staff database

    QWidget* pagina(Tabblad tabblad) const;
    AlgemeneInstellingenDeel* deel(Tabblad tabblad) const;

    // --- controls ------------------------------------------------------------------------
    QTabWidget* PageControl1 = nullptr;
    QToolButton* ToolButton1 = nullptr; // opslaan
    QToolButton* ToolButton2 = nullptr; // scherm sluiten

    // "bedrijfsgegevens": adres, postcode, plaats, telefoon, email, kvk
    QLineEdit* Editbe2 = nullptr;
    QLineEdit* Editbe3 = nullptr;
    QLineEdit* Editbe4 = nullptr;
    QLineEdit* Editbe5 = nullptr;
    QLineEdit* Editbe6 = nullptr;
    QLineEdit* Editbe7 = nullptr;
    // "bijlagenselectiescherm", "documentenbeheerscherm"
    RadioGroup* RadioGroupb1 = nullptr;
    RadioGroup* RadioGroupd1 = nullptr;
    // "tekstinstellingen": drawing-list wording, connecting words
    QLineEdit* Edite1 = nullptr;
    QLineEdit* Edite2 = nullptr;
    QLineEdit* Edite3 = nullptr;
    QLineEdit* Edite4 = nullptr;
    QAbstractButton* Button15 = nullptr;
    // "dataopslag"
    QAbstractButton* SpeedButton24 = nullptr;
    QAbstractButton* SpeedButton13 = nullptr;
    QAbstractButton* SpeedButton71 = nullptr;
    QAbstractButton* SpeedButton23 = nullptr;
    QAbstractButton* personeelsbestand_nieuw_knop = nullptr;
    QAbstractButton* personeelsbestand_openen_knop = nullptr;
    // "diversen"
    QLineEdit* bedrijfsnaam = nullptr;
    QComboBox* FontName = nullptr; // mail font
    QSpinBox* UpDown1 = nullptr;   // mail font size, shown in fsize
    QLineEdit* fsize = nullptr;
    QLineEdit* editd7 = nullptr; // auto-headings file
    QAbstractButton* SpeedButton18 = nullptr;
    QLineEdit* vragenbestand_pad = nullptr;
    QLineEdit* bouwtypes_pad = nullptr;
    QAbstractButton* SpeedButton19 = nullptr;
    QComboBox* cdag = nullptr;
    QComboBox* cmaand = nullptr;
    QComboBox* cjaar = nullptr;
    QLineEdit* scheiding = nullptr;
    QLineEdit* resultaat = nullptr;
    QLineEdit* Edit5 = nullptr; // Word left margin
    QLineEdit* Edit7 = nullptr; // Word right margin
    RadioGroup* RadioGroup8 = nullptr;
    // "aktiviteits tabbladen"
    QSpinBox* SpinEdit2 = nullptr; // fold line
    QComboBox* fontname1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // font size
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    RadioGroup* RadioGroup4 = nullptr;
    // "account instellingen"
    QLineEdit* morvane_email_edit = nullptr;
    QLineEdit* morvane_wachtwoord_edit = nullptr;
    QLineEdit* pellasto_email_edit = nullptr;
    QLineEdit* pellasto_wachtwoord_edit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One file of the data folder as the screen shows it: its label, path field and open
    // button (either may be missing), greyed while the file does not exist.
    struct Bestandsregel {
        QString pad;
        QLabel* label = nullptr;
        QWidget* veld = nullptr;
        QWidget* open = nullptr;
    };

    void maakTabbladen();
    QWidget* maakBedrijfsgegevens();
    QWidget* maakBijlagenselectie();
    QWidget* maakDocumentenbeheer();
    QWidget* maakTekstinstellingen();
    QWidget* maakDataopslag();
    QWidget* maakDiversen();
    QWidget* maakAktiviteitstabbladen();
    QWidget* maakAccountinstellingen();
    QLabel* bestandslabel(const QString& tekst, const QString& naam, QWidget* ouder);

    void lettertypenInlezen();
    void emailfontTonen();
    void datumvoorbeeldTonen();
    Datuminstelling datuminstelling() const;
    void bestandsregelsVullen();
    // Shows the rows of the file at pad as present or missing; with alleenAanwezig a missing
    // file leaves its rows as they are.
    void bestandsregelsVerversen(const QString& pad, bool alleenAanwezig);

    void ladenUit(ProfileFile& ini);
    bool opslaanIn(ProfileFile& ini);
    bool databaseAanmaken(int soort, const QString& vraag, const QString& naam);

    QList<Bestandsregel> bestandsregels;
    std::unique_ptr<AlgemeneInstellingenDeel> delen[3];
    QWidget* paginas[3] = {nullptr, nullptr, nullptr};
    bool geladen = false;
};

extern Tf_algemene_instellingen* f_algemene_instellingen;
