#pragma once

#include <QString>

#include <functional>

class GridModel;

// The two text forms in which grids are stored.
//
// Grid cell file: CR LF lines; "cols,rows"; "cw c,width" for every column; then "c,r,text" for
// every non-empty cell, row by row. A text holding a carriage return or a line feed is written
// with its line breaks as CR LF and then CR as byte 9, LF as byte 8 and NUL as byte 1; other
// texts are written unchanged. Files are written as UTF-8 and read as UTF-8 or Windows-1252.
//
// Grid memo text: lines "col~row~text" separated by CR LF, column by column and within a column
// row by row; the text is everything after the second "~".
namespace GridFiles {

// Writes the grid as a grid cell file (whole file or nothing). False with *error set when the
// file cannot be written.
bool saveCellFile(const GridModel& grid, const QString& path, QString* error = nullptr);

// Reads a grid cell file into the grid. The first line sets the counts (an empty first line
// leaves them); cells are not emptied first; cells outside the counts are skipped; a grid that
// does not show multi-line cells keeps only the text before the first carriage return.
// False with *error set when the file cannot be opened, the grid has no columns or rows, or a
// line is malformed (lines before it have been applied).
bool loadCellFile(GridModel& grid, const QString& path, QString* error = nullptr);

struct MemoOptions {
    // Writing: only non-empty cells (else every cell); rows from firstRow down.
    bool nonEmptyOnly = true;
    int firstRow = 0;
    // A cell for which this returns true is not written.
    std::function<bool(int c, int r)> skipCell;
    // Turns the text of a written cell into the text stored for it (for instance a date column
    // converted to its stored form). Called only for cells that are written.
    std::function<QString(int c, int r, const QString& text)> transform;
    // Line breaks inside texts: escaped with the bytes of the grid cell file when set (and
    // un-escaped again when reading); otherwise each line break is written as one space, so that
    // every line of the memo text stays one cell.
    bool escapeLineBreaks = false;

    // Reading: clear the grid first; set the row count first (when >= 0).
    bool clearFirst = false;
    int rowCountFirst = -1;
};

QString toMemoText(const GridModel& grid, const MemoOptions& options = {});

// Reads memo text into the grid: empty lines are skipped, the grid grows to col+1 / row+1 and
// never shrinks, cells the text does not mention keep their values. A line whose column or row
// is not a whole number of 0 or more gives false with *error set; lines before it have been
// applied.
bool fromMemoText(GridModel& grid, const QString& text, const MemoOptions& options = {},
                  QString* error = nullptr);

// The line-break escaping shared by both forms.
QString escapeLineBreaks(const QString& text);
QString unescapeLineBreaks(const QString& text);

} // namespace GridFiles
