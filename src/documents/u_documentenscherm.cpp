/*
 * Builds and keeps up the document register window. It is a grid whose hidden leading columns and
 * rows hold row kinds, states, a document counter and saved widths; the visible columns and their
 * state images are derived from these. The constructor shapes the grid and installs a cell-colour
 * callback. documentenbestand_laden reads a cell file, clears selection marks, rebuilds images
 * with iconen_herstellen and restores column widths. Each window activation runs FormActivate,
 * which clears marks, merges activity rows and places the cursor through cursor_positioneren.
 */
#include "u_documentenscherm.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "common/afbeeldingen.h"
#include "documents/u_bijlagenscherm.h"
#include "fonts.h"
#include "gridfiles.h"
#include "main/u_s.h"

// The destructor resets this to null only when it still points at the instance being destroyed.
Tf_documentenscherm* f_documentenscherm = nullptr;

namespace {

// Columns of the register.
constexpr int kol_soort = 1;
constexpr int kol_aktiviteit = 2;
// Column 3 has two roles: in data rows it is the subcontractor key that cursor_positioneren
// matches, and in hidden row 1 it is the document number counter.
constexpr int kol_oa = 3;
constexpr int kol_docnummer_teller = 3; // in row 1: the last document number handed out
constexpr int kol_gedownload = 6;
constexpr int kol_bijlagen = 7;
constexpr int kol_distributie = 8;
constexpr int kol_richting = 9;
constexpr int kol_verzonden = 10;
constexpr int kol_selectie = 12;
constexpr int kol_offertestand = 13;
constexpr int kol_tekst = 21;
constexpr int kol_kenmerk = 25;
constexpr int kol_naam = 26;
constexpr int rij_breedtes = 4; // cell (c,4): the width the user gave column c

// Images of the main window's list.
constexpr int img_ontvangen = 6;
constexpr int img_uitgaand = 21;
constexpr int img_niet_verzonden = 22;
constexpr int img_verzonden = 23;
constexpr int img_bijlagen = 24;
constexpr int img_inkomend = 25;
constexpr int img_geen_offerte = 31;
constexpr int img_gedownload = 44;
constexpr int img_telefoon = 56;

// One visible column: its index, its starting width and its row-0 heading.
struct Kop {
    int kolom;
    int breedte;
    const char* tekst;
};
// Columns 21 to 31 are the only ones given a width. The narrow columns 21 to 24 take the state
// images set by iconen_herstellen, and FormActivate merges 21 to 25 in row 0 under one heading.
const Kop zichtbare_kolommen[] = {
    {21, 12, "kenmerk"},
    {22, 12, ""},
    {23, 20, ""},
    {24, 10, ""},
    {25, 70, "kenmerk"},
    {26, 225, "naam/document"},
    {27, 117, "plaats"},
    {28, 134, "contact"},
    {29, 100, "telefoon"},
    {30, 200, "email"},
    {31, 400, "opmerkingen"},
};

// Whitespace-only cells count as empty, so a sent or downloaded field holding only spaces is
// treated as unset by iconen_herstellen.
bool leeg_getrimd(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

Tf_documentenscherm::Tf_documentenscherm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_documentenscherm");
    setWindowTitle(QStringLiteral("Documentenscherm"));
    resize(1200, 700);

    auto* vlak = new QWidget(this);
    auto* indeling = new QVBoxLayout(vlak);
    indeling->setContentsMargins(0, 0, 0, 0);
    grid = new AdvStringGrid(vlak);
    grid->setObjectName("grid");
    indeling->addWidget(grid);
    Button5 = new QPushButton(QStringLiteral("herstel"), vlak);
    Button5->setObjectName("Button5");
    // The button is created hidden and disabled; the load runs by calling Button5Click directly.
    Button5->setVisible(false);
    Button5->setEnabled(false);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    setCentralWidget(vlak);

    GridModel& m = grid->model();
    m.setColCount(kolommen);
    // Rows 0 to 9 are fixed and row 10 is the first data row, so a fresh register has 11 rows.
    m.setRowCount(eerste_datarij + 1);
    // Hide columns 0 to 20. Only the entries of zichtbare_kolommen get a width back below.
    for (int c = 0; c <= 20; ++c)
        m.setColWidth(c, 0);
    for (const Kop& k : zichtbare_kolommen) {
        m.setColWidth(k.kolom, k.breedte);
        m.setCell(k.kolom, 0, QString::fromUtf8(k.tekst));
    }
    // Hide rows 1 to 9, which carry bookkeeping such as the document counter (row 1) and saved
    // widths (row 4). Only heading row 0 stays visible.
    for (int r = 1; r < vaste_rijen; ++r)
        m.setRowHeight(r, 0);
    m.setRowHeight(0, 22);
    m.setRowHeight(eerste_datarij, 0); // a register without entries keeps its one row hidden
    m.setFixedCols(vaste_kolommen);
    m.setFixedRows(vaste_rijen);
    // Start on the key column of the first data row.
    m.setCurrent(kol_kenmerk, eerste_datarij);

    grid->setFont(Fonts::font(QStringLiteral("Tahoma"), 8));
    grid->setFixedColor(Qt::yellow);
    grid->setSelectionTextColor(Qt::black);
    grid->setSelectionColor(selectiekleur);
    grid->setImageList(afbeeldingen::grid_hoofdlijst());
    grid->setEditing(false);
    // Activity rows on lime, selected rows on aqua, in the visible columns.
    grid->onGetCellColor = [this](int c, int r, bool geselecteerd, QColor& achtergrond, QColor&,
                                  QFont&) {
        // Heading and hidden rows, columns 0 to 20 and selected cells keep the grid's own colours.
        if (r < eerste_datarij || c <= vaste_kolommen || geselecteerd)
            return;
        const GridModel& g = grid->model();
        // A selection mark in column 12 is checked before the row kind, so a marked activity row
        // shows aqua, not lime.
        if (g.cell(kol_selectie, r) == QLatin1String("1"))
            achtergrond = QColor(0x00, 0xFF, 0xFF);
        else if (g.cell(kol_soort, r) == QLatin1String("a"))
            achtergrond = QColor(0x00, 0xFF, 0x00);
    };
}

Tf_documentenscherm::~Tf_documentenscherm()
{
    // Checking identity first means that destroying some other instance leaves the pointer to the
    // live one intact.
    if (f_documentenscherm == this)
        f_documentenscherm = nullptr;
}

bool Tf_documentenscherm::event(QEvent* e)
{
    // The base handler runs first, so the window is activated before FormActivate refreshes it.
    // Its result is passed on unchanged.
    const bool resultaat = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return resultaat;
}

bool Tf_documentenscherm::Button5Click()
{
    // With f_s null there is no folder or name to build the path from, so the load reports
    // failure. Example: projectmap P and projectnaam abc give P/abc.dat.
    if (!f_s)
        return false;
    return documentenbestand_laden(QDir(f_s->projectmap).filePath(f_s->projectnaam + ".dat"));
}

bool Tf_documentenscherm::documentenbestand_laden(const QString& pad, QString* fout)
{
    GridModel& m = grid->model();
    // A trial read into a scratch grid of the same size first, so that a file that turns out
    // to be empty or corrupt halfway leaves the register untouched.
    {
        GridModel proef;
        proef.setColCount(m.colCount());
        proef.setRowCount(m.rowCount());
        // The trial passes the same fout, so a failure reason from it reaches the caller just as
        // one from the real load does.
        if (!GridFiles::loadCellFile(proef, pad, fout))
            return false;
    }
    if (!GridFiles::loadCellFile(m, pad, fout))
        return false;

    // The loop starts at row 9, one above the first data row, so that hidden row also loses any
    // column-12 value read from the file.
    for (int r = eerste_datarij - 1; r < m.rowCount(); ++r)
        m.setCell(kol_selectie, r, QString());
    // State images are rebuilt from the freshly loaded state columns.
    iconen_herstellen();
    // Row 4 holds a width for each column from 25 on. An empty or non-numeric cell fails toInt and
    // a negative value is skipped, so those columns keep their current width. Example: "150" in
    // cell (26,4) sets column 26 to 150.
    for (int c = kol_kenmerk; c < m.colCount(); ++c) {
        bool ok = false;
        const int breedte = m.cell(c, rij_breedtes).toInt(&ok);
        if (ok && breedte >= 0)
            m.setColWidth(c, breedte);
    }
    // The image list is set again after the load, just as the constructor and FormActivate set it.
    grid->setImageList(afbeeldingen::grid_hoofdlijst());
    return true;
}

void Tf_documentenscherm::iconen_herstellen()
{
    GridModel& m = grid->model();
    // Row 9 is included, as in the load. Image columns 21 to 24 are cleared first so no image of
    // an earlier state remains, then they are set from the state columns.
    for (int r = eerste_datarij - 1; r < m.rowCount(); ++r) {
        for (int c = kol_tekst; c <= kol_tekst + 3; ++c)
            m.removeImage(c, r);
        const QString soort = m.cell(kol_soort, r);
        // Subcontractor rows with distribution b show the attachments image in column 21.
        if (soort == QLatin1String("oa") && m.cell(kol_distributie, r) == QLatin1String("b"))
            m.setImage(kol_tekst, r, img_bijlagen);
        // Quotation state binnen gives the received image and geen the no-quotation image in
        // column 23; other values leave the column empty. For outgoing document rows column 23 is
        // overwritten below.
        if (m.cell(kol_offertestand, r) == QLatin1String("binnen"))
            m.setImage(23, r, img_ontvangen);
        else if (m.cell(kol_offertestand, r) == QLatin1String("geen"))
            m.setImage(23, r, img_geen_offerte);

        // Any non-empty attachments cell counts, even one holding only spaces.
        const bool heeft_bijlagen = !m.cell(kol_bijlagen, r).isEmpty();
        if (soort == QLatin1String("doc")) {
            // Direction b is incoming: attachments show in column 21 and the incoming arrow in
            // column 22.
            if (m.cell(kol_richting, r) == QLatin1String("b")) {
                if (heeft_bijlagen)
                    m.setImage(kol_tekst, r, img_bijlagen);
                m.setImage(22, r, img_inkomend);
            } else {
                // Every other direction is treated as outgoing for the sent state, but only u gets
                // the outgoing arrow. An empty sent cell gives not-sent; sent and downloaded gives
                // downloaded; sent only gives sent. Example: sent "x" with downloaded "  " gives
                // the sent image.
                if (m.cell(kol_richting, r) == QLatin1String("u"))
                    m.setImage(22, r, img_uitgaand);
                if (leeg_getrimd(m.cell(kol_verzonden, r)))
                    m.setImage(23, r, img_niet_verzonden);
                else if (!leeg_getrimd(m.cell(kol_gedownload, r)))
                    m.setImage(23, r, img_gedownload);
                else
                    m.setImage(23, r, img_verzonden);
                // For outgoing documents the attachments image goes in column 24 instead of 21.
                if (heeft_bijlagen)
                    m.setImage(24, r, img_bijlagen);
            }
        } else if (soort == QLatin1String("tel")) {
            // For phone notes, b shows the incoming arrow and every other direction the outgoing
            // one; column 23 always carries the phone image.
            m.setImage(22, r,
                       m.cell(kol_richting, r) == QLatin1String("b") ? img_inkomend : img_uitgaand);
            m.setImage(23, r, img_telefoon);
        }
    }
}

void Tf_documentenscherm::markeringen_verwijderen()
{
    GridModel& m = grid->model();
    // Unlike the load, this starts at row 10. It also resets each data row to the default height,
    // which shows rows hidden at height 0 again, including an empty register's placeholder row.
    // FormActivate hides that row again afterwards.
    for (int r = eerste_datarij; r < m.rowCount(); ++r) {
        m.setCell(kol_selectie, r, QString());
        m.setRowHeight(r, m.defaultRowHeight());
    }
}

void Tf_documentenscherm::FormActivate()
{
    GridModel& m = grid->model();
    markeringen_verwijderen();

    // Example: project abc with profile p1 gives "Documentenscherm - abc (p1)". The standard
    // profile adds no suffix, and with f_s null the title ends after the dash.
    QString titel = QStringLiteral("Documentenscherm - ");
    if (f_s) {
        titel += f_s->projectnaam;
        if (f_s->profielnaam != QLatin1String("standaardprofiel"))
            titel += QStringLiteral(" (") + f_s->profielnaam + QLatin1Char(')');
    }
    setWindowTitle(titel);

    grid->setSelectionTextColor(Qt::black);
    // Merge heading row 0 over columns 21 to 25: 25 - 21 + 1 = 5 cells.
    m.mergeCells(kol_tekst, 0, kol_kenmerk - kol_tekst + 1, 1);
    // Keep the current column but go back to the first data row.
    m.setCurrent(m.col(), eerste_datarij);
    // The register counts as empty when it has only its one data row and that row has no kind.
    // That row then stays at height 0, as the constructor left it.
    const bool leeg =
        m.rowCount() == eerste_datarij + 1 && m.cell(kol_soort, eerste_datarij).isEmpty();
    m.setRowHeight(eerste_datarij, leeg ? 0 : m.defaultRowHeight());
    grid->setFocus();
    // Each activity row gets its text cell merged from column 21 to the last column (11 cells with
    // 32 columns), so the activity text spans the visible width. Starting at row 1 also covers
    // hidden rows of kind a.
    for (int r = 1; r < m.rowCount(); ++r)
        if (m.cell(kol_soort, r) == QLatin1String("a"))
            m.mergeCells(kol_tekst, r, m.colCount() - kol_tekst, 1);
    m.setCell(kol_kenmerk, 0, QStringLiteral("kenmerk"));
    cursor_positioneren();
    grid->setSelectionColor(selectiekleur);
    grid->setImageList(afbeeldingen::grid_hoofdlijst());
    grid->viewport()->update();
}

void Tf_documentenscherm::cursor_positioneren()
{
    // Nothing moves unless f_bijlagenscherm exists with a non-empty gridlist and alg_aktiviteit is
    // set.
    if (!f_bijlagenscherm || f_bijlagenscherm->gridlist.isEmpty() || alg_aktiviteit.isEmpty())
        return;
    GridModel& m = grid->model();
    // Move to the name column in the current row first, so the column is 26 even when no activity
    // matches.
    m.setCurrent(kol_naam, m.row());
    // The first data row whose activity column equals alg_aktiviteit becomes current.
    for (int r = eerste_datarij; r < m.rowCount(); ++r) {
        if (m.cell(kol_aktiviteit, r) == alg_aktiviteit) {
            m.setCurrent(kol_naam, r);
            break;
        }
    }
    if (alg_oa.isEmpty())
        return;
    // The search starts at the current row, which is the matched activity row or the old row when
    // none matched. It finds the first matching subcontractor at or below that row; with no match
    // the cursor stays where it is.
    for (int r = m.row(); r < m.rowCount(); ++r) {
        if (m.cell(kol_oa, r) == alg_oa) {
            m.setCurrent(kol_naam, r);
            break;
        }
    }
}

QString Tf_documentenscherm::get_uniek_docnumber()
{
    GridModel& m = grid->model();
    // An empty or non-numeric counter reads as 0, so the first number handed out is 1. Example:
    // counter "41" returns "42" and stores "42".
    const int nummer = m.cell(kol_docnummer_teller, 1).toInt() + 1;
    const QString tekst = QString::number(nummer);
    m.setCell(kol_docnummer_teller, 1, tekst);
    return tekst;
}
