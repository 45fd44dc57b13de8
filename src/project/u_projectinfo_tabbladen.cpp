// The project information screen: the extra-bookmark, tender-result and staff tabs.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include "advstringgrid.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "projectinfo_regels.h"
#include "systemlocale.h"
#include "u_projectinfo.h"
#include "uitslag.h"

// --- extra bookmarks -----------------------------------------------------------------------

void Tf_projectinfo::extragrid_kolommen()
{
    // Same sizing step as in uitslaggrid_initieren, so the width read below is that of the
    // laid-out page.
    if (PageControl1->currentWidget() != TabSheet2) {
        TabSheet2->setGeometry(PageControl1->currentWidget()->geometry());
        TabSheet2->layout()->activate();
    }
    // The usable width leaves room for the frame on both sides and for a vertical scroll bar.
    const int beschikbaar = extra->width() - 2 * extra->frameWidth() -
                            extra->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The name column is at least 120 px and fits the widest name plus 12, but is never more than
    // half the usable width. The value column takes the rest, at least 60. For example, a width of
    // 400 and a widest name of 250 give 200 and 200.
    int naam = 120;
    for (int r = 0; r < extra->rowCount(); ++r)
        naam = std::max(naam, extra->textWidth(extra->cell(0, r)) + 12);
    naam = std::min(naam, beschikbaar / 2);
    extra->model().setColWidth(0, naam);
    extra->model().setColWidth(1, std::max(60, beschikbaar - naam));
}

void Tf_projectinfo::extra_tonen()
{
    GridModel& m = extra->model();
    // The grid is shown only when row 1 has a name in column 0. Otherwise Label9 is shown in its
    // place.
    const bool tonen = !m.cell(0, 1).isEmpty();
    if (tonen)
        m.setRowHeight(1, m.defaultRowHeight());
    extra->setVisible(tonen);
    extra->setEnabled(tonen);
    Label9->setVisible(!tonen);
}

void Tf_projectinfo::extragrid_inlezen()
{
    // The values typed in the grid since the project was opened are the project's values
    // now; they are kept, not replaced by the values read at opening.
    extra->hideEditor(true);
    Memo1 = projectinfo_regels::extra_regels(extra->model());
    // If f_s is null, an empty section is passed to extra_vullen.
    const QStringList sectie =
        f_s ? ProfileFile(f_s->algemene_instellingen).readSection(QStringLiteral("extra_velden"))
            : QStringList();
    projectinfo_regels::extra_vullen(extra->model(), sectie, Memo1);
    // The lowest-bidder bookmark is set only when the result grid's row 1 has a name.
    if (!uitslag->cell(uitslag::Naam, 1).isEmpty())
        laagste_inschrijver_bladwijzer_invoeren();
    extra_tonen();
}

void Tf_projectinfo::laagste_inschrijver_bladwijzer_invoeren()
{
    projectinfo_regels::laagste_inschrijver_zetten(extra->model(),
                                                   uitslag::laagste_inschrijver(uitslag->model()));
    extra_tonen();
    if (!f_s)
        return;
    ProfileFile profiel(f_s->algemene_instellingen);
    // The profile key is written with "[leeg]" only when it is missing or empty. An existing value
    // is left alone.
    if (profiel.readString(QStringLiteral("extra_velden"), QStringLiteral("laagste_inschrijver"))
            .isEmpty())
        profiel.writeString(QStringLiteral("extra_velden"), QStringLiteral("laagste_inschrijver"),
                            QStringLiteral("[leeg]"));
}

// --- tender result -------------------------------------------------------------------------

void Tf_projectinfo::uitslaggrid_initieren()
{
    // A page that is not in front has not been laid out yet: give it the size of the front
    // page first, so the grid is measured at the width it will have.
    if (PageControl1->currentWidget() != TabSheet4) {
        TabSheet4->setGeometry(PageControl1->currentWidget()->geometry());
        TabSheet4->layout()->activate();
    }
    // The current widths of the first six columns and the width of a sample heading go to
    // uitslag::kolombreedtes. Any negative width it returns is clamped to 0.
    GridModel& m = uitslag->model();
    QList<int> breedtes;
    for (int c = 0; c < 6; ++c)
        breedtes << m.colWidth(c);
    const int beschikbaar = uitslag->width() - 2 * uitslag->frameWidth() -
                            uitslag->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QList<int> nieuw = uitslag::kolombreedtes(
        breedtes, uitslag->textWidth(QStringLiteral(" verschil %      ")), beschikbaar);
    for (int c = 0; c < nieuw.size(); ++c)
        m.setColWidth(c, std::max(0, nieuw.at(c)));
}

