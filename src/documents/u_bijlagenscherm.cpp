#include "u_bijlagenscherm.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "common/afbeeldingen.h"
#include "common/gridmemo.h"
#include "common/tekst_datum.h"
#include "localquery.h"
#include "main/u_s.h"
#include "project/u_projectinfo.h"

Tf_bijlagenscherm* f_bijlagenscherm = nullptr;
QString alg_aktiviteit;
QString alg_oa;

namespace {

constexpr int eerste_bijlagekolom = 9;
constexpr int eerste_aktiviteitrij = 10;
constexpr int standaard_kolombreedte = 100;
constexpr int breedte_zonder_getal = 60;

// Images of the main window's list.
constexpr int img_b_markering = 19;
constexpr int img_z_markering = 20;
constexpr int img_geupload = 33;
constexpr int img_kolommarkering = 34;

const Qt::Alignment midden_onder = Qt::AlignHCenter | Qt::AlignBottom;

QSize schermgrootte()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->geometry().size() : QSize(1280, 1024);
}

// The smallest whole number not below teller / noemer (noemer > 0).
int naar_boven(int teller, int noemer)
{
    return teller <= 0 ? -(-teller / noemer) : (teller + noemer - 1) / noemer;
}

} // namespace

Tf_bijlagenscherm::Tf_bijlagenscherm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_bijlagenscherm");
    setWindowTitle(QStringLiteral("Bijlagenscherm"));
    resize(1200, 700);

    auto* vlak = new QWidget(this);
    auto* indeling = new QVBoxLayout(vlak);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    tabvlak = new QStackedWidget(vlak);
    indeling->addWidget(tabvlak, 1);
    TabSet1 = new QTabBar(vlak);
    TabSet1->setObjectName("TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->setVisible(false); // no tabs: no strip
    indeling->addWidget(TabSet1);
    setCentralWidget(vlak);
    connect(TabSet1, &QTabBar::currentChanged, this, &Tf_bijlagenscherm::tab_gekozen);
}

Tf_bijlagenscherm::~Tf_bijlagenscherm()
{
    if (f_bijlagenscherm == this)
        f_bijlagenscherm = nullptr;
}

void Tf_bijlagenscherm::tab_gekozen(int index)
{
    if (index >= 0 && index < gridlist.size())
        tabvlak->setCurrentWidget(gridlist.at(index));
}

int Tf_bijlagenscherm::volgend_gridnummer()
{
    if (f_projectinfo && f_projectinfo->uniek_gridnummer) {
        const int nummer = f_projectinfo->uniek_gridnummer->text().toInt() + 1;
        f_projectinfo->uniek_gridnummer->setText(QString::number(nummer));
        return nummer;
    }
    // Without the project information screen: one more than the highest tab number in use.
    int hoogste = 0;
    for (const AdvStringGrid* g : std::as_const(gridlist))
        hoogste = std::max(hoogste, g->cell(1, 4).toInt());
    return hoogste + 1;
}

AdvStringGrid* Tf_bijlagenscherm::grid_aanmaken(const QString& tabnaam)
{
    auto* g = new AdvStringGrid(tabvlak);
    GridModel& m = g->model();
    m.setColCount(11);
    m.setRowCount(12);
    m.setDefaultColWidth(standaard_kolombreedte);

    gridlist.append(g);
    g->setObjectName(QStringLiteral("g%1").arg(gridlist.size()));
    m.setCell(1, 5, tabnaam);

    // Columns: 0-4 and 7 hidden data, 5 code, 6 description, 8 marking image.
    const int breedtes[vaste_kolommen] = {0, 0, 0, 0, 0, 60, 198, 0, 14};
    int vaste_breedte = 0;
    for (int c = 0; c < vaste_kolommen; ++c) {
        m.setColWidth(c, breedtes[c]);
        if (c >= 5)
            vaste_breedte += breedtes[c];
    }
    m.setFixedCols(vaste_kolommen);
    const QSize scherm = schermgrootte();
    m.setColCount(naar_boven(scherm.width() - vaste_breedte, standaard_kolombreedte) + 10);
    for (int c = eerste_bijlagekolom; c < m.colCount(); ++c)
        m.setCell(c, 0, QString::number(c - eerste_bijlagekolom));
    m.setCell(0, 1, QStringLiteral("uniek kolno"));
    m.setCell(1, 1, m.cell(m.colCount() - 1, 0));

    // Rows: 0-4 hidden data, 5-8 the attachment header, 9 the column marking image.
    for (int r = 0; r < 5; ++r)
        m.setRowHeight(r, 0);
    m.setRowHeight(9, 12);
    m.setFixedRows(vaste_rijen);
    if (gridlist.size() == 1) {
        int kophoogte = 0;
        for (int r = 5; r <= 9; ++r)
            kophoogte += m.rowHeight(r);
        m.setRowCount(naar_boven(scherm.height() - kophoogte, m.defaultRowHeight()) + 10);
        for (int r = eerste_aktiviteitrij; r < m.rowCount(); ++r)
            m.setCell(0, r, QString::number(r - eerste_aktiviteitrij));
        m.setCell(0, 2, QStringLiteral("uniek rowno"));
        m.setCell(1, 2, m.cell(0, m.rowCount() - 1));
    } else {
        // Activity k stands in the same row of every tab.
        const GridModel& eerste = gridlist.first()->model();
        m.setRowCount(eerste.rowCount());
        for (int r = eerste_aktiviteitrij; r < m.rowCount(); ++r) {
            for (int c = 0; c <= 7; ++c)
                m.setCell(c, r, eerste.cell(c, r));
            if (eerste.cell(4, r) == QLatin1String("z"))
                m.setImage(8, r, img_z_markering, midden_onder);
        }
        m.setCell(0, 2, QStringLiteral("uniek rowno"));
        m.setCell(1, 2, eerste.cell(1, 2));
    }
    // The corner over the header rows shows the one file of a tab sent as one file.
    m.mergeCells(5, 5, 4, 5);
    m.setCell(1, 3, tabnaam);
    m.setCell(1, 4, QString::number(volgend_gridnummer()));

    m.setRangeSelect(true);
    g->setFrameShape(QFrame::NoFrame);
    g->setImageList(afbeeldingen::grid_hoofdlijst());
    g->setSelectionColor(selectiekleur);
    // Typing an "X" comes with the tab grid's own handling; until then cells are not edited.
    g->setEditing(false);
    g->onGetCellColor = [g](int c, int, bool, QColor& achtergrond, QColor&, QFont&) {
        if (g->model().cell(c, 1) == QLatin1String("vervallen"))
            achtergrond = QColor(192, 192, 192);
    };
    g->onGetAlignment = [](int c, int r, Qt::Alignment& uitlijning) {
        if (r < eerste_aktiviteitrij)
            return;
        if (c >= eerste_bijlagekolom)
            uitlijning = Qt::AlignCenter;
        else if (c == 7)
            uitlijning = Qt::AlignRight | Qt::AlignVCenter;
    };

    tabvlak->addWidget(g);
    TabSet1->addTab(tabnaam);
    TabSet1->setVisible(true);
    TabSet1->setCurrentIndex(TabSet1->count() - 1);
    tab_gekozen(TabSet1->currentIndex());
    return g;
}

