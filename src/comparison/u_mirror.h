#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class AdvStringGrid;
class GridModel;
class LocalDatabase;
class QComboBox;
class QFrame;
class QLineEdit;
class QStackedWidget;

// The quote comparison: one activity grid per activity of the project, its lines in rows
// from 11 and, from column 14, one band of five columns per quote.
// It lives for the whole run of the program.
class Tf_mirror : public QMainWindow {
    Q_OBJECT
public:
    // An activity grid's shape: 19 columns of which 14 fixed, 11 fixed rows; the first quote
    // band stands at column 14.
    static constexpr int kolommen = 19;
    static constexpr int vaste_kolommen = 14;
    static constexpr int vaste_rijen = 11;
    static constexpr int eerste_bandkolom = 14;

    explicit Tf_mirror(QWidget* parent = nullptr);
    ~Tf_mirror() override;

    // Every activity grid, in creation order; a grid is found by its activity in cell (1,1).
    QList<AdvStringGrid*> mirrorlist;
    // The activity grid shown now (none when no activity is chosen).
    AdvStringGrid* werkgrid = nullptr;
    bool begpanel_geopend = false;

    // The line editor over the grid, the activity's date, calculator and code.
    QLineEdit* Edit = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    // Activity names (shown), codes and identifiers: item i of the three is one activity.
    QComboBox* onderdeelcombo = nullptr;
    QComboBox* kodecombo = nullptr;
    QComboBox* aktkodecombo = nullptr;
    // The budget panel and its grid.
    QFrame* begpanel = nullptr;
    AdvStringGrid* StringGrid1 = nullptr;

    // Makes an activity grid with its layout and appends it to mirrorlist: (1,1) to (1,4)
    // := the first four arguments, (1,5) := today in the short date form (the fifth argument
    // is not used), every row numbered in column 0.
    AdvStringGrid* maak_grid(const QString& kode, const QString& kodering, const QString& naam,
                             const QString& datum, const QString& calculator);

    // Reads the stored comparisons of the project database (table mirror) into new activity
    // grids and restores their display. A stored line that cannot be read is reported in
    // meldingen and the rest is read. False when the table cannot be read or a line was left
    // out.
    bool mirrorscherm_inlezen(LocalDatabase& db, QStringList& meldingen);
    // Reads the quote memos (table memos) into row 6 of their bands with their images.
    // False when the table cannot be read.
    bool memos_inlezen(LocalDatabase& db);

    // Rewrites table mirror with one row per activity grid in list order (the header cells
    // (1,1) to (1,5) and the grid as grid memo text without the quote memos, which table memos
    // keeps), in one transaction: on failure nothing is changed and *fout holds the reason.
    bool mirrorscherm_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // Closing a project: every activity grid removed, the activity lists, fields and line
    // editor emptied, the budget panel hidden.
    void leegmaken();
    // The archive of the tender results: replaces the open project's rows of table archief in
    // the projects register (<profielmap>/data/projectenbestand.dba) by one row per quote of
    // every activity grid, and per subcontractor of the document screen that declined or did
    // not answer, in one transaction on a connection of its own. False with the reason in *fout
    // when the register cannot be written (nothing is then changed). Without a register, or for
    // a project without project code, nothing is archived.
    bool Alleoffertevergelijkingen1Click(QString* fout = nullptr);

    // Band widths by the kind in row 2, the band names merged over their five columns, the
    // band images and the merged subtotal rows.
    static void weergave_herstellen(GridModel& g);
    // The memo image of the band whose first column is i, in cell (i+2,10): memo of a
    // blocked quote, memo, blocked, or none.
    static void memo_afbeelding(GridModel& g, int i);

    // Fills the activity lists from the first tab grid of the attachments screen and shows
    // the grid of the chosen activity.
    void onderdeellijsten_vullen();
    void onderdeel_gekozen(int index);

protected:
    bool event(QEvent* event) override;

private:
    // Whole rows of the given height that fit in the grid's place on the screen.
    int rijen_op_scherm(int rijhoogte) const;

    QStackedWidget* gridvlak = nullptr;
};

extern Tf_mirror* f_mirror;