void Tf_projectinfo::verwijderen_buttonClick()
{
    GridModel& m = uitslag->model();
    const int r = m.row();
    // Nothing happens for row 0, for a row out of range, or for a row without a name.
    if (r < 1 || r >= m.rowCount() || m.cell(uitslag::Naam, r).isEmpty())
        return;
    const QString plaats = m.cell(uitslag::Plaats, r);
    // An empty Plaats marks the row that gets the own-company question.
    const QString vraag =
        plaats.isEmpty()
            ? QStringLiteral("weet U zeker dat U de uitslag van Uw eigen bedrijf wilt verwijderen?")
            : QStringLiteral("weet U zeker dat U de uitslag van ") + m.cell(uitslag::Naam, r) +
                  QStringLiteral(" uit ") + plaats + QStringLiteral(" wilt verwijderen?");
    if (!Dialogs::question(vraag, this))
        return;
    // The row is always emptied, but removed only while more than two rows remain. A grid of two
    // rows therefore keeps its emptied row 1.
    m.clearRows(r, r);
    if (m.rowCount() > 2)
        m.removeRows(r);
    // After the change the result is recalculated, the height of row 1 is reset, and the extra
    // bookmarks are reread, which also refreshes the lowest bidder.
    uitslag::doorrekenen(m, SystemLocale::locale());
    uitslag_rij1_hoogte();
    extragrid_inlezen();
}

// --- staff ---------------------------------------------------------------------------------

void Tf_projectinfo::personeel_zoeken(int tag)
{
    // If the list is already open, a second call closes it instead of searching again.
    if (!personeel_zoekcombo->isHidden()) {
        personeel_zoekcombo->hide();
        return;
    }
    struct Groep {
        QStringList functies; // as stored in the staff database
        const char* meervoud;
        QLineEdit* naamveld;
    };
    // The assistant's function was once spelled "org. assistemt"; both spellings are found.
    const Groep groepen[] = {
        {{QStringLiteral("inkoper")}, "inkopers", Edit24P},
        {{QStringLiteral("org. assistemt"), QStringLiteral("org. assistent")},
         "org. assistenten",
         Edit27P},
        {{QStringLiteral("uitvoerder")}, "uitvoerders", Edit30P},
        {{QStringLiteral("administrator")}, "administratoren", Edit33P},
    };
    // Tag 1 to 4 picks the group in array order; any other tag returns without changes.
    if (tag < 1 || tag > 4)
        return;
    const Groep& groep = groepen[tag - 1];
    // Stored for personeel_zoekcomboClick, which uses it to pick the three edits to fill.
    personeel_zoekcombo_tag = tag;

    GridModel& grid = personeelsgrid->model();
    // The grid is reset to one row. The first record fills row 0 and each later one adds a row, so
    // n records give n rows.
    grid.setRowCount(1);
    grid.clear();
    personeel_zoekcombo->clear();
    if (f_s) {
        LocalDatabase db;
        const QString pad = tekst::geschoonde(
            QDir(f_s->profielmap).filePath(QStringLiteral("data/personeelsbestand.db")));
        if (db.open(pad)) {
            LocalQuery q(db);
            // Both spellings are bound. For a group with one spelling, first and last are the same
            // value.
            q.add(QStringLiteral("select * from tabel where functie=? or functie=?"));
            q.bindValue(0, tekst::schone(groep.functies.first()));
            q.bindValue(1, tekst::schone(groep.functies.last()));
            if (q.open()) {
                int r = 0;
                // Records are numbered from 1.
                for (int i = 1; i <= q.recordCount(); ++i) {
                    q.setRecNo(i);
                    if (r > 0 || !grid.cell(0, 0).isEmpty())
                        grid.setRowCount(++r + 1);
                    grid.setCell(0, r, tekst::herstelde(q.asString(QStringLiteral("naam"))));
                    grid.setCell(1, r, tekst::herstelde(q.asString(QStringLiteral("mobiel"))));
                    grid.setCell(2, r, tekst::herstelde(q.asString(QStringLiteral("e_mail"))));
                }
                grid.sortByColumn(0, SortMode::TextNoCase);
            }
        }
    }
    // Row 0 stays empty when no record was found. This also happens when the database could not be
    // opened or f_s is null.
    if (grid.cell(0, 0).isEmpty()) {
        Dialogs::information(QStringLiteral("er zijn geen ") + QLatin1String(groep.meervoud) +
                                 QStringLiteral(" gevonden"),
                             this);
        return;
    }
    // The list is built from the sorted grid, so entry i is grid row i.
    for (int r = 0; r < grid.rowCount(); ++r)
        personeel_zoekcombo->addItem(grid.cell(0, r));
    personeel_zoekcombo->setCurrentIndex(-1);
    // The list is moved into the group's own parent widget and laid exactly over the group's name
    // field.
    QWidget* groepsvak = groep.naamveld->parentWidget();
    personeel_zoekcombo->setParent(groepsvak);
    personeel_zoekcombo->setGeometry(groep.naamveld->geometry());
    personeel_zoekcombo->show();
    personeel_zoekcombo->raise();
    personeel_zoekcombo->showPopup();
}

void Tf_projectinfo::personeel_zoekcomboClick(int index)
{
    const GridModel& grid = personeelsgrid->model();
    if (index < 0 || index >= grid.rowCount())
        return;
    const QList<QLineEdit*> velden = personeelsvelden();
    // Tag t fills edits (t-1)*3 to (t-1)*3+2. For example, tag 3 fills edits 6, 7 and 8 with the
    // name, mobile and e-mail from the grid row at index.
    const int eerste = (personeel_zoekcombo_tag - 1) * 3;
    if (eerste < 0 || eerste + 2 >= velden.size())
        return;
    for (int k = 0; k < 3; ++k)
        velden.at(eerste + k)->setText(grid.cell(k, index));
    personeel_zoekcombo->hide();
}
