/*
 * Edits the list of building types in the bouwtypes table: column 1 of the grid holds the name and
 * column 0 a check box that marks the single default type. The grid is filled on first show
 * through the main window's shared connection and query, after that connection is pointed at the
 * building-types file of the current profile folder. All edits stay in the grid until save, which
 * replaces the whole table in one batch and then closes with accept. Row 0 is the fixed header, so
 * every loop over data rows starts at 1.
 */
#include "u_projecttypes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "databestanden.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"

Tf_projecttypes* f_projecttypes = nullptr;

namespace {

// Shared first line of the empty-row messages from geenLegeRegels and opslaan_buttonClick.
const QString legeRegel = QStringLiteral("Er is nog een lege invoerregel aanwezig\n\r");

QToolButton* werkbalkknop(const QString& naam, const QString& tekst, QStyle::StandardPixmap icoon,
                          QWidget* ouder)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(naam);
    k->setText(tekst);
    k->setToolTip(tekst);
    k->setIcon(ouder->style()->standardIcon(icoon));
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return k;
}

// With autoDefault off, a focused button does not become the dialog's default, so Enter does not
// click it.
QPushButton* knop(const QString& naam, const QString& tekst, QWidget* ouder)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    k->setAutoDefault(false);
    return k;
}

} // namespace

Tf_projecttypes::Tf_projecttypes(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_projecttypes");
    setWindowTitle(QStringLiteral("overzicht projecttypes"));
    resize(460, 420);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(4, 0, 4, 4);
    auto* menu = new QMenuBar(this);
    menu->setObjectName("MainMenu1");
    QMenu* opties = menu->addMenu(QStringLiteral("Opties"));
    opties->setObjectName("Opties1");
    QAction* opslaan = opties->addAction(QStringLiteral("Opslaan"));
    opslaan->setObjectName("Opslaan1");
    QAction* sluiten = opties->addAction(QStringLiteral("Scherm sluiten"));
    sluiten->setObjectName("Schermsluiten1");
    connect(opslaan, &QAction::triggered, this, [this] { opslaan_buttonClick(); });
    connect(sluiten, &QAction::triggered, this, &Tf_projecttypes::annuleren_buttonClick);
    hoofd->setMenuBar(menu);

    auto* balk = new QToolBar(this);
    balk->setObjectName("ToolBar1");
    opslaan_button = werkbalkknop("opslaan_button", QStringLiteral("projecttypes opslaan"),
                                  QStyle::SP_DialogSaveButton, balk);
    annuleren_button = werkbalkknop("annuleren_button", QStringLiteral("scherm sluiten"),
                                    QStyle::SP_DialogCloseButton, balk);
    balk->addWidget(opslaan_button);
    balk->addWidget(annuleren_button);
    connect(opslaan_button, &QToolButton::clicked, this, [this] { opslaan_buttonClick(); });
    connect(annuleren_button, &QToolButton::clicked, this, &Tf_projecttypes::annuleren_buttonClick);
    hoofd->addWidget(balk);

    // Two columns, header row 0 and one blank data row to start; FormActivate fills that blank row
    // with the first stored type before it appends more rows.
    grid = new AdvStringGrid(this);
    grid->setObjectName("grid");
    GridModel& m = grid->model();
    m.setColCount(2);
    m.setRowCount(2);
    m.setFixedRows(1);
    m.setFixedCols(0);
    m.setColWidth(0, 70);
    m.setColWidth(1, 340);
    m.setRowSelect(true);
    m.setCell(1, 0, QStringLiteral("bouwtype"));
    m.addCheckBox(0, 1, false);
    grid->setEditing(true);
    grid->setSelectionColor(selectiekleur);
    grid->setSelectionTextColor(Qt::black);
    // The box column changes only by a click on its box; the names are typed.
    grid->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {
        muisKlik = true;
    };
    grid->onMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {
        muisKlik = false;
    };
    // Column 1 is always editable; column 0 only between mouse down and mouse up.
    grid->onCanEditCell = [this](int c, int, bool& kan) { kan = c == 1 || (c == 0 && muisKlik); };
    // The new box state is ignored; gridCheckBoxClick decides the state of every box itself.
    grid->onCheckBoxClick = [this](int, int r, bool) { gridCheckBoxClick(r); };
    // A printable character is cleared when the name would pass maxLengte. Typing over a selection
    // counts as replacing it: with 40 characters and 3 selected, 40 - 3 = 37 lets the key through,
    // but with nothing selected 40 >= 40 clears it. Backspace and other non-printable keys always
    // pass.
    grid->onKeyPress = [this](QChar& ch, const QString& tekst, int, int selectie) {
        if (grid->col() == 1 && ch.isPrint() && tekst.size() - selectie >= maxLengte)
            ch = QChar();
    };
    // Text that reaches column 1 without typing, such as a paste, is cut to maxLengte characters.
    grid->onCellValidate = [](int c, int, QString& waarde) {
        if (c == 1)
            waarde = waarde.left(maxLengte);
    };
    hoofd->addWidget(grid, 1);

    auto* knoppen = new QHBoxLayout;
    toevoegen_button = knop("toevoegen_button", QStringLiteral("toevoegen"), this);
    tussenvoegen_button = knop("tussenvoegen_button", QStringLiteral("tussenvoegen"), this);
    verwijderen_button = knop("verwijderen_button", QStringLiteral("verwijderen"), this);
    knoppen->addWidget(toevoegen_button);
    knoppen->addWidget(tussenvoegen_button);
    knoppen->addWidget(verwijderen_button);
    knoppen->addStretch(1);
    hoofd->addLayout(knoppen);
    connect(toevoegen_button, &QAbstractButton::clicked, this,
            &Tf_projecttypes::toevoegen_buttonClick);
    connect(tussenvoegen_button, &QAbstractButton::clicked, this,
            &Tf_projecttypes::tussenvoegen_buttonClick);
    connect(verwijderen_button, &QAbstractButton::clicked, this,
            &Tf_projecttypes::verwijderen_buttonClick);
}

