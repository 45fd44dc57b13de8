#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QRect>

#include <vector>

#include "gridtypes.h"

// The data of a string grid: texts, sizes, stored styles, image indexes, check boxes and
// radio buttons, merged ranges, row nodes, and the cursor, selection and scroll position.
// Cells are addressed (column, row) from 0 with the fixed rows and columns counted in.
// Usable on its own: hidden work grids and tests need no view. Reads outside the counts give
// empty values; writes outside the counts are ignored.
//
// Merged cells: every cell of a merged range reads and writes its anchor (the range's top-left
// cell) - text, style, image and control alike. The covered cells keep what they held before the
// merge and show it again after a split.
//
// Cells, styles, images, controls, merges, sizes and nodes move with their rows and columns on
// insert, remove, move, exchange and sort.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { ImageIndexRole = Qt::UserRole + 1, ImageAlignmentRole, ControlRole };

    explicit GridModel(QObject* parent = nullptr);
    GridModel(int cols, int rows, QObject* parent = nullptr);
    ~GridModel() override;

    // Counts. Growing adds empty cells of the default size; shrinking discards everything
    // beyond the new count (texts, styles, images, controls, merges, sizes, nodes).
    int colCount() const { return m_colCount; }
    void setColCount(int n);
    int rowCount() const;
    void setRowCount(int n);
    bool isValidCell(int c, int r) const;

    // Texts.
    QString cell(int c, int r) const;
    void setCell(int c, int r, const QString& text);
    // Empties every text, removes images, check boxes, radio buttons and merges; counts,
    // sizes, styles and fixed counts stay.
    void clear();
    // The same for the rows from..to (inclusive); merges reaching into them are undone.
    void clearRows(int from, int to);
    // Removes every stored style.
    void clearStyles();

    // Fixed rows at the top, fixed columns at the left and at the right.
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);
    int fixedRightCols() const { return m_fixedRightCols; }
    void setFixedRightCols(int n);
    bool isFixedCell(int c, int r) const;

    // Sizes in pixels. A size of 0 hides the row or column; a collapsed node reports 0 for
    // its child rows while keeping their own height for when it is expanded. Setting a default
    // gives every existing row or column that size, as the grid always did.
    int colWidth(int c) const;
    void setColWidth(int c, int width);
    int rowHeight(int r) const;
    void setRowHeight(int r, int height);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    // Whether cells show more than one line; when not, loading a grid cell file keeps only the
    // text before the first carriage return.
    bool multiLineCells() const { return m_multiLine; }
    void setMultiLineCells(bool on);

    // Stored styles.
    CellStyle cellStyle(int c, int r) const;
    void setCellStyle(int c, int r, const CellStyle& style);
    void setCellColor(int c, int r, const QColor& color); // invalid colour: the grid's own
    void setFontColor(int c, int r, const QColor& color);
    void setCellAlignment(int c, int r, Qt::Alignment alignment);
    void setCellFont(int c, int r, const QString& family, int pointSize, bool bold = false,
                     bool italic = false, bool underline = false);
    // The same style for every cell of a row.
    void setRowStyle(int r, const CellStyle& style);

    // Images, by index into the image list of the view.
    void setImage(int c, int r, int index, Qt::Alignment alignment = Qt::AlignCenter);
    void removeImage(int c, int r);
    int imageIndex(int c, int r) const; // -1: none
    Qt::Alignment imageAlignment(int c, int r) const;

    // Check boxes and radio buttons. A check box bound to the text keeps its state in the cell
    // text ("Y" checked, "N" not); the others keep it apart from the text.
    void addCheckBox(int c, int r, bool checked, bool boundToText = false);
    void removeCheckBox(int c, int r);
    bool hasCheckBox(int c, int r) const;
    bool isCheckBoxBoundToText(int c, int r) const;
    bool checkBoxState(int c, int r) const;
    void setCheckBoxState(int c, int r, bool checked);
    void addRadioButton(int c, int r, bool checked);
    void removeRadioButton(int c, int r);
    bool hasRadioButton(int c, int r) const;
    bool radioState(int c, int r) const;
    void setRadioState(int c, int r, bool checked);
    CellControl control(int c, int r) const;

    // Merged ranges; a new range replaces any range it overlaps. Ranges are clipped to the
    // counts; a range of one cell is no merge.
    void mergeCells(int c, int r, int spanCols, int spanRows);
    void splitCells(int c, int r);
    void splitAll();
    QRect mergedRange(int c, int r) const; // x = column, y = row; 1x1 when not merged
    bool isMerged(int c, int r) const;
    bool isMergeAnchor(int c, int r) const;
    const std::vector<QRect>& merges() const { return m_merges; }

    // Row and column operations. A merge grows when rows or columns are inserted inside it and
    // shrinks when some of its rows or columns are removed (its text then stays on the new
    // anchor); a merge that a move or sort would tear apart is undone.
    void insertRows(int r, int n = 1);
    void removeRows(int r, int n = 1);
    void moveRow(int from, int to); // the row ends at index `to`, rows between shift by one
    void insertCols(int c, int n = 1);
    void removeCols(int c, int n = 1);
    void moveCol(int from, int to);
    // Exchanges the column blocks a..a+n-1 and b..b+n-1 (which must not overlap) with their
    // widths.
    void exchangeCols(int a, int b, int n = 1);

    // Stable ascending sort of the rows fixedRows..rowCount-1 on column c.
    void sortByColumn(int c, SortMode mode = SortMode::Auto, bool blanksLast = false);

    // Row nodes: row r heads a node over `span` rows, itself included. Collapsing hides the
    // rows r+1..r+span-1 (their height reads 0); indexes stay the same.
    void addNode(int r, int span);
    void removeNode(int r);
    bool isNode(int r) const;
    int nodeSpan(int r) const;
    bool isNodeCollapsed(int r) const;
    void setNodeCollapsed(int r, bool collapsed);
    void expandAll();
    void collapseAll();

    // Current cell: clamped out of the fixed area into the scrollable one (a hidden row or
    // column may still be made current by code).
    int col() const { return m_col; }
    int row() const { return m_row; }
    void setCurrent(int c, int r);
    void setCol(int c) { setCurrent(c, m_row); }
    void setRow(int r) { setCurrent(m_col, r); }
    // Selection as an inclusive range (left/top/right/bottom). Single-cell mode selects the
    // current cell, row mode every scrollable column of the current row; range mode lets
    // setSelection make larger ranges.
    bool rowSelect() const { return m_rowSelect; }
    void setRowSelect(bool on);
    bool rangeSelect() const { return m_rangeSelect; }
    void setRangeSelect(bool on);
    QRect selection() const { return m_selection; }
    // The range between two corner cells, in any order.
    void setSelection(int c1, int r1, int c2, int r2);
    void setSelection(const QRect& range)
    {
        setSelection(range.left(), range.top(), range.right(), range.bottom());
    }
    // First scrollable row and column shown.
    int topRow() const { return m_topRow; }
    void setTopRow(int r);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int c);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent) override;
    bool removeRows(int row, int count, const QModelIndex& parent) override;
    bool insertColumns(int column, int count, const QModelIndex& parent) override;
    bool removeColumns(int column, int count, const QModelIndex& parent) override;

