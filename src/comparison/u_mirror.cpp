/*
 * Quote comparison window that holds one AdvStringGrid per activity as pages of a stacked widget,
 * with page 0 as the blank page. mirrorscherm_inlezen builds the grids through maak_grid from
 * table mirror. memos_inlezen then finds grids and bands by the identifiers already in them, so it
 * must run after the grids exist. Each window activation refills the three parallel activity
 * combos, and choosing an entry makes the matching grid both the current page and werkgrid.
 */
#include "u_mirror.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "clock.h"
#include "common/afbeeldingen.h"
#include "common/gridmemo.h"
#include "common/tekst_datum.h"
#include "documents/u_bijlagenscherm.h"
#include "localquery.h"
#include "main/u_s.h"
#include "systemlocale.h"

// Global instance pointer, cleared in the destructor only when it still points at this window.
Tf_mirror* f_mirror = nullptr;

namespace {

// Rows of an activity grid: band name, band kind code, document, memo text (in a band's first
// column, with its blocked flag one column to the right), column titles with images, and the first
// line row.
constexpr int rij_bandnaam = 0;
constexpr int rij_bandsoort = 2;
constexpr int rij_document = 3;
constexpr int rij_memo = 6;
constexpr int titelrij = 10;
constexpr int eerste_regel = 11;

// Images of the comparison's own list.
constexpr int img_geblokkeerd = 0;
constexpr int img_memo = 1;
constexpr int img_memo_geblokkeerd = 2;
constexpr int img_document = 3;

const Qt::Alignment rechts_onder = Qt::AlignRight | Qt::AlignBottom;

// Space above an activity grid for the menu, the tool bar, the activity fields and the
// result grid, when the grid's own place is not known yet.
constexpr int ruimte_boven_grid = 160;

} // namespace

Tf_mirror::Tf_mirror(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_mirror");
    setWindowTitle(QStringLiteral("Offertevergelijking"));
    resize(1200, 700);

    auto* vlak = new QWidget(this);
    auto* indeling = new QVBoxLayout(vlak);
    indeling->setContentsMargins(4, 4, 4, 0);

    auto* kop = new QHBoxLayout;
    auto maak_edit = [vlak](const char* naam, bool alleenLezen) {
        auto* e = new QLineEdit(vlak);
        e->setObjectName(naam);
        e->setReadOnly(alleenLezen);
        return e;
    };
    onderdeelcombo = new QComboBox(vlak);
    onderdeelcombo->setObjectName("onderdeelcombo");
    onderdeelcombo->setMinimumWidth(260);
    kodecombo = new QComboBox(vlak);
    kodecombo->setObjectName("kodecombo");
    kodecombo->setVisible(false);
    aktkodecombo = new QComboBox(vlak);
    aktkodecombo->setObjectName("aktkodecombo");
    aktkodecombo->setVisible(false);
    Edit4 = maak_edit("Edit4", true);
    Edit2 = maak_edit("Edit2", false);
    Edit1 = maak_edit("Edit1", true);
    kop->addWidget(new QLabel(QStringLiteral("onderdeel"), vlak));
    kop->addWidget(onderdeelcombo);
    kop->addWidget(new QLabel(QStringLiteral("code"), vlak));
    kop->addWidget(Edit4);
    kop->addWidget(new QLabel(QStringLiteral("calculator"), vlak));
    kop->addWidget(Edit2);
    kop->addWidget(new QLabel(QStringLiteral("datum"), vlak));
    kop->addWidget(Edit1);
    kop->addStretch(1);
    indeling->addLayout(kop);

    begpanel = new QFrame(vlak);
    begpanel->setObjectName("begpanel");
    begpanel->setFrameShape(QFrame::StyledPanel);
    auto* begindeling = new QVBoxLayout(begpanel);
    StringGrid1 = new AdvStringGrid(begpanel);
    StringGrid1->setObjectName("StringGrid1");
    begindeling->addWidget(StringGrid1);
    begpanel->setVisible(false);
    indeling->addWidget(begpanel);

    gridvlak = new QStackedWidget(vlak);
    // Index 0 of the stack; onderdeel_gekozen returns to it when no grid matches the chosen
    // activity.
    gridvlak->addWidget(new QWidget(gridvlak)); // shown while no activity is chosen
    indeling->addWidget(gridvlak, 1);
    Edit = new QLineEdit(gridvlak);
    Edit->setObjectName("Edit");
    Edit->setVisible(false);
    setCentralWidget(vlak);

    connect(onderdeelcombo, &QComboBox::currentIndexChanged, this, &Tf_mirror::onderdeel_gekozen);
}

