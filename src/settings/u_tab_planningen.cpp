/*
 * Implements the planning tab: a read-only year field with up and down arrows, a grid of the
 * public holidays of that year and a grid of the free periods entered for it. The periods of all
 * years live in the viewless model vakantiedagen. vakantiedagen_inlezen copies the rows of the
 * shown year into bedr_dagen, and vakantiedagen_opslaan writes them back, so a year change and a
 * save must store the shown year first. laden fills the model from the profile file, opslaan
 * converts it back. Grids show dates in the locale's short format; the file gets dd-MM-yyyy text.
 * Adding, changing and carnival go through Tf_vakantiedagen, which is handed the periods grid
 * model.
 */
#include "u_tab_planningen.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "advstringgrid.h"
#include "clock.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "feestdagen.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "systemlocale.h"
#include "u_vakantiedagen.h"

namespace {

// A QDate as text in the locale's short date format, going through dd-MM-yyyy.
QString systeemdatum(const QDate& d)
{
    return tekst::converteer_naar_systemdatum(d.toString(QStringLiteral("dd-MM-yyyy")),
                                              SystemLocale::shortDateFormat());
}

// The reverse: locale text to dd-MM-yyyy, then to a QDate; text that does not parse gives an
// invalid QDate.
QDate uitSysteemdatum(const QString& tekstDatum)
{
    return QDate::fromString(
        tekst::convert_naar_pellastodatum(tekstDatum, SystemLocale::shortDateFormat()),
        QStringLiteral("dd-MM-yyyy"));
}

// Sets up a read-only grid with a header row and one data row; breedtes must hold at least three
// widths, whose sum plus 24 is the minimum width (130+90+80+24 = 324 for alg_dagen).
void kolommen(AdvStringGrid* grid, const QStringList& koppen, const QList<int>& breedtes)
{
    GridModel& m = grid->model();
    m.setColCount(int(koppen.size()));
    m.setRowCount(2);
    m.setFixedRows(1);
    m.setFixedCols(0);
    for (int c = 0; c < koppen.size(); ++c) {
        m.setCell(c, 0, koppen.at(c));
        m.setColWidth(c, breedtes.at(c));
    }
    m.setDefaultRowHeight(20);
    grid->setSelectionColor(selectiekleur);
    grid->setSelectionTextColor(Qt::black);
    grid->setEditing(false);
    grid->setMinimumWidth(breedtes.at(0) + breedtes.at(1) + breedtes.at(2) + 24);
}

} // namespace

