#pragma once

#include <QDialog>

#include "common/gedeelde_verbinding.h"

class GridModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

// The bidder dialog of the tender result: adds a bidder with its bid to the tender-result grid
// of the project information screen (Tag 0, stays open for the next one) or changes the
// selected row (Tag 1, closes after one save). Bidders come from, and are added to, the
// contractors of the address book; the own company is entered under the company name of the
// general settings, without address. After every change the result is sorted and ranked again.
class Tf_aannemer : public QDialog {
    Q_OBJECT
public:
    explicit Tf_aannemer(QWidget* parent = nullptr);
    ~Tf_aannemer() override;

    int Tag = 0;                       // 0 add a bidder, 1 change the selected row
    QString beroep;                    // profession of the address-book rows: "aannemer"
    GridModel* werkgrid = nullptr;     // the tender result; taken at activation
    QComboBox* ComboBox1 = nullptr;    // name box; its list holds the address book's contractors
    QComboBox* ComboBox2 = nullptr;    // hidden: their ids, in the same order
    QLineEdit* Edit1 = nullptr;        // adres
    QLineEdit* Edit2 = nullptr;        // postcode
    QLineEdit* Edit3 = nullptr;        // plaats
    QLineEdit* Edit4 = nullptr;        // telefoon
    QLineEdit* Edit5 = nullptr;        // email
    QLineEdit* Edit6 = nullptr;        // contactpersoon
    QLineEdit* Edit7 = nullptr;        // the name a change writes (shown for address-book bidders)
    QLineEdit* Edit8 = nullptr;        // inschrijfbedrag, at most 16 characters
    QLineEdit* id = nullptr;           // hidden: the bidder's address-book id
    QLineEdit* bedrijfsnaam = nullptr; // hidden: the own company's name while it is entered
    QPushButton* eigen_bedrijf_button = nullptr;
    QToolBar* ToolBar1 = nullptr;

    void FormActivate();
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
    // Points the shared connection back at the open project's database.
    void FormCloseQuery();

    void done(int resultaat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void aannemer_nieuw_invoeren(double bedrag);
    void aannemer_aanpassen(double bedrag);
    bool aannemer_aanpassen_in_tabel();
    bool aannemer_invoeren_in_tabel();
    void rij_vullen(int r, const QString& naam, double bedrag);
    bool dubbel(int uitgezonderd) const;
    void adresvelden_aan(bool aan);
    bool adres_lezen(const QString& sleutel, bool* gevonden);
    QList<QLineEdit*> adresvelden() const;
    void fout(const QString& tekst);

    QList<QLabel*> m_labels; // "adres" to "contactpersoon"
    GedeeldeVerbinding m_verbinding;
    bool m_gesloten = false;
};

extern Tf_aannemer* f_aannemer;