Tf_mirror::~Tf_mirror()
{
    if (f_mirror == this)
        f_mirror = nullptr;
}

bool Tf_mirror::event(QEvent* e)
{
    // The base handling runs first; then every activation refills the activity lists, which picks
    // up changes made on the attachments screen while this window was in the background.
    const bool resultaat = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate)
        onderdeellijsten_vullen();
    return resultaat;
}

int Tf_mirror::rijen_op_scherm(int rijhoogte) const
{
    int hoogte = 0;
    if (gridvlak->isVisible() && gridvlak->height() > 0) {
        hoogte = gridvlak->height();
    } else {
        const QScreen* scherm = QGuiApplication::primaryScreen();
        // Example: a visible stack 600 pixels high with 24-pixel rows gives 25 rows. When the
        // stack is hidden or not yet laid out, the primary screen's free height minus 160 is used,
        // or 1024 minus 160 without a screen.
        hoogte = (scherm ? scherm->availableGeometry().height() : 1024) - ruimte_boven_grid;
    }
    return std::max(0, hoogte / std::max(1, rijhoogte));
}

AdvStringGrid* Tf_mirror::maak_grid(const QString& kode, const QString& kodering,
                                    const QString& naam, const QString& datum, const QString&)
{
    auto* g = new AdvStringGrid(gridvlak);
    GridModel& m = g->model();
    m.setColCount(kolommen);
    m.setRowCount(rijen_op_scherm(m.defaultRowHeight()) + 30);
    m.setFixedCols(vaste_kolommen);
    m.setFixedRows(vaste_rijen);
    // Columns 0 to 9 and rows 1 to 9 keep their data (row numbers in column 0, header values and
    // line marks in column 1, band data in rows 1 to 9) but get size 0, so they are stored without
    // being shown.
    for (int c = 0; c <= 9; ++c)
        m.setColWidth(c, 0);
    for (int r = 1; r <= 9; ++r)
        m.setRowHeight(r, 0);
    const struct {
        int kolom;
        int breedte;
        const char* titel;
    } regelkolommen[] = {
        {10, 64, "kode"}, {11, 230, "omschrijving"}, {12, 80, "hoeveelheid"}, {13, 50, "ehd"}};
    for (const auto& k : regelkolommen) {
        m.setColWidth(k.kolom, k.breedte);
        m.setCell(k.kolom, titelrij, QString::fromUtf8(k.titel));
    }
    // The empty band slot stays out of sight until the first quote band is written into it.
    for (int c = eerste_bandkolom; c < kolommen; ++c)
        m.setColWidth(c, 0);

    m.setCell(1, 1, kode);
    m.setCell(1, 2, kodering);
    m.setCell(1, 3, naam);
    m.setCell(1, 4, datum);
    m.setCell(1, 5, Clock::today().toString(SystemLocale::shortDateFormat()));
    for (int r = 1; r < m.rowCount(); ++r)
        m.setCell(0, r, QString::number(r));
    m.setCell(0, 0, QString::number(m.rowCount() - 1));
    m.setCurrent(eerste_bandkolom, eerste_regel);

    g->setImageList(&afbeeldingen::gedeelde_vergelijkingslijst());
    g->setSelectionColor(selectiekleur);
    g->setSelectionTextColor(Qt::black);
    g->setEditing(true);
    g->onCanEditCell = [](int, int r, bool& magBewerken) { magBewerken = r >= eerste_regel; };
    if (Edit)
        Edit->setFont(g->font());

    gridvlak->addWidget(g);
    mirrorlist.append(g);
    return g;
}