Ttab_planningen::Ttab_planningen(QWidget* parent) : QWidget(parent)
{
    setObjectName("planningen");

    // Starting value of the year field; the constructor's last step fills the holidays of this
    // year.
    Edit4 = new QLineEdit(QStringLiteral("2017"), this);
    Edit4->setObjectName("Edit4");
    Edit4->setReadOnly(true);
    Edit4->setFixedWidth(60);
    Edit4->setAlignment(Qt::AlignCenter);
    // A plain container stacking the two arrow buttons beside the year field.
    UpDown2 = new QWidget(this);
    UpDown2->setObjectName("UpDown2");
    omhoog = new QToolButton(UpDown2);
    omhoog->setObjectName("omhoog");
    omhoog->setArrowType(Qt::UpArrow);
    omlaag = new QToolButton(UpDown2);
    omlaag->setObjectName("omlaag");
    omlaag->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {omhoog, omlaag})
        b->setFixedSize(18, 12);
    auto* pijlen = new QVBoxLayout(UpDown2);
    pijlen->setContentsMargins(0, 0, 0, 0);
    pijlen->setSpacing(0);
    pijlen->addWidget(omhoog);
    pijlen->addWidget(omlaag);

    alg_dagen = new AdvStringGrid(this);
    alg_dagen->setObjectName("alg_dagen");
    kolommen(alg_dagen,
             {QStringLiteral("omschrijving"), QStringLiteral("datum"), QStringLiteral("dag")},
             {130, 90, 80});
    bedr_dagen = new AdvStringGrid(this);
    bedr_dagen->setObjectName("bedr_dagen");
    kolommen(bedr_dagen,
             {QStringLiteral("omschrijving"), QStringLiteral("datum"), QStringLiteral("dag")},
             {150, 90, 90});
    bedr_dagen->model().setRowSelect(true);
    // Height 0 hides the empty data row while there are no periods; vakantiedagen_inlezen and
    // VerwijderenClick show or hide it later.
    bedr_dagen->model().setRowHeight(1, 0);

    // Holds the periods of all years without a view; laden shows which column holds what.
    vakantiedagen = new GridModel(4, 1, this);
    vakantiedagen->setObjectName("vakantiedagen");

    toevoegen_button = new QPushButton(QStringLiteral("&Toevoegen"), this);
    toevoegen_button->setObjectName("toevoegen_button");
    wijzigen_button = new QPushButton(QStringLiteral("&Wijzigen"), this);
    wijzigen_button->setObjectName("wijzigen_button");
    verwijderen_button = new QPushButton(QStringLiteral("&Verwijderen"), this);
    verwijderen_button->setObjectName("verwijderen_button");
    carnaval_button = new QPushButton(QStringLiteral("&Carnaval"), this);
    carnaval_button->setObjectName("carnaval_button");

    auto* jaarregel = new QHBoxLayout;
    jaarregel->addWidget(new QLabel(QStringLiteral("jaar"), this));
    jaarregel->addWidget(Edit4);
    jaarregel->addWidget(UpDown2);
    jaarregel->addStretch(1);

    auto* officieel = new QGroupBox(QStringLiteral("officiele feestdagen"), this);
    auto* links = new QVBoxLayout(officieel);
    links->addWidget(alg_dagen);

    auto* eigen = new QGroupBox(QStringLiteral("niet officiele vrije dagen"), this);
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* b : {toevoegen_button, wijzigen_button, verwijderen_button, carnaval_button})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    auto* rechts = new QVBoxLayout(eigen);
    rechts->addWidget(bedr_dagen);
    rechts->addLayout(knoppen);

    auto* groepen = new QHBoxLayout;
    groepen->addWidget(officieel);
    groepen->addWidget(eigen, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(jaarregel);
    layout->addLayout(groepen, 1);

    connect(omhoog, &QToolButton::clicked, this, [this] { UpDown2Click(true); });
    connect(omlaag, &QToolButton::clicked, this, [this] { UpDown2Click(false); });
    connect(toevoegen_button, &QPushButton::clicked, this, &Ttab_planningen::ToevoegenClick);
    connect(wijzigen_button, &QPushButton::clicked, this, &Ttab_planningen::WijzigenClick);
    connect(verwijderen_button, &QPushButton::clicked, this, &Ttab_planningen::VerwijderenClick);
    connect(carnaval_button, &QPushButton::clicked, this, &Ttab_planningen::CarnavalClick);

    algemene_feestdagen_inlezen();
}

Ttab_planningen::~Ttab_planningen() = default;

int Ttab_planningen::jaar() const
{
    bool ok = false;
    const int j = Edit4->text().trimmed().toInt(&ok);
    // For example, an empty field gives 2016.
    return ok ? j : 2016;
}

void Ttab_planningen::jaar_tonen(int nieuwJaar)
{
    // Easter and the weekdays need a Gregorian year that QDate can hold.
    Edit4->setText(QString::number(qBound(1583, nieuwJaar, 9999)));
    // The field is set first because both fills read the year from it; 1500 becomes 1583 and 12000
    // becomes 9999.
    algemene_feestdagen_inlezen();
    vakantiedagen_inlezen();
}

