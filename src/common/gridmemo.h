#pragma once

#include <QString>
#include <QStringList>

#include "gridfiles.h"

class GridModel;

// A grid stored as grid memo text in a column of the project database: one line
// "col~row~text" per non-empty cell. Line breaks inside a cell are kept as the grid cell
// file keeps them (CR as byte 9, LF as byte 8), so that every line of the text stays one cell.
namespace gridmemo {

// The stored text of the grid: the cells the options select, line breaks escaped, then the
// quote escaping of texts bound for the databases.
QString opslagtekst(const GridModel& grid, GridFiles::MemoOptions opties = {});

// Reads the stored memo text into the grid: the quote escaping is undone first, escaped line
// breaks are restored, the grid grows to the largest column and row met, and cells the text
// does not mention keep their values. A line whose column or row is not a whole number is
// left out and reported in meldingen with the table it came from; the other lines are read all
// the same. False when a line was left out.
bool inlezen(GridModel& grid, const QString& opgeslagen, const QString& tabel,
             QStringList& meldingen);

} // namespace gridmemo
