#pragma once

#include "adresinvoer.h"

class GridModel;
class QLabel;
class QLineEdit;
class QPushButton;

// The bidder dialog of the tender result: adds a bidder with its bid to the tender-result grid
// of the project information screen (Tag 0, stays open for the next one) or changes the
// selected row (Tag 1, closes after one save). Bidders come from, and are added to, the
// contractors of the address book; the own company is entered under the company name of the
// general settings, without address. After every change the result is sorted and ranked again.
class Tf_aannemer : public AdresInvoer {
    Q_OBJECT
public:
    explicit Tf_aannemer(QWidget* parent = nullptr);
    ~Tf_aannemer() override;

    // beroep is "aannemer"; the name box lists the address book's contractors and id holds the
    // bidder's address-book id.
    int Tag = 0;                       // 0 add a bidder, 1 change the selected row
    GridModel* werkgrid = nullptr;     // the tender result; taken at activation
    QLineEdit* Edit7 = nullptr;        // the name a change writes (shown for address-book bidders)
    QLineEdit* Edit8 = nullptr;        // inschrijfbedrag, at most 16 characters
    QLineEdit* bedrijfsnaam = nullptr; // hidden: the own company's name while it is entered
    QPushButton* eigen_bedrijf_button = nullptr;

    void FormActivate() override;
    void ComboBox1Select(int index);
    void eigen_bedrijf_buttonClick();
    // "aannemer invoeren": checks the fields, writes the address book and adds or changes the
    // grid row.
    void invoeren_menubuttonClick();
    void leegmaken_menubuttonClick();
    // True when no contractor in the address book has this name and the place of Edit3.
    bool naamcontrole(const QString& naam);
    // True when the grid already holds the own company's row.
    bool bedrijfsnaam_al_ingevoerd() const;
    void uitslag_doorrekenen();

private:
    void aannemer_nieuw_invoeren(double bedrag);
    void aannemer_aanpassen(double bedrag);
    bool aannemer_aanpassen_in_tabel();
    bool aannemer_invoeren_in_tabel();
    void rij_vullen(int r, const QString& naam, double bedrag);
    bool dubbel(int uitgezonderd) const;
    void adresvelden_aan(bool aan);
    bool adres_lezen(const QString& sleutel, bool* gevonden);
    void fout(const QString& tekst);

    QList<QLabel*> m_labels; // "adres" to "contactpersoon"
};

extern Tf_aannemer* f_aannemer;
