#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class AdvStringGrid;
class LocalDatabase;
class QStackedWidget;
class QTabBar;

// The attachments screen: the tender package of the open project, one tab grid per
// attachment tab. Activities are the rows (from row 10), attachments the columns (from
// column 9); an "X" sends the column's attachment to the row's subcontractors.
// It lives for the whole run of the program.
class Tf_bijlagenscherm : public QMainWindow {
    Q_OBJECT
public:
    // A tab grid's shape: 9 fixed columns (0-8), 10 fixed rows (0-9).
    static constexpr int vaste_kolommen = 9;
    static constexpr int vaste_rijen = 10;

    explicit Tf_bijlagenscherm(QWidget* parent = nullptr);
    ~Tf_bijlagenscherm() override;

    // The tab grids in tab order: entry i belongs to tab i of TabSet1.
    QList<AdvStringGrid*> gridlist;
    // The tabs along the bottom; a tab's caption is its tab name, cell (1,3) of its grid.
    QTabBar* TabSet1 = nullptr;

    // Makes a tab grid with its layout, numbering and counters, appends it to gridlist under
    // the name "g" + its position, takes a fresh tab number from the project information
    // screen's uniek_gridnummer, adds a tab with that name and makes it the current tab. A
    // later grid copies the activity rows of the first one.
    AdvStringGrid* grid_aanmaken(const QString& tabnaam);
    // Appends one free attachment column to the grid, numbered from its counter (1,1).
    void voeg_gridkol_toe(AdvStringGrid* g);

    // Reads the stored tabs of the project database (table bijlagenscherm, in the order of
    // volgno) into new tab grids and restores what the stored text does not carry: the
    // images and the attachment column widths. A stored line that cannot be read is reported
    // in meldingen and the rest is read. False when the table cannot be read or a line was
    // left out.
    bool bijlagenscherm_inlezen(LocalDatabase& db, QStringList& meldingen);

    // Before a save: every attachment column of a tab (row 6 filled) must have its linked
    // file's name in row 8, and a tab sent as one file ((4,5) "e") its file in (5,5). The first
    // tab that fails is told in an error box; false means the save must stop.
    bool controle_op_aanwezigheid_bestanden();
    // Copies every newly linked attachment file (source path in row 4 of its column, or (3,5)
    // for a tab sent as one file) into <projectmap>/projectdocumenten/<tab name>/ under its
    // file name, replacing an older copy. Only a copy that succeeded marks the cell "copy"; a
    // failed one keeps its source path, is listed in mislukt and is tried again next time.
    void bestanden_bijlagenscherm_opslaan(const QString& projectmap, QStringList& mislukt);
    // Rewrites table bijlagenscherm with one row per tab in tab order (volgno from 0, the tab
    // name, the tab grid as grid memo text from row 0), in one transaction: on failure nothing
    // is changed and *fout holds the reason.
    bool bijlagenscherm_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // Closing a project: every tab grid and every tab removed.
    void leegmaken();

private:
    void tab_gekozen(int index);
    void afbeeldingen_en_breedtes_herstellen(AdvStringGrid* g);
    // After reading a tab: attachment numbers for columns stored without one, the column
    // counter, and the free columns after the last attachment.
    void kolomnummers_aanvullen(AdvStringGrid* g, int minimum_kolommen);
    int volgend_gridnummer();

    QStackedWidget* tabvlak = nullptr;
};

extern Tf_bijlagenscherm* f_bijlagenscherm;

// The activity and subcontractor at which the attachments screen, the document screen and
// the quote comparison open; emptied when a project is closed.
extern QString alg_aktiviteit;
extern QString alg_oa;