signals:
    void sizesChanged(); // widths, heights, fixed counts, nodes collapsed or expanded
    void currentChanged(int c, int r);
    void selectionChanged();
    void topLeftChanged();

private:
    struct Extra;
    struct Cell;
    struct Row;

    const Cell* cellAt(int c, int r) const; // merge-resolved, nullptr outside
    Cell* cellAt(int c, int r);
    Extra* extraFor(int c, int r); // merge-resolved, created on demand, nullptr outside
    const Extra* extraAt(int c, int r) const;
    void resolve(int& c, int& r) const;
    int mergeIndexAt(int c, int r) const;
    void rebuildMergeLookup() const;
    void notifyCell(int c, int r);
    void notifyAll();
    Row makeRow() const;
    void applyRowOrder(const std::vector<int>& order);
    void applyColOrder(const std::vector<int>& order);
    void refreshNodeHiding();
    void clampState();
    void fixSelection();

    std::vector<Row> m_rows;
    std::vector<int> m_colWidths;
    int m_colCount = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_fixedRightCols = 0;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    bool m_multiLine = false;
    std::vector<QRect> m_merges;
    mutable QHash<quint64, int> m_mergeLookup;
    mutable bool m_mergeLookupDirty = false;
    int m_col = 0;
    int m_row = 0;
    bool m_rowSelect = false;
    bool m_rangeSelect = false;
    QRect m_selection{0, 0, 1, 1};
    int m_topRow = 0;
    int m_leftCol = 0;
};
