#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class GridModel;

// The tender-result grid's rules: columns 0 ranking number, 1 name, 2 place (empty on the own
// company's row), 3 the bid formatted, 4 difference to the lowest bid, 5 that difference in
// per cent, 6 the bid as typed, 7 unused, 8 the bidder's address-book id. Row 0 is the header.
namespace uitslag {

enum Kolom {
    Volgno = 0,
    Naam = 1,
    Plaats = 2,
    FBedrag = 3,
    Verschil = 4,
    Percentage = 5,
    Bedrag = 6,
    OaId = 8
};
constexpr int kolommen = 9;

// Sorts the bidders by the bid as typed, read as bedrag_waarde reads it (numbers ascending,
// then texts that are no number, equal bids keeping their order), numbers them from 1 and
// computes every bid's difference to the lowest, "#,##0" in money and "#,##0.0" in per cent
// with the locale's separators; the lowest row's difference cells are empty, and so is every
// percentage when the lowest bid is 0.
void doorrekenen(GridModel& grid, const QLocale& locale);

// A bid as the user types it, in the locale's number format (thousands separators allowed);
// false when the text is no finite number.
bool bedrag_lezen(const QString& tekst, const QLocale& locale, double* waarde);
// A stored bid: the locale's format, or else the C format of older results.
bool bedrag_waarde(const QString& tekst, const QLocale& locale, double* waarde);
// The bid as the grid shows it: whole units with thousands separators, nothing for 0.
QString bedrag_opmaken(double waarde, const QLocale& locale);

// A number with the locale's separators and the given decimals, halves to the even neighbour.
QString getal_opmaken(double waarde, int decimalen, const QLocale& locale);

// The value of the bookmark "laagste_inschrijver": name, " uit ", place of row 1.
QString laagste_inschrijver(const GridModel& grid);

// The widths of columns 0 to 5 so that they fill the available width exactly: columns 4 and 5
// start at tekstbreedte, every column but 1 is scaled by the same factor (halves to even) and
// column 1 takes what is left.
QList<int> kolombreedtes(const QList<int>& breedtes, int tekstbreedte, int beschikbaar);

} // namespace uitslag
