/*
 * Implements the bookmarks tab: an editable grid of extra bookmarks (name and replacement text)
 * and one of personal bookmark names, each with an add and a remove button. laden fills both grids
 * from the profile file. While typing, toets is asked about every character and can refuse it.
 * controleren stops a save when a text has no name. opslaan rewrites both sections and, under the
 * conditions checked there, brings the project info form's "extra" grid in line through
 * project_bijwerken. The fill and remove helpers keep a header row and at least one data row in
 * each grid.
 */
#include "u_tab_bladwijzers.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "dialogs.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "project/u_projectinfo.h"

namespace {

// Section names in the profile file: extra bookmarks are stored as name=text, personal bookmarks
// as rownumber=name.
const QString extraSectie = QStringLiteral("extra_velden");
const QString persoonlijkSectie = QStringLiteral("persoonlijke_velden");
// Written in place of an empty replacement text (and for laagste_inschrijver in laden) so the key
// still has a value; zichtbaar turns it back into an empty cell when loading.
const QString leeg = QStringLiteral("[leeg]");

QString zichtbaar(const QString& waarde)
{
    return waarde == leeg ? QString() : waarde;
}

// Sets up a grid with one fixed header row holding the column titles and one empty, editable data
// row; breedtes needs an entry for every title.
void inrichten(AdvStringGrid* grid, const QStringList& koppen, const QList<int>& breedtes)
{
    GridModel& m = grid->model();
    m.setColCount(int(koppen.size()));
    m.setRowCount(2);
    m.setFixedRows(1);
    m.setFixedCols(0);
    m.setDefaultRowHeight(20);
    for (int c = 0; c < koppen.size(); ++c) {
        m.setCell(c, 0, koppen.at(c));
        m.setColWidth(c, breedtes.at(c));
    }
    grid->setSelectionColor(selectiekleur);
    grid->setSelectionTextColor(Qt::black);
    grid->setEditing(true);
}

// Empties the grid below its header and gives it one data row per value (at least one).
void vullen(GridModel& m, const QList<QStringList>& rijen)
{
    // Old data is cleared first so no cell of an earlier load survives in a row that is kept.
    m.clearRows(1, m.rowCount() - 1);
    // At least one data row: 0 values gives 2 rows (header plus one empty row), 3 values gives 4.
    m.setRowCount(1 + qMax(1, int(rijen.size())));
    for (int r = 0; r < rijen.size(); ++r)
        for (int c = 0; c < rijen.at(r).size(); ++c)
            m.setCell(c, r + 1, rijen.at(r).at(c));
    // Puts the cursor on column 0 of the first data row.
    m.setCurrent(0, 1);
}

// Appends an empty row and moves the cursor and focus there so typing starts in its name column.
void rij_toevoegen(AdvStringGrid* grid)
{
    GridModel& m = grid->model();
    m.setRowCount(m.rowCount() + 1);
    m.setCurrent(0, m.rowCount() - 1);
    grid->setFocus();
}

void rij_verwijderen(AdvStringGrid* grid)
{
    GridModel& m = grid->model();
    const int r = m.row();
    // The header row is never removed.
    if (r < m.fixedRows())
        return;
    grid->hideEditor(false);
    // Cleared before the removal so that, when it is the only data row, it stays as an empty row
    // instead of disappearing.
    m.clearRows(r, r);
    if (m.rowCount() - m.fixedRows() > 1)
        m.removeRows(r);
}

// Index of the first data row whose name column equals naam exactly (no trimming), or -1.
int plaatsInNamen(const GridModel& m, const QString& naam)
{
    for (int r = m.fixedRows(); r < m.rowCount(); ++r)
        if (m.cell(0, r) == naam)
            return r;
    return -1;
}

} // namespace

