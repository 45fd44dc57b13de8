#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// Makes a new profile folder in a chosen base folder (with data, onderleggers and projecten)
// and copies the chosen settings and data files of the standard profile into it. On OK
// `profielmap` names the new folder; taking the profile into use is the opener's work, so a
// refusal, a failure or a cancel leaves the program on the profile it was on.
class Tf_standaardprofiel_aanmaken : public QDialog {
    Q_OBJECT
public:
    explicit Tf_standaardprofiel_aanmaken(QWidget* parent = nullptr);
    ~Tf_standaardprofiel_aanmaken() override;

    QString profielmap;

    QLineEdit* Edit1 = nullptr; // profile name
    QLineEdit* Edit2 = nullptr; // base folder
    QToolButton* basismap_bepalen_button = nullptr;
    QCheckBox* CheckBox4 = nullptr;  // adressenbestand
    QCheckBox* CheckBox5 = nullptr;  // communicatieinstellingen
    QCheckBox* CheckBox6 = nullptr;  // email onderleggers
    QCheckBox* checkbox7 = nullptr;  // bladwijzers
    QCheckBox* CheckBox8 = nullptr;  // tekstinstellingen
    QCheckBox* CheckBox9 = nullptr;  // aktiviteitenbestand
    QCheckBox* CheckBox10 = nullptr; // stabukodesbestand
    QCheckBox* CheckBox11 = nullptr; // postcodegebieden bestand
    QCheckBox* CheckBox12 = nullptr; // profielen
    QPushButton* Button1 = nullptr;  // Aanmaken
    QPushButton* Button2 = nullptr;  // Annuleren

    void basismap_bepalen_buttonClick();
    void Button1Click();
    void Button2Click();

    // The profile folder the copies come from: [Lokaal] profielmap of the personal profile
    // file, or the standard profile folder beside the program when that names no folder.
    static QString bronmap();

private:
    bool kopieer_instellingen(const QString& bron, const QString& nieuw);
};

extern Tf_standaardprofiel_aanmaken* f_standaardprofiel_aanmaken;