void Ttab_planningen::laden(ProfileFile& profiel)
{
    const QString formaat = SystemLocale::shortDateFormat();
    const QList<Vakantieperiode> perioden = vakantiedagen_lezen(profiel);
    vakantiedagen->clear();
    // At least one row; with no stored periods it is a single empty row.
    vakantiedagen->setRowCount(qMax(1, int(perioden.size())));
    for (int r = 0; r < perioden.size(); ++r) {
        const Vakantieperiode& p = perioden.at(r);
        vakantiedagen->setCell(0, r, p.naam);
        // Stored dates become locale text; the year stays text and is later compared with the year
        // field.
        vakantiedagen->setCell(1, r, tekst::converteer_naar_systemdatum(p.start, formaat));
        vakantiedagen->setCell(2, r, tekst::converteer_naar_systemdatum(p.eind, formaat));
        vakantiedagen->setCell(3, r, p.jaar);
    }
    // Fills both grids for the year already in the field.
    jaar_tonen(jaar());
}

void Ttab_planningen::geladen()
{
    // Shows the current year with its holidays and periods.
    jaar_tonen(Clock::today().year());
}

bool Ttab_planningen::opslaan(ProfileFile& profiel)
{
    // Moves edits of the shown year into the model first; without this they would not be written.
    vakantiedagen_opslaan();
    const QString formaat = SystemLocale::shortDateFormat();
    QList<Vakantieperiode> perioden;
    // Every model row is written, each date converted back from locale text to dd-MM-yyyy.
    for (int r = 0; r < vakantiedagen->rowCount(); ++r) {
        Vakantieperiode p;
        p.naam = vakantiedagen->cell(0, r);
        p.start = tekst::convert_naar_pellastodatum(vakantiedagen->cell(1, r), formaat);
        p.eind = tekst::convert_naar_pellastodatum(vakantiedagen->cell(2, r), formaat);
        p.jaar = vakantiedagen->cell(3, r);
        perioden.append(p);
    }
    return vakantiedagen_schrijven(profiel, perioden);
}

void Ttab_planningen::algemene_feestdagen_inlezen()
{
    THolidayTable dagen;
    // Fills dagen with the holidays of the field's year.
    nederlandse_feestdagen(jaar(), dagen);
    GridModel& m = alg_dagen->model();
    m.clearRows(1, m.rowCount() - 1);
    // Header plus one row per holiday.
    m.setRowCount(1 + int(dagen.size()));
    for (int i = 0; i < dagen.size(); ++i) {
        m.setCell(0, i + 1, dagen.at(i).Name);
        m.setCell(1, i + 1, systeemdatum(dagen.at(i).Date));
        m.setCell(2, i + 1, weekdagnaam(dagen.at(i).Date));
    }
}

void Ttab_planningen::vakantiedagen_inlezen()
{
    GridModel& m = bedr_dagen->model();
    m.clearRows(1, m.rowCount() - 1);
    // Starts again from the header and one data row, which the first matching period reuses.
    m.setRowCount(2);
    const QString jaarTekst = Edit4->text().trimmed();
    int r = 0;
    for (int i = 0; i < vakantiedagen->rowCount(); ++i) {
        // Years are compared as trimmed text: a period stored with year 2024 shows only while the
        // field reads 2024.
        if (vakantiedagen->cell(3, i).trimmed() != jaarTekst)
            continue;
        // r counts the matches and is also the target row: the first match goes into row 1, the
        // second into a new row 2, and so on.
        ++r;
        if (r >= m.rowCount())
            m.setRowCount(r + 1);
        for (int c = 0; c < 3; ++c)
            m.setCell(c, r, vakantiedagen->cell(c, i));
    }
    // Row 1 is hidden when nothing matched and shown otherwise.
    m.setRowHeight(1, r == 0 ? 0 : m.defaultRowHeight());
    m.setCurrent(0, 1);
}