Ttab_bladwijzers::Ttab_bladwijzers(QWidget* parent) : QWidget(parent)
{
    setObjectName("bladwijzers");

    extra = new AdvStringGrid(this);
    extra->setObjectName("extra");
    inrichten(extra, {QStringLiteral("bladwijzernaam"), QStringLiteral("vervangende tekst")},
              {160, 260});
    persoonlijk = new AdvStringGrid(this);
    persoonlijk->setObjectName("persoonlijk");
    inrichten(persoonlijk, {QStringLiteral("bladwijzernaam")}, {160});

    auto maakKnop = [this](const QString& tekst, const char* naam) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(naam);
        return b;
    };
    Button5 = maakKnop(QStringLiteral("bladwijzer toevoegen"), "Button5");
    Button8 = maakKnop(QStringLiteral("bladwijzer verwijderen"), "Button8");
    Button7 = maakKnop(QStringLiteral("bladwijzer toevoegen"), "Button7");
    Button10 = maakKnop(QStringLiteral("bladwijzer verwijderen"), "Button10");

    auto groep = [this](const QString& titel, AdvStringGrid* grid, QPushButton* erbij,
                        QPushButton* eraf) {
        auto* g = new QGroupBox(titel, this);
        auto* knoppen = new QHBoxLayout;
        knoppen->addWidget(erbij);
        knoppen->addWidget(eraf);
        knoppen->addStretch(1);
        auto* l = new QVBoxLayout(g);
        l->addWidget(grid, 1);
        l->addLayout(knoppen);
        return g;
    };
    auto* layout = new QHBoxLayout(this);
    // The extra group gets 3 parts of the width, the personal group 2.
    layout->addWidget(groep(QStringLiteral("extra bladwijzers"), extra, Button5, Button8), 3);
    layout->addWidget(
        groep(QStringLiteral("persoonlijke bladwijzers"), persoonlijk, Button7, Button10), 2);

    connect(Button5, &QPushButton::clicked, this, &Ttab_bladwijzers::Button5Click);
    connect(Button8, &QPushButton::clicked, this, &Ttab_bladwijzers::Button8Click);
    connect(Button7, &QPushButton::clicked, this, &Ttab_bladwijzers::Button7Click);
    connect(Button10, &QPushButton::clicked, this, &Ttab_bladwijzers::Button10Click);

    // Every typed character is checked once; a refused one is not entered.
    extra->onKeyPress = [this](QChar& ch, const QString& tekst, int selStart, int selLength) {
        // The column of the current cell picks the rule; for the text column the trimmed name in
        // column 0 of the same row is passed, so a text cannot be typed before its name.
        const int c = extra->col();
        const QString melding = toets(c == 0 ? Kolom::ExtraNaam : Kolom::ExtraTekst, ch, tekst,
                                      selStart, selLength, extra->cell(0, extra->row()).trimmed());
        if (!melding.isEmpty()) {
            // An empty character refuses the key; the message tells why.
            ch = QChar();
            Dialogs::showMessage(melding);
        }
    };
    persoonlijk->onKeyPress = [](QChar& ch, const QString& tekst, int selStart, int selLength) {
        // Personal bookmarks only have a name column, so no row name is passed.
        const QString melding = toets(Kolom::Persoonlijk, ch, tekst, selStart, selLength, {});
        if (!melding.isEmpty()) {
            ch = QChar();
            Dialogs::showMessage(melding);
        }
    };
}

Ttab_bladwijzers::~Ttab_bladwijzers() = default;

QString Ttab_bladwijzers::toets(Kolom kolom, QChar ch, const QString& tekst, int selStart,
                                int selLength, const QString& rijnaam)
{
    // Backspace, Enter and the other control keys are never refused.
    if (!ch.isPrint())
        return {};
    // In the text column any character is allowed once the row has a name; the name rules below
    // apply only to the name columns.
    if (kolom == Kolom::ExtraTekst)
        return rijnaam.isEmpty()
                   ? QStringLiteral("U dient eerst een bijbehorende bladwijzernaam op te geven")
                   : QString();
    // A digit that would become the first character of the name.
    if (ch.isDigit() && selStart <= 0)
        return QStringLiteral("een bladwijzernaam moet met een letter beginnen");
    if (ch.isSpace())
        return QStringLiteral("een bladwijzernaam mag geen spaties bevatten");
    // Length after the key, since it replaces the selection: 13 characters with nothing selected
    // gives 14 and is refused; with 2 selected it gives 12. Extra bookmark names get no length
    // limit here.
    if (kolom == Kolom::Persoonlijk && tekst.size() - selLength + 1 > 13)
        return QStringLiteral("een bladwijzernaam mag maximaal 13 tekens lang zijn");
    return {};
}

void Ttab_bladwijzers::laden(ProfileFile& profiel)
{
    // Written before the section is read, so this bookmark also appears as a row in the grid.
    if (profiel.readString(extraSectie, QStringLiteral("laagste_inschrijver")).isEmpty())
        profiel.writeString(extraSectie, QStringLiteral("laagste_inschrijver"), leeg);

    QList<QStringList> rijen;
    for (const QString& regel : profiel.readSection(extraSectie)) {
        // A line without '=' gives -1; left(-1) returns the whole line as the name and the text
        // stays empty.
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        rijen.append(
            {zichtbaar(regel.left(is)), zichtbaar(is < 0 ? QString() : regel.mid(is + 1))});
    }
    vullen(extra->model(), rijen);

    rijen.clear();
    for (const QString& regel : profiel.readSection(persoonlijkSectie)) {
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        // Only the value is used; the numeric key is dropped and the rows take the order in which
        // readSection returns the lines.
        rijen.append({zichtbaar(is < 0 ? QString() : regel.mid(is + 1))});
    }
    vullen(persoonlijk->model(), rijen);
}

