/*
 * Dialog that writes one holiday period into the GridModel handed over by its opener; the menu
 * action and the toolbar button of each kind run the same slot. InvoerenClick checks that a
 * description is given, that the end is not before the start and that the description is not
 * already in use. It then picks the row, writes description, start and end in the system short
 * date format into columns 0 to 2, makes that row current and accepts.
 */
#include "u_vakantiedagen.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "clock.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "gridmodel.h"
#include "systemlocale.h"

// Each constructor sets this, so the newest dialog wins; a destructor clears it only while it
// still points at that dialog.
Tf_vakantiedagen* f_vakantiedagen = nullptr;

namespace {

// Any mode other than 1 or 2, including 0, gets the entry title.
QString titel(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("carnaval invoeren");
    case 2:
        return QStringLiteral("vakantie- vrije dag(en) wijzigen");
    default:
        return QStringLiteral("vakantie- vrije dag(en) invoeren");
    }
}

// Formats the date as "dd-MM-yyyy" and converts it to the system short format; with "d-M-yyyy", 5
// March 2024 becomes "5-3-2024".
QString systeemdatum(const QDate& d)
{
    return tekst::converteer_naar_systemdatum(d.toString(QStringLiteral("dd-MM-yyyy")),
                                              SystemLocale::shortDateFormat());
}

QDateEdit* datumveld(const QString& naam, QWidget* parent)
{
    auto* veld = new QDateEdit(parent);
    veld->setObjectName(naam);
    veld->setCalendarPopup(true);
    veld->setDisplayFormat(SystemLocale::shortDateFormat());
    veld->setMinimumWidth(130);
    return veld;
}

} // namespace

Tf_vakantiedagen::Tf_vakantiedagen(int mode, GridModel* grid, QWidget* parent)
    : QDialog(parent), Tag(mode), bedr_dagen(grid)
{
    f_vakantiedagen = this;
    setObjectName("f_vakantiedagen");
    setWindowTitle(titel(mode));

    auto* menu = new QMenuBar(this);
    QMenu* project = menu->addMenu(QStringLiteral("Project"));
    Invoeren1 = project->addAction(QStringLiteral("Invoeren"));
    Invoeren1->setObjectName("Invoeren1");
    Schermsluiten1 = project->addAction(QStringLiteral("Scherm sluiten"));
    Schermsluiten1->setObjectName("Schermsluiten1");

    auto* balk = new QToolBar(this);
    invoeren_button = new QToolButton(balk);
    invoeren_button->setObjectName("invoeren_button");
    invoeren_button->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    invoeren_button->setToolTip(QStringLiteral("vrije dagen invieren"));
    sluiten_button = new QToolButton(balk);
    sluiten_button->setObjectName("sluiten_button");
    sluiten_button->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sluiten_button->setToolTip(QStringLiteral("scherm sluiten"));
    balk->addWidget(invoeren_button);
    balk->addWidget(sluiten_button);

    omschrijving = new QLineEdit(this);
    omschrijving->setObjectName("omschrijving");
    omschrijving->setMinimumWidth(220);
    startdatum = datumveld("startdatum", this);
    einddatum = datumveld("einddatum", this);
    // Only a new period is prefilled, with today and the day after: for 9 March the end becomes 10
    // March.
    if (mode == 0) {
        const QDate vandaag = Clock::today();
        startdatum->setDate(vandaag);
        einddatum->setDate(vandaag.addDays(1));
    }

    auto* velden = new QFormLayout;
    velden->addRow(QStringLiteral("omschrijving"), omschrijving);
    velden->addRow(QStringLiteral("startdatum"), startdatum);
    velden->addRow(QStringLiteral("einddatum"), einddatum);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(balk);
    layout->addLayout(velden);

    connect(Invoeren1, &QAction::triggered, this, &Tf_vakantiedagen::InvoerenClick);
    connect(invoeren_button, &QToolButton::clicked, this, &Tf_vakantiedagen::InvoerenClick);
    connect(Schermsluiten1, &QAction::triggered, this, &Tf_vakantiedagen::SchermsluitenClick);
    connect(sluiten_button, &QToolButton::clicked, this, &Tf_vakantiedagen::SchermsluitenClick);
}

Tf_vakantiedagen::~Tf_vakantiedagen()
{
    if (f_vakantiedagen == this)
        f_vakantiedagen = nullptr;
}

void Tf_vakantiedagen::InvoerenClick()
{
    const QString naam = omschrijving->text().trimmed();
    if (naam.isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U dient een omschrijving op te geven"));
        omschrijving->setFocus();
        return;
    }
    // Equal dates pass, so a single day has the same start and end.
    if (einddatum->date() < startdatum->date()) {
        Dialogs::plainInfo(QStringLiteral("de einddatum vult voor de begindatum"));
        einddatum->setFocus();
        return;
    }
    GridModel& grid = *bedr_dagen;
    const int huidig = grid.row();
    // Column 0 of every row, the header row included, is compared exactly, so case matters.
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r) != naam)
            continue;
        if (Tag == 2) {
            // When changing a row, the header and the row being changed are skipped, so the row
            // may keep its own description.
            if (r == 0 || r == huidig)
                continue;
            Dialogs::plainInfo(
                QStringLiteral("deze omschrijving is al op een andere regel ingevoerd"));
        } else {
            Dialogs::plainInfo(QStringLiteral("deze omschrijving is al ingevoerd"));
        }
        omschrijving->setFocus();
        return;
    }

    int r = huidig;
    // A new period reuses row 1 when the grid holds only the header and one empty row, and appends
    // otherwise: a 4-row grid grows to 5 and row 4 is written.
    if (Tag != 2) {
        // The single data row stays in the grid (hidden) while no period is shown.
        const bool legeRij =
            grid.rowCount() == 2 && grid.cell(0, 1).isEmpty() && grid.cell(1, 1).isEmpty();
        if (legeRij) {
            r = 1;
        } else {
            r = grid.rowCount();
            grid.setRowCount(r + 1);
        }
        // Restoring the default height makes a hidden row visible again.
        grid.setRowHeight(r, grid.defaultRowHeight());
    }
    grid.setCell(0, r, naam);
    grid.setCell(1, r, systeemdatum(startdatum->date()));
    grid.setCell(2, r, systeemdatum(einddatum->date()));
    // The written row becomes current before the dialog closes with Accepted.
    grid.setCurrent(0, r);
    accept();
}

void Tf_vakantiedagen::SchermsluitenClick()
{
    // Closes with Rejected and leaves the grid untouched.
    reject();
}
