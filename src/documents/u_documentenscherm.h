#pragma once

#include <QMainWindow>

class AdvStringGrid;
class LocalDatabase;
class QPushButton;

// The document screen: the register of the open project. Every activity is a row ("a"),
// followed by the subcontractors asked to quote for it ("oa") and under each of them its
// documents ("doc") and telephone notes ("tel"). Hidden leading columns hold numbers, row
// kinds and states; the visible columns from 21 and the state images follow from them.
// It lives for the whole run of the program.
class Tf_documentenscherm : public QMainWindow {
    Q_OBJECT
public:
    // The register's shape: 32 columns of which 20 fixed (0-20 hidden), 10 fixed rows
    // (1-9 hidden); data rows begin at row 10.
    static constexpr int kolommen = 32;
    static constexpr int vaste_kolommen = 20;
    static constexpr int vaste_rijen = 10;
    static constexpr int eerste_datarij = 10;

    explicit Tf_documentenscherm(QWidget* parent = nullptr);
    ~Tf_documentenscherm() override;

    AdvStringGrid* grid = nullptr;
    // "herstel": carries the loader; hidden and disabled.
    QPushButton* Button5 = nullptr;

    // Loads the documents grid file <projectmap>/<projectnaam>.dat of the open project into
    // the register (see documentenbestand_laden). False when the file is missing, empty or
    // unreadable; the caller decides whether that matters (the project opening ignores it).
    bool Button5Click();
    // Loads a documents grid file into the register, empties the selection marks of the data
    // rows, rebuilds the rows' state images and restores the widths of the columns from 25
    // stored in row 4. A file that is missing, gives no columns or rows, or cannot be read
    // leaves the register as it was: false with the reason in *fout.
    bool documentenbestand_laden(const QString& pad, QString* fout = nullptr);

    // Writes the register as a grid cell file (the documents grid file of the project), whole
    // or not at all. False with the reason in *fout.
    bool gridbestand_opslaan(const QString& pad, QString* fout = nullptr);
    // Rewrites table documentenscherm with the register as grid memo text (rows from 1; the
    // dates of column 25 in the data rows in their stored form, "fout " + the text when it is
    // no date), in one transaction: on failure nothing is changed and *fout holds the reason.
    bool documentenscherm_opslaan(LocalDatabase& db, QString* fout = nullptr);
    // Closing a project: an empty register of 11 rows, row 10 hidden, the headings of row 0.
    void leegmaken();

    // The refresh on every activation, also called after a project was opened: caption,
    // selection marks removed, activity rows merged across the visible width, the heading of
    // column 25 and the cursor at the shared activity of the project screens.
    void FormActivate();

    // The next document number: cell (3,1) ("0" when empty) plus one, written back.
    QString get_uniek_docnumber();

    // Removes every selection mark (column 12) and shows every data row again.
    void markeringen_verwijderen();
    // Puts the cursor on the activity and subcontractor the project screens share.
    void cursor_positioneren();

protected:
    bool event(QEvent* event) override;

private:
    void iconen_herstellen();
};

extern Tf_documentenscherm* f_documentenscherm;