void Tf_mirror::memo_afbeelding(GridModel& g, int i)
{
    // The blocked flag "1" sits one column right of the memo, and the image goes two columns on.
    // The untrimmed memo decides the blocked-with-memo image and the trimmed memo the plain memo
    // image, so a blank memo on a blocked band still gets the blocked-with-memo image.
    const QString memo = g.cell(i, rij_memo);
    const bool geblokkeerd = g.cell(i + 1, rij_memo) == QLatin1String("1");
    int afbeelding = -1;
    if (!memo.isEmpty() && geblokkeerd)
        afbeelding = img_memo_geblokkeerd;
    else if (!memo.trimmed().isEmpty())
        afbeelding = img_memo;
    else if (geblokkeerd)
        afbeelding = img_geblokkeerd;
    if (afbeelding < 0)
        g.removeImage(i + 2, titelrij);
    else
        g.setImage(i + 2, titelrij, afbeelding, rechts_onder);
}

void Tf_mirror::weergave_herstellen(GridModel& g)
{
    for (int i = eerste_bandkolom; i < g.colCount(); ++i) {
        // Kind "1" is a band's first column, which also carries the band name merged over all five
        // columns; "2" and "3" get fixed widths, "4" and "5" are hidden, and any other code keeps
        // its width.
        const QString soort = g.cell(i, rij_bandsoort);
        if (soort == QLatin1String("1")) {
            g.setColWidth(i, 90);
            g.mergeCells(i, rij_bandnaam, 5, 1);
        } else if (soort == QLatin1String("2")) {
            g.setColWidth(i, 90);
        } else if (soort == QLatin1String("3")) {
            g.setColWidth(i, 150);
        } else if (soort == QLatin1String("4") || soort == QLatin1String("5")) {
            g.setColWidth(i, 0);
        }
    }
    for (int i = eerste_bandkolom; i < g.colCount(); ++i) {
        if (g.cell(i, rij_bandsoort) != QLatin1String("1"))
            continue;
        memo_afbeelding(g, i);
        // A registered quote document is marked on the title cell of its own band.
        if (!g.cell(i, rij_document).isEmpty())
            g.setImage(i, titelrij, img_document, rechts_onder);
    }
    // A line marked "sub" in column 1 has its four line columns 10 to 13 merged into one cell.
    for (int r = eerste_regel; r < g.rowCount(); ++r)
        if (g.cell(1, r) == QLatin1String("sub"))
            g.mergeCells(10, r, 4, 1);
}

bool Tf_mirror::mirrorscherm_inlezen(LocalDatabase& db, QStringList& meldingen)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from mirror"));
    if (!q.open()) {
        meldingen << QStringLiteral("De tabel mirror kon niet gelezen worden: ") + q.lastError();
        return false;
    }
    bool alles = true;
    // Each stored row becomes a new grid appended to mirrorlist; a grid whose data could not be
    // read in full is still kept and shown, and only the result turns false.
    for (bool rij = q.first(); rij; rij = q.next()) {
        auto veld = [&q](const char* naam) {
            return tekst::herstelde(q.asString(QString::fromUtf8(naam)));
        };
        AdvStringGrid* g = maak_grid(veld("aktiviteits_kode"), veld("aktiviteits_kodering"),
                                     veld("aktiviteits_naam"), veld("datum"), veld("calculator"));
        if (!gridmemo::inlezen(g->model(), q.asString(QStringLiteral("data_spiegel")),
                               QStringLiteral("mirror"), meldingen))
            alles = false;
        weergave_herstellen(g->model());
        g->viewport()->update();
    }
    onderdeellijsten_vullen();
    return alles;
}

