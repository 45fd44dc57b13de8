#pragma once

#include <QDialog>
#include <QHash>

#include "lettertype.h"

class AdvStringGrid;
class ProfileFile;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RadioGroup;

// The personal settings of this workstation, kept in the personal profile file beside the
// program: user, recent-list length, profile folder, retention period, menu height, the texts
// of the personal bookmarks, the calculation planning's time bar, how e-mails are sent and
// the POP3 account, and (on hidden tabs) attachment columns, document-screen warnings and the
// colour and font scheme. Nothing is written before "Opslaan" passes its checks.
//
// The opener keeps profielmapVeld() from before showing the screen; after OK it hands a
// changed folder to Tf_s::profielmap_gewijzigd.
class Tf_persoonlijke_instellingen : public QDialog {
    Q_OBJECT
public:
    explicit Tf_persoonlijke_instellingen(QWidget* parent = nullptr);
    ~Tf_persoonlijke_instellingen() override;

    // The profile-folder field (EditA3) as it stands.
    QString profielmapVeld() const;

    bool starten = false;
    bool menu_instelling = false;
    QString temp_algemene_instellingen;
    QString oude_algemene_instellingen;
    QString tempprofielmap;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // algemeen
    QWidget* TabSheet3 = nullptr; // bijlagenselectiescherm (hidden)
    QWidget* TabSheet4 = nullptr; // documentenbeheerscherm (hidden)
    QWidget* TabSheet2 = nullptr; // persoonlijke bladwijzers
    QWidget* TabSheet5 = nullptr; // calculatieplanning
    QWidget* TabSheet6 = nullptr; // e-mail account (uitgaand)
    QWidget* TabSheet7 = nullptr; // e-mail account (binnenkomend)
    QWidget* TabSheet8 = nullptr; // kleur- en fontschema's (hidden)

    QAction* Opslaan1 = nullptr;
    QAction* Schermsluiten1 = nullptr;
    QAction* Help2 = nullptr;
    QToolButton* opslaan_button = nullptr;
    QToolButton* sluiten_button = nullptr;

    // algemeen
    QLineEdit* EditA1 = nullptr;
    QLineEdit* EditA2 = nullptr;
    QSpinBox* SpinEditA1 = nullptr;
    QLineEdit* EditA3 = nullptr;
    QToolButton* algemene_instellingenbestandzoeken = nullptr;
    QToolButton* algemene_instellingen_nieuw = nullptr;
    QComboBox* ComboBox1 = nullptr;
    RadioGroup* RadioGroup4 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // automatic save interval: present, never used
    QLabel* Label_interval = nullptr;

    // bijlagenselectiescherm
    QRadioButton* RadioButtonb1 = nullptr;
    QRadioButton* RadioButtonb2 = nullptr;
    QSpinBox* SpinEditb1 = nullptr;
    QLabel* Labelb1 = nullptr;
    QLabel* Labelb2 = nullptr;

    // documentenbeheerscherm
    QCheckBox* CheckBoxd1 = nullptr;
    QCheckBox* CheckBoxd2 = nullptr;

    // persoonlijke bladwijzers
    AdvStringGrid* persoonlijk = nullptr;

    // calculatieplanning
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;

    // e-mail account (uitgaand)
    QRadioButton* RadioButtonc1 = nullptr;
    QRadioButton* RadioButtonc2 = nullptr;
    QRadioButton* RadioButtonc3 = nullptr;
    QLineEdit* Editc1 = nullptr; // smtp server
    QLineEdit* Edit1 = nullptr;  // Gmail user name
    QLineEdit* Edit2 = nullptr;  // Gmail password
    QToolButton* SpeedButton24 = nullptr;
    QLineEdit* Editc2 = nullptr; // return address

    // e-mail account (binnenkomend)
    QLineEdit* POPServer = nullptr;
    QLineEdit* POPPort = nullptr;
    QLineEdit* Account = nullptr;
    QLineEdit* Password = nullptr;

    // kleur- en fontschema's: twelve samples with a colour and a font button each.
    QList<QLineEdit*> voorbeelden;    // edit1e, Edit2e ... Edit12e
    QList<QPushButton*> kleurknoppen; // BitBtn1a ...
    QList<QPushButton*> fontknoppen;  // BitBtn1b ...

    // The font of a sample as it is stored (name, size, character set, colour, style).
    Lettertype lettertype(QLineEdit* voorbeeld) const;
    void zetLettertype(QLineEdit* voorbeeld, const Lettertype& l);
    QColor achtergrond(QLineEdit* voorbeeld) const;
    void zetAchtergrond(QLineEdit* voorbeeld, const QColor& kleur);

    void opslaanClick();
    void SchermsluitenClick();
    void algemene_instellingenbestandzoekenClick();
    void algemene_instellingen_nieuwClick();
    void SpeedButton24Click();
    void kleurknopClick(QPushButton* knop);
    void fontknopClick(QPushButton* knop);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* maak_algemeen();
    QWidget* maak_bijlagenselectiescherm();
    QWidget* maak_documentenbeheerscherm();
    QWidget* maak_bladwijzers();
    QWidget* maak_calculatieplanning();
    QWidget* maak_email_uitgaand();
    QWidget* maak_email_binnenkomend();
    QWidget* maak_kleuren_en_fonts();

    void tab_algemeen_inlezen(const ProfileFile& p);
    void tab_bijlagenselectiescherm_inlezen(const ProfileFile& p);
    void tab_documentenbeheerscherm_inlezen(const ProfileFile& p);
    void tab_persoonlijke_bladwijzers_inlezen(const ProfileFile& p);
    void tab_calculatieplanning_inlezen(const ProfileFile& p);
    void tab_emailinstellingen_inlezen(const ProfileFile& p);
    void tab_kleuren_en_fonts_inlezen(const ProfileFile& p);

    bool algemeen_opslaan(ProfileFile& p);
    bool bijlagenselectiescherm_opslaan(ProfileFile& p);
    bool documentenbeheerscherm_opslaan(ProfileFile& p);
    bool persoonlijke_bladwijzers_opslaan(ProfileFile& p);
    bool tab_calculatieplanning_opslaan(ProfileFile& p);
    bool tab_email_opslaan(ProfileFile& p);
    bool tab_kleuren_en_fonts_opslaan(ProfileFile& p);
    bool wijzig_algemene_instellingen();

    void profielmap_kleuren();
    bool controle_mislukt(QLineEdit* veld, const QString& melding);

    QHash<QLineEdit*, Lettertype> lettertypen;
};

extern Tf_persoonlijke_instellingen* f_persoonlijke_instellingen;
