#pragma once

#include <QDialog>

class GridModel;
class QAction;
class QDateEdit;
class QLineEdit;
class QToolButton;

// Entry dialog of one company holiday period. The opener sets Tag (0 a new period, 1 the
// carnival proposal, 2 a change of the current row) and the grid of the periods shown, and
// for modes 1 and 2 the three fields. "Invoeren" checks the input and writes it into that
// grid (row 0 is its header); the periods reach the profile file when the settings are saved.
class Tf_vakantiedagen : public QDialog {
    Q_OBJECT
public:
    explicit Tf_vakantiedagen(int mode, GridModel* bedr_dagen, QWidget* parent = nullptr);
    ~Tf_vakantiedagen() override;

    int Tag = 0;
    GridModel* bedr_dagen = nullptr;

    QLineEdit* omschrijving = nullptr;
    QDateEdit* startdatum = nullptr;
    QDateEdit* einddatum = nullptr;
    QToolButton* invoeren_button = nullptr;
    QToolButton* sluiten_button = nullptr;
    QAction* Invoeren1 = nullptr;
    QAction* Schermsluiten1 = nullptr;

    // Checks and stores; closes with OK on success, stays open with a message otherwise.
    void InvoerenClick();
    void SchermsluitenClick();
};

extern Tf_vakantiedagen* f_vakantiedagen;