bool Tf_mirror::memos_inlezen(LocalDatabase& db)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from memos"));
    if (!q.open())
        return false;
    for (bool rij = q.first(); rij; rij = q.next()) {
        // A memo finds its grid by the activity in cell (1,1) and its band by the quote identifier
        // in row 1. Memos for an unknown activity, without an identifier or without a matching
        // band are skipped, and only the first matching band is filled.
        const QString aktiviteit = tekst::herstelde(q.asString(QStringLiteral("aktiviteits_id")));
        const QString oa = tekst::herstelde(q.asString(QStringLiteral("oa_id")));
        AdvStringGrid* gevonden = nullptr;
        for (AdvStringGrid* g : std::as_const(mirrorlist)) {
            if (g->cell(1, 1) == aktiviteit) {
                gevonden = g;
                break;
            }
        }
        if (!gevonden || oa.isEmpty())
            continue;
        GridModel& m = gevonden->model();
        for (int i = eerste_bandkolom; i < m.colCount(); ++i) {
            if (m.cell(i, 1) == oa) {
                m.setCell(i, rij_memo, tekst::herstelde(q.asString(QStringLiteral("memo"))));
                memo_afbeelding(m, i);
                break;
            }
        }
    }
    return true;
}

void Tf_mirror::onderdeellijsten_vullen()
{
    const QString gekozen = aktkodecombo->currentText();
    // Signals of onderdeelcombo are blocked while the lists are rebuilt, so onderdeel_gekozen runs
    // only once, when it is called directly at the end, not once per added item.
    const QSignalBlocker blokkade(onderdeelcombo);
    onderdeelcombo->clear();
    kodecombo->clear();
    aktkodecombo->clear();
    if (f_bijlagenscherm && !f_bijlagenscherm->gridlist.isEmpty()) {
        const AdvStringGrid* tab = f_bijlagenscherm->gridlist.first();
        // Tab rows from 10 on are read until column 6 is empty: the identifier from column 0, the
        // code from column 5 and the name from column 6 go to the same index of the three lists.
        for (int r = 10; r < tab->rowCount() && !tab->cell(6, r).isEmpty(); ++r) {
            aktkodecombo->addItem(tab->cell(0, r));
            kodecombo->addItem(tab->cell(5, r));
            onderdeelcombo->addItem(tab->cell(6, r));
        }
    } else {
        // No attachment tabs: the activities of the comparison itself.
        for (const AdvStringGrid* g : std::as_const(mirrorlist)) {
            aktkodecombo->addItem(g->cell(1, 1));
            kodecombo->addItem(g->cell(1, 2));
            onderdeelcombo->addItem(g->cell(1, 3));
        }
    }
    // The previously chosen identifier is looked up again; when it is gone, findText gives -1 and
    // the first activity is chosen. Its index is valid for onderdeelcombo because the three lists
    // are filled in step.
    const int index = std::max(0, aktkodecombo->findText(gekozen));
    onderdeelcombo->setCurrentIndex(onderdeelcombo->count() > 0 ? index : -1);
    onderdeel_gekozen(onderdeelcombo->currentIndex());
}

void Tf_mirror::onderdeel_gekozen(int index)
{
    werkgrid = nullptr;
    const QString aktiviteit = index >= 0 ? aktkodecombo->itemText(index) : QString();
    if (!aktiviteit.isEmpty()) {
        for (AdvStringGrid* g : std::as_const(mirrorlist)) {
            if (g->cell(1, 1) == aktiviteit) {
                werkgrid = g;
                break;
            }
        }
    }
    if (!werkgrid) {
        // An activity listed by the attachments screen that has no grid of its own also ends here,
        // with the blank page and empty fields.
        gridvlak->setCurrentIndex(0);
        Edit4->clear();
        Edit2->clear();
        Edit1->clear();
        return;
    }
    gridvlak->setCurrentWidget(werkgrid);
    Edit4->setText(werkgrid->cell(1, 2));
    Edit2->setText(werkgrid->cell(1, 4));
    Edit1->setText(werkgrid->cell(1, 5));
}
