#pragma once

#include <QWidget>

#include "algemene_instellingen_deel.h"

class AdvStringGrid;
class GridModel;
class ProfileFile;
class QLineEdit;
class QPushButton;
class QToolButton;

// The tab "planningen" of the general settings: the public holidays of the shown year and
// the company's free periods listed under that year, kept in the section "vakantiedagen" of
// the general profile file. The hidden grid `vakantiedagen` holds the periods of all years
// (name, start, end, year; dates in the locale's short format) while the screen is open.
class Ttab_planningen : public QWidget, public AlgemeneInstellingenDeel {
    Q_OBJECT
public:
    explicit Ttab_planningen(QWidget* parent = nullptr);
    ~Ttab_planningen() override;

    QLineEdit* Edit4 = nullptr; // the shown year, read-only
    QWidget* UpDown2 = nullptr;
    QToolButton* omhoog = nullptr;
    QToolButton* omlaag = nullptr;
    AdvStringGrid* alg_dagen = nullptr;
    AdvStringGrid* bedr_dagen = nullptr;
    GridModel* vakantiedagen = nullptr;
    QPushButton* toevoegen_button = nullptr;
    QPushButton* wijzigen_button = nullptr;
    QPushButton* verwijderen_button = nullptr;
    QPushButton* carnaval_button = nullptr;

    // Reads the periods of every year from the profile file and shows the year of the year
    // field; once the whole screen has loaded, the current year is shown.
    void laden(ProfileFile& profiel) override;
    void geladen() override;
    // Stores the shown year back and rewrites the section; false when the file could not be
    // written.
    bool opslaan(ProfileFile& profiel) override;

    // The year of the year field; a text that is no number counts as 2016.
    int jaar() const;
    void jaar_tonen(int jaar);
    void algemene_feestdagen_inlezen();
    void vakantiedagen_inlezen();
    void vakantiedagen_opslaan();
    // The year arrows: the shown periods are stored back before the year changes.
    void UpDown2Click(bool omhoog);

    void ToevoegenClick();
    void WijzigenClick();
    void VerwijderenClick();
    void CarnavalClick();

    // True while the periods grid shows no period (its single data row is then hidden).
    bool geen_perioden() const;

private:
    void periode_invoeren(int mode, const QString& naam, const QString& start, const QString& eind);
};