void Ttab_planningen::vakantiedagen_opslaan()
{
    const QString jaarTekst = Edit4->text().trimmed();
    // Bottom-up so removals do not shift rows still to be checked; the model's last row is cleared
    // rather than removed, so it keeps one row.
    for (int i = vakantiedagen->rowCount() - 1; i >= 0; --i) {
        if (vakantiedagen->cell(3, i).trimmed() != jaarTekst)
            continue;
        if (vakantiedagen->rowCount() > 1)
            vakantiedagen->removeRows(i);
        else
            vakantiedagen->clearRows(0, 0);
    }
    const GridModel& m = bedr_dagen->model();
    for (int r = 1; r < m.rowCount(); ++r) {
        // Rows without a start date, such as the hidden empty row, are skipped.
        if (m.cell(1, r).isEmpty())
            continue;
        int doel = vakantiedagen->rowCount();
        // A model reduced to its single cleared row takes the first period in that row instead of
        // growing.
        const bool enkeleLegeRij = doel == 1 && vakantiedagen->cell(0, 0).isEmpty() &&
                                   vakantiedagen->cell(1, 0).isEmpty() &&
                                   vakantiedagen->cell(3, 0).isEmpty();
        if (enkeleLegeRij)
            doel = 0;
        else
            vakantiedagen->setRowCount(doel + 1);
        vakantiedagen->setCell(0, doel, m.cell(0, r));
        vakantiedagen->setCell(1, doel, m.cell(1, r));
        vakantiedagen->setCell(2, doel, m.cell(2, r));
        // Each stored row gets the field's year, so it shows again when that year is chosen.
        vakantiedagen->setCell(3, doel, jaarTekst);
    }
}

void Ttab_planningen::UpDown2Click(bool omhoogKlik)
{
    // Stored before jaar_tonen, whose vakantiedagen_inlezen replaces the content of bedr_dagen
    // with the new year's periods.
    vakantiedagen_opslaan();
    jaar_tonen(jaar() + (omhoogKlik ? 1 : -1));
}

bool Ttab_planningen::geen_perioden() const
{
    const GridModel& m = bedr_dagen->model();
    // No period: header plus one data row whose name and start date are empty.
    return m.rowCount() <= 2 && m.cell(0, 1).isEmpty() && m.cell(1, 1).isEmpty();
}

void Ttab_planningen::periode_invoeren(int mode, const QString& naam, const QString& start,
                                       const QString& eind)
{
    // unique_ptr deletes the dialog once execModal has returned.
    auto dialoog = std::make_unique<Tf_vakantiedagen>(mode, &bedr_dagen->model(), this);
    // Mode 0 opens with empty fields; the other modes prefill the name and both dates, converted
    // from locale text.
    if (mode != 0) {
        dialoog->omschrijving->setText(naam);
        dialoog->startdatum->setDate(uitSysteemdatum(start));
        dialoog->einddatum->setDate(uitSysteemdatum(eind));
    }
    Dialogs::execModal(dialoog.get());
    // Forces a repaint of bedr_dagen, whose model was handed to the dialog.
    bedr_dagen->viewport()->update();
}

void Ttab_planningen::ToevoegenClick()
{
    periode_invoeren(0, {}, {}, {});
}

void Ttab_planningen::WijzigenClick()
{
    // With no period there is no row to change, so the user is told instead.
    if (geen_perioden()) {
        Dialogs::information(
            QStringLiteral("er zijn nog geen vakantie en/of vrije dagen ingevoerd"), this);
        return;
    }
    const GridModel& m = bedr_dagen->model();
    const int r = m.row();
    // The current row's name, start and end are passed with mode 2.
    periode_invoeren(2, m.cell(0, r), m.cell(1, r), m.cell(2, r));
}

void Ttab_planningen::VerwijderenClick()
{
    // Nothing to delete while the only row is empty and hidden.
    if (geen_perioden())
        return;
    GridModel& m = bedr_dagen->model();
    const int r = m.row();
    // Cleared first so that the last data row stays, empty and hidden, instead of being removed,
    // which keeps geen_perioden true.
    m.clearRows(r, r);
    if (m.rowCount() > 2)
        m.removeRows(r);
    else
        m.setRowHeight(1, 0);
}

void Ttab_planningen::CarnavalClick()
{
    const int j = jaar();
    // Mode 1, prefilled with the name karnavalsvakantie and the carnival dates of the shown year
    // as locale text.
    periode_invoeren(1, QStringLiteral("karnavalsvakantie"), systeemdatum(carnaval_start(j)),
                     systeemdatum(carnaval_eind(j)));
}
