#pragma once

#include <QDialog>

class AdvStringGrid;
class QAbstractButton;
class QToolButton;

// The list of building types in the data folder's bouwtypes.dba, one of them the default.
// Opened modally from the general settings screen. The list is read when the screen is first
// shown (or when FormActivate is called) through the main window's shared connection, which
// stays on the building-types database.
class Tf_projecttypes : public QDialog {
    Q_OBJECT
public:
    explicit Tf_projecttypes(QWidget* parent = nullptr);
    ~Tf_projecttypes() override;

    void FormActivate();
    // After the empty-row check: a new row at the end, or before the current row.
    void toevoegen_buttonClick();
    void tussenvoegen_buttonClick();
    // Removes the current row (the last data row is only emptied); the default row is refused.
    void verwijderen_buttonClick();
    // Makes row r the default type (a row without a name is refused and none stays default).
    void gridCheckBoxClick(int r);
    // Writes the list in grid order in one transaction and closes with OK. False when an
    // empty row or a database error stopped the save; the stored list is then unchanged.
    bool opslaan_buttonClick();
    void annuleren_buttonClick();

    // Longest name a row accepts (the width of the column).
    static constexpr int maxLengte = 40;

    AdvStringGrid* grid = nullptr;
    QAbstractButton* toevoegen_button = nullptr;
    QAbstractButton* tussenvoegen_button = nullptr;
    QAbstractButton* verwijderen_button = nullptr;
    QToolButton* opslaan_button = nullptr;
    QToolButton* annuleren_button = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool geenLegeRegels();
    QString pad() const;

    bool geladen = false;
    bool muisKlik = false;
};

extern Tf_projecttypes* f_projecttypes;
