#pragma once

#include "common/recordbrowser.h"

class QComboBox;
class QLineEdit;

// "deelnemers aan het bouwproces": the address book of the participants in the building
// process (clients, architects, structural engineers, contractors), table "adressen" of the
// projects register. One profession at a time; the entry fields are also the search criteria
// and offer the values already stored for the profession. Typing a name into an empty screen
// searches with every keystroke.
class Tf_bouwers : public RecordBrowser {
    Q_OBJECT
public:
    explicit Tf_bouwers(QWidget* parent = nullptr);
    ~Tf_bouwers() override;

    QComboBox* ComboBox1 = nullptr; // profession as listed: "aannemers", "architecten", ...
    QComboBox* ComboBox9 = nullptr; // hidden: the stored profession of the same entry
    QComboBox* ComboBox2 = nullptr; // naam
    QComboBox* ComboBox3 = nullptr; // adres
    QComboBox* ComboBox4 = nullptr; // postcode
    QComboBox* ComboBox5 = nullptr; // plaats
    QComboBox* ComboBox6 = nullptr; // telefoon
    QComboBox* ComboBox7 = nullptr; // email
    QComboBox* ComboBox8 = nullptr; // contactpersoon
    QLineEdit* Edit1 = nullptr;     // hidden: id of the row a save changes

    // The stored profession of the chosen entry ("aannemer", ...).
    QString beroep() const;

    void FormActivate();
    // Another profession: the fields are emptied and their lists refilled.
    void ComboBox1Change();
    // The name field changed by typing or picking.
    void ComboBox2Change();
    // Fills the drop-down lists with the distinct values stored for the profession.
    void vul_comboboxen();
    // True when no participant of the profession has the typed name and place.
    bool naamcontrole();
    void record_aanmaken();
    void upgrade_record();

    void vul_editvelden() override;
    void maak_velden_leeg() override;
    void toevoegen_wijzigen_buttonClick() override;
    void velden_leegmaken_buttonClick() override;

protected:
    Zoekterm vaste_voorwaarde() const override;
    QString melding_geen_records() const override;
    QString melding_geen_treffers() const override;
    QString verwijdervraag() const override;
    void overzicht_gewisseld(bool zichtbaar) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<QComboBox*> invoervelden() const;
    void tekst_zetten(QComboBox* veld, const QString& tekst);
};

extern Tf_bouwers* f_bouwers;