bool Ttab_bladwijzers::controleren()
{
    extra->hideEditor(true);
    const GridModel& m = extra->model();
    for (int r = 1; r < m.rowCount(); ++r) {
        // A name without a text is allowed (saved as [leeg]); only a text without a name is
        // refused, because opslaan skips rows without a name.
        if (!m.cell(1, r).trimmed().isEmpty() && m.cell(0, r).trimmed().isEmpty()) {
            Dialogs::messageBox(
                QStringLiteral(
                    "de tabel met extra bladwijzers bevat een regel zonder bladwijzernaam"),
                QStringLiteral("informatie"), Dialogs::Icon::Warning, Dialogs::Buttons::Ok, this,
                Dialogs::Kind::Plain);
            // Walks up to the nearest QTabWidget and selects its page that is or holds this tab,
            // so the faulty table is in view; outer tab widgets are left as they are.
            for (QWidget* w = parentWidget(); w; w = w->parentWidget())
                if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                    for (int i = 0; i < tabs->count(); ++i)
                        if (tabs->widget(i)->isAncestorOf(this) || tabs->widget(i) == this)
                            tabs->setCurrentIndex(i);
                    break;
                }
            return false;
        }
    }
    return true;
}

bool Ttab_bladwijzers::opslaan(ProfileFile& profiel)
{
    extra->hideEditor(true);
    persoonlijk->hideEditor(true);
    // Each write comes before `&& ok`, so a failed write does not skip the ones after it, while ok
    // stays false once any step fails.
    bool ok = profiel.eraseSection(extraSectie);
    const GridModel& e = extra->model();
    for (int r = 1; r < e.rowCount(); ++r) {
        const QString naam = e.cell(0, r).trimmed();
        // A row without a name is not saved, its text included.
        if (naam.isEmpty())
            continue;
        const QString tekst = e.cell(1, r);
        ok = profiel.writeString(extraSectie, naam, tekst.isEmpty() ? leeg : tekst) && ok;
    }

    // Only when f_s exists with Opslaan1 enabled and f_projectinfo exists is that form's "extra"
    // grid brought in line with these bookmarks.
    if (f_s && f_s->Opslaan1 && f_s->Opslaan1->isEnabled() && f_projectinfo)
        if (auto* project = f_projectinfo->findChild<AdvStringGrid*>(QStringLiteral("extra")))
            project_bijwerken(e, project->model());

    ok = profiel.eraseSection(persoonlijkSectie) && ok;
    const GridModel& p = persoonlijk->model();
    for (int r = 1; r < p.rowCount(); ++r) {
        const QString naam = p.cell(0, r).trimmed();
        if (!naam.isEmpty())
            ok = profiel.writeString(persoonlijkSectie, QString::number(r), naam) && ok;
    }
    return ok;
}

void Ttab_bladwijzers::project_bijwerken(const GridModel& extra, GridModel& project)
{
    // First data row of the project grid; row 0 of extra is its header.
    const int eerste = project.fixedRows();
    for (int r = 1; r < extra.rowCount(); ++r) {
        const QString naam = extra.cell(0, r).trimmed();
        // Names already in the project keep the project's own text; empty names and the marker
        // [leeg] are not added.
        if (naam.isEmpty() || naam == leeg || plaatsInNamen(project, naam) >= 0)
            continue;
        // By default the bookmark goes into a new row at the end.
        int doel = project.rowCount();
        // A project grid whose only data row is empty takes the bookmark in that row.
        if (doel == eerste + 1 && project.cell(0, eerste).isEmpty() &&
            project.cell(1, eerste).isEmpty())
            doel = eerste;
        else
            project.setRowCount(doel + 1);
        project.setCell(0, doel, naam);
        project.setCell(1, doel, extra.cell(1, r));
    }
    // Every trimmed name of extra; a project row whose name is not among them is removed below.
    QSet<QString> namen;
    for (int r = 1; r < extra.rowCount(); ++r)
        if (const QString naam = extra.cell(0, r).trimmed(); !naam.isEmpty())
            namen.insert(naam);
    // Bottom-up so a removal does not shift rows still to be checked; when only one data row is
    // left it is cleared instead, so the project grid keeps one empty row.
    for (int r = project.rowCount() - 1; r >= eerste; --r) {
        if (namen.contains(project.cell(0, r)))
            continue;
        project.clearRows(r, r);
        if (project.rowCount() - eerste > 1)
            project.removeRows(r);
    }
}

// Each button acts on its own grid through the shared helpers: 5 and 8 on extra, 7 and 10 on
// persoonlijk.
void Ttab_bladwijzers::Button5Click()
{
    rij_toevoegen(extra);
}

void Ttab_bladwijzers::Button8Click()
{
    rij_verwijderen(extra);
}

void Ttab_bladwijzers::Button7Click()
{
    rij_toevoegen(persoonlijk);
}

void Ttab_bladwijzers::Button10Click()
{
    rij_verwijderen(persoonlijk);
}