Tf_projecttypes::~Tf_projecttypes()
{
    // Cleared only when the global still refers to this dialog, so another registered instance is
    // left in place.
    if (f_projecttypes == this)
        f_projecttypes = nullptr;
}

// Rebuilt on every call from f_s->profielmap, so it follows a change of profile folder.
QString Tf_projecttypes::pad() const
{
    return databestanden::pad(f_s->profielmap, databestanden::Database::Bouwtypesbestand);
}

void Tf_projecttypes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without this flag, a second show would append every stored type again below the rows that
    // are already there.
    if (!geladen)
        FormActivate();
}

void Tf_projecttypes::FormActivate()
{
    // Set before the open, so a failed open is not retried on the next show.
    geladen = true;
    if (!f_s->database_initialiseren(pad())) {
        Dialogs::error(QStringLiteral("Het bouwtypesbestand kon niet geopend worden\n\r") +
                           f_s->ACRDatabase1->lastError(),
                       this);
        return;
    }
    LocalQuery& q = *f_s->ACRQuery1;
    q.clear();
    q.add(QStringLiteral("select * from bouwtypes"));
    if (!q.open()) {
        Dialogs::error(QStringLiteral("Het bouwtypesbestand kon niet gelezen worden\n\r") +
                           q.lastError(),
                       this);
        q.clear();
        return;
    }
    GridModel& m = grid->model();
    // Each record goes into the first data row whose name is empty, and a row is appended only
    // when none is left. From the start state (header plus one blank row), the first record fills
    // row 1; for the second, r reaches rowCount 2, so the grid grows to 3 rows.
    while (!q.eof()) {
        int r = 1;
        while (r < m.rowCount() && !m.cell(1, r).isEmpty())
            ++r;
        if (r == m.rowCount())
            m.setRowCount(r + 1);
        m.setCell(1, r, f_s->herstelde(q.asString(QStringLiteral("bouwtype"))));
        // Only a stored "1" marks the default; any other value leaves the box unchecked.
        m.addCheckBox(0, r, f_s->herstelde(q.asString(QStringLiteral("standaard"))) == u"1");
        q.next();
    }
    // The shared query is closed and emptied so that other screens find it clean.
    q.close();
    q.clear();
    grid->setCurrent(1, 1);
    grid->setFocus();
}