void Tf_bijlagenscherm::voeg_gridkol_toe(AdvStringGrid* g)
{
    GridModel& m = g->model();
    const QString nummer = QString::number(m.cell(1, 1).toInt() + 1);
    m.setCell(1, 1, nummer);
    m.setColCount(m.colCount() + 1);
    m.setCell(m.colCount() - 1, 0, nummer);
}

bool Tf_bijlagenscherm::bijlagenscherm_inlezen(LocalDatabase& db, QStringList& meldingen)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from bijlagenscherm order by volgno"));
    if (!q.open()) {
        meldingen << QStringLiteral("De tabel bijlagenscherm kon niet gelezen worden: ") +
                         q.lastError();
        return false;
    }
    bool alles = true;
    for (bool rij = q.first(); rij; rij = q.next()) {
        AdvStringGrid* g = grid_aanmaken(tekst::herstelde(q.asString(QStringLiteral("naam"))));
        GridModel& m = g->model();
        const int nieuwe_kolommen = m.colCount();
        // The stored text holds every activity row of this tab; rows made or copied from the
        // first tab would otherwise keep that tab's markings where this tab stored none. The
        // stored columns come with their own attachment numbers; free ones are added after.
        m.setRowCount(vaste_rijen);
        m.setColCount(vaste_kolommen);
        if (!gridmemo::inlezen(m, q.asString(QStringLiteral("data")),
                               QStringLiteral("bijlagenscherm"), meldingen))
            alles = false;
        kolomnummers_aanvullen(g, nieuwe_kolommen);
    }
    for (AdvStringGrid* g : std::as_const(gridlist))
        afbeeldingen_en_breedtes_herstellen(g);
    return alles;
}

void Tf_bijlagenscherm::kolomnummers_aanvullen(AdvStringGrid* g, int minimum_kolommen)
{
    GridModel& m = g->model();
    // A text stored without row 0 numbers its columns by position, as a new tab does. The
    // counter never stays below a number in use, so a free column never repeats one.
    int hoogste = m.cell(1, 1).toInt();
    for (int c = eerste_bijlagekolom; c < m.colCount(); ++c) {
        if (m.cell(c, 0).isEmpty())
            m.setCell(c, 0, QString::number(c - eerste_bijlagekolom));
        hoogste = std::max(hoogste, m.cell(c, 0).toInt());
    }
    m.setCell(1, 1, QString::number(hoogste));
    // The screen keeps one free attachment column after the last one, and a tab at least
    // as many columns as a new one.
    if (m.colCount() > eerste_bijlagekolom && !m.cell(m.colCount() - 1, 6).isEmpty())
        voeg_gridkol_toe(g);
    while (m.colCount() < minimum_kolommen)
        voeg_gridkol_toe(g);
}

void Tf_bijlagenscherm::afbeeldingen_en_breedtes_herstellen(AdvStringGrid* g)
{
    GridModel& m = g->model();
    for (int r = eerste_aktiviteitrij; r < m.rowCount(); ++r) {
        const QString markering = m.cell(4, r);
        if (markering == QLatin1String("z"))
            m.setImage(8, r, img_z_markering, midden_onder);
        else if (markering == QLatin1String("b"))
            m.setImage(8, r, img_b_markering, midden_onder);
    }
    const bool een_bestand = m.cell(4, 5) == QLatin1String("e");
    for (int c = eerste_bijlagekolom; c < m.colCount(); ++c) {
        if (m.cell(c, 3) == QLatin1String("b"))
            m.setImage(c, 9, img_kolommarkering, midden_onder);
        if (!een_bestand && !m.cell(c, 2).isEmpty())
            m.setImage(c, 8, img_geupload, Qt::AlignLeft | Qt::AlignBottom);
    }
    if (een_bestand && !m.cell(2, 5).isEmpty())
        m.setImage(5, 5, img_geupload, Qt::AlignLeft | Qt::AlignTop);

    for (int c = eerste_bijlagekolom; c < m.colCount(); ++c) {
        if (m.cell(c, 6).isEmpty())
            continue;
        bool ok = false;
        const int breedte = m.cell(c, 1).toInt(&ok);
        m.setColWidth(c, ok && breedte >= 0 ? breedte : breedte_zonder_getal);
    }
    g->viewport()->update();
}
