#pragma once

#include <QString>
#include <QStringList>

class GridModel;

// Reading a grid stored as grid memo text in a column of the project database.
namespace gridmemo {

// Reads the stored memo text into the grid: the quote escaping is undone first, the grid
// grows to the largest column and row met, and cells the text does not mention keep their
// values. A line whose column or row is not a whole number is left out and reported in
// meldingen with the table it came from; the other lines are read all the same. False when
// a line was left out.
bool inlezen(GridModel& grid, const QString& opgeslagen, const QString& tabel,
             QStringList& meldingen);

} // namespace gridmemo
