#pragma once

#include "adresinvoer.h"

// The participant dialog of the project information screen: chooses, enters or corrects the
// client, architect or structural engineer of the project in the address book of the projects
// register, for the profession the caller sets in beroep. The caller sets id to the project's
// participant of that role and, on OK, takes the name box and id back.
class Tf_deelnemers : public AdresInvoer {
    Q_OBJECT
public:
    explicit Tf_deelnemers(QWidget* parent = nullptr);
    ~Tf_deelnemers() override;

    // beroep is "opdrachtgever", "architect" or "constructeur"; id holds the participant
    // edited, empty for a new one.

    // Points the shared connection at the projects register, fills the name list and shows
    // the participant of id.
    void FormActivate() override;
    void ComboBox1Select(int index);
    void leegmaken_textbuttonClick();
    // Saves and closes with OK; stays open with the reason when nothing could be saved.
    void invoeren_textbuttonClick();
    bool bestaande_aanpassen();
    bool nieuwe_invoeren();

private:
    void velden_vullen(const QString& id);
};

extern Tf_deelnemers* f_deelnemers;