void Tf_projecttypes::gridCheckBoxClick(int r)
{
    GridModel& m = grid->model();
    // All boxes are cleared first, so at most one row stays default. Clicking the current default
    // again checks it once more, while clicking a row without a name leaves no default at all.
    for (int i = 1; i < m.rowCount(); ++i)
        m.setCheckBoxState(0, i, false);
    if (!m.cell(1, r).trimmed().isEmpty())
        m.setCheckBoxState(0, r, true);
    else
        Dialogs::plainInfo(QStringLiteral("U kunt een lege bouwtyperegel niet selecteren"));
    grid->setCurrent(1, r);
}

bool Tf_projecttypes::geenLegeRegels()
{
    bool leeg = false;
    // The loop does not stop at the first hit: each blank row shows its own message, and the
    // cursor ends on the last blank row.
    for (int r = 1; r < grid->rowCount(); ++r) {
        if (!grid->cell(1, r).trimmed().isEmpty())
            continue;
        Dialogs::plainInfo(legeRegel +
                           QStringLiteral("U dient deze eerst te gebruiken of te verwijderen"));
        grid->setCurrent(1, r);
        leeg = true;
    }
    return !leeg;
}

void Tf_projecttypes::toevoegen_buttonClick()
{
    if (!geenLegeRegels())
        return;
    GridModel& m = grid->model();
    const int r = m.rowCount();
    m.setRowCount(r + 1);
    m.addCheckBox(0, r, false);
    grid->setCurrent(1, r);
}

void Tf_projecttypes::tussenvoegen_buttonClick()
{
    if (!geenLegeRegels())
        return;
    GridModel& m = grid->model();
    // The new row takes the current index and pushes the current row down by one.
    const int r = m.row();
    m.insertRows(r, 1);
    m.addCheckBox(0, r, false);
    grid->setCurrent(1, r);
}

void Tf_projecttypes::verwijderen_buttonClick()
{
    GridModel& m = grid->model();
    const int r = m.row();
    // The default row is refused, so a saved list never loses its default this way.
    if (m.checkBoxState(0, r)) {
        Dialogs::plainInfo(
            QStringLiteral("U kunt een geselecteerde bouwtyperegel niet verwijderen"));
        return;
    }
    // The name is emptied first, and the row is removed only while more than one data row exists.
    // With header plus one row (rowCount 2), that row stays behind as a blank line.
    m.setCell(1, r, QString());
    if (m.rowCount() > 2)
        m.removeRows(r, 1);
}

bool Tf_projecttypes::opslaan_buttonClick()
{
    const GridModel& m = grid->model();
    // A blank name aborts the save before the database is touched.
    for (int r = 1; r < m.rowCount(); ++r) {
        if (m.cell(1, r).trimmed().isEmpty()) {
            Dialogs::plainInfo(legeRegel +
                               QStringLiteral("U dient deze eerst te verwijderen voordat "
                                              "U de bouwtyps kunt opslaan"));
            grid->setCurrent(1, r);
            return false;
        }
    }
    // The old list goes and the new one comes in one transaction: a failure keeps the old list.
    QList<LocalStatement> opdrachten{{QStringLiteral("DELETE FROM bouwtypes"), {}, {}}};
    for (int r = 1; r < m.rowCount(); ++r)
        opdrachten.append(
            {QStringLiteral("INSERT INTO bouwtypes (standaard, bouwtype) VALUES (?, ?)"),
             {m.checkBoxState(0, r) ? QStringLiteral("1") : QStringLiteral("0"),
              f_s->schone(m.cell(1, r))},
             {}});
    LocalDatabase& db = *f_s->ACRDatabase1;
    // The open connection is reused when it is still on this file; otherwise, for example after
    // another screen moved it, it is reopened on pad().
    const bool verbonden =
        (db.isOpen() && db.fileName() == pad()) || f_s->database_initialiseren(pad());
    if (!verbonden || !db.execAll(opdrachten)) {
        Dialogs::error(QStringLiteral("De bouwtypes konden niet opgeslagen worden\n\r") +
                           db.lastError(),
                       this);
        return false;
    }
    // The dialog closes only after every statement has succeeded.
    accept();
    return true;
}

void Tf_projecttypes::annuleren_buttonClick()
{
    reject();
}
