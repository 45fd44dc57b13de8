#pragma once

#include <QDialog>

#include "common/gedeelde_verbinding.h"

class QComboBox;
class QLineEdit;
class QToolBar;

// The participant dialog of the project information screen: chooses, enters or corrects the
// client, architect or structural engineer of the project in the address book of the projects
// register, for the profession the caller sets in beroep. The caller sets id to the project's
// participant of that role and, on OK, takes the name box and id back.
class Tf_deelnemers : public QDialog {
    Q_OBJECT
public:
    explicit Tf_deelnemers(QWidget* parent = nullptr);
    ~Tf_deelnemers() override;

    QString beroep;                 // "opdrachtgever", "architect" or "constructeur"
    QComboBox* ComboBox1 = nullptr; // naam; its list holds the stored names of the profession
    QComboBox* ComboBox2 = nullptr; // hidden: the ids, entry i belonging to entry i above
    QLineEdit* Edit1 = nullptr;     // adres
    QLineEdit* Edit2 = nullptr;     // postcode
    QLineEdit* Edit3 = nullptr;     // plaats
    QLineEdit* Edit4 = nullptr;     // telefoon
    QLineEdit* Edit5 = nullptr;     // email
    QLineEdit* Edit6 = nullptr;     // contactpersoon
    QLineEdit* id = nullptr;        // hidden: the participant edited; empty for a new one
    QToolBar* ToolBar1 = nullptr;

    // Points the shared connection at the projects register, fills the name list and shows
    // the participant of id.
    void FormActivate();
    void ComboBox1Select(int index);
    void leegmaken_textbuttonClick();
    // Saves and closes with OK; stays open with the reason when nothing could be saved.
    void invoeren_textbuttonClick();
    bool bestaande_aanpassen();
    bool nieuwe_invoeren();
    // Points the shared connection back at the open project's database.
    void FormCloseQuery();

    void done(int resultaat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void velden_vullen(const QString& id);
    QList<QLineEdit*> velden() const;

    GedeeldeVerbinding m_verbinding;
    bool m_gesloten = false;
};

extern Tf_deelnemers* f_deelnemers;
