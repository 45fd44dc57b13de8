#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QPixmap>

#include <functional>
#include <memory>
#include <vector>

#include "gridmodel.h"

class QLineEdit;
class GridInplaceEditor;

// The string grid on screen: a custom-painted scroll area over a GridModel. Fixed rows at the
// top and fixed columns at both sides stay in place while the rest scrolls by whole rows and
// columns; rows and columns of size 0 are not drawn and keyboard navigation passes them.
//
// Geometry (cellRect, mouseToCell) is in widget coordinates. Scrolling state, the current
// cell and the selection live in the model, so logic can be tested without a view; setting the
// current cell scrolls it into view while the grid is shown.
//
// Events are std::function members called synchronously; an unset member does nothing.
// Writes by code never raise onCellsChanged: it reports user edits only.
class AdvStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit AdvStringGrid(QWidget* parent = nullptr);
    // Shares `model` (not owned), e.g. with a hidden work grid.
    explicit AdvStringGrid(GridModel* model, QWidget* parent = nullptr);
    ~AdvStringGrid() override;

    GridModel& model() { return *m_model; }
    const GridModel& model() const { return *m_model; }
    // Shows another model (not owned); nullptr goes back to the grid's own one.
    void setModel(GridModel* model);

    // Shortcuts to the model for the calls every screen makes.
    QString cell(int c, int r) const { return m_model->cell(c, r); }
    void setCell(int c, int r, const QString& text) { m_model->setCell(c, r, text); }
    int colCount() const { return m_model->colCount(); }
    int rowCount() const { return m_model->rowCount(); }
    int col() const { return m_model->col(); }
    int row() const { return m_model->row(); }
    void setCurrent(int c, int r) { m_model->setCurrent(c, r); }
    int topRow() const { return m_model->topRow(); }
    void setTopRow(int r) { m_model->setTopRow(r); }
    int leftCol() const { return m_model->leftCol(); }
    void setLeftCol(int c) { m_model->setLeftCol(c); }

    // Images drawn in cells by index (not owned; may be shared by several grids).
    void setImageList(const QList<QPixmap>* images);
    const QList<QPixmap>* imageList() const { return m_images; }

    // In-place editing of non-fixed cells (see onCanEditCell).
    bool editing() const { return m_editing; }
    void setEditing(bool on) { m_editing = on; }
    bool isEditorActive() const;
    QLineEdit* inplaceEditor() const;
    void showEditor(); // on the current cell, when it may be edited
    void hideEditor(bool commit = true);

    // Colours: fixed cells, selection, selected text, grid lines.
    QColor fixedColor() const { return m_fixedColor; }
    void setFixedColor(const QColor& color);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor& color);
    QColor selectionTextColor() const { return m_selectionTextColor; }
    void setSelectionTextColor(const QColor& color);
    QColor gridLineColor() const { return m_gridLineColor; }
    void setGridLineColor(const QColor& color);

    // Geometry, in widget coordinates. cellRect is empty for a cell that is not in view
    // (scrolled away or outside the counts); a hidden cell has width or height 0.
    QRect cellRect(int c, int r) const;
    // The cell under a point, fixed cells included; false (and -1, -1) outside every cell.
    bool mouseToCell(const QPoint& pos, int& c, int& r) const;
    // Scrollable rows and columns that are wholly in view from topRow / leftCol on.
    int visibleRowCount() const;
    int visibleColCount() const;
    // Width of a text in the grid's font.
    int textWidth(const QString& text) const;

    // Suspends repainting and scroll bar updates around bulk changes; nests.
    void beginUpdate();
    void endUpdate();

    // ---- events ----
    // Per-draw colours and font, after the stored style has been applied.
    std::function<void(int c, int r, bool selected, QColor& background, QColor& textColor,
                       QFont& font)>
        onGetCellColor;
    std::function<void(int c, int r, Qt::Alignment& alignment)> onGetAlignment;
    // After the default drawing of a cell; rect is the cell's (or merge's) rectangle.
    std::function<void(QPainter& painter, int c, int r, const QRect& rect)> onDrawCell;
    std::function<void(int c, int r, bool& canEdit)> onCanEditCell;
    std::function<void(int c, int r, bool& allow)> onCanClickCell;
    std::function<void(int c, int r, bool& canSelect)> onSelectCell;
    std::function<void(int c, int r)> onClickCell;
    std::function<void(int c, int r)> onDblClickCell;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& pos)>
        onMouseDown;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& pos)>
        onMouseUp;
    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, const QPoint& pos)>
        onMouseMove;
    // Every key once, in the grid or its editor. Setting key to 0 consumes it.
    std::function<void(int& key, Qt::KeyboardModifiers mods)> onKeyDown;
    // Every typed character once, with the text it will change and the selected part of it
    // (outside the editor: the cell text, wholly selected, since typing replaces it). Setting
    // ch to a null QChar refuses it; another character replaces it.
    std::function<void(QChar& ch, const QString& text, int selStart, int selLength)> onKeyPress;
    std::function<void(int key, Qt::KeyboardModifiers mods)> onKeyUp;
    // When an edit ends with a commit; may rewrite the value.
    std::function<void(int c, int r, QString& value)> onCellValidate;
    std::function<void(int c, int r, const QString& value)> onSetEditText;
    // A user edit changed a cell's text.
    std::function<void(int c, int r)> onCellsChanged;
    std::function<void()> onTopLeftChanged;
    std::function<void(int c, int r, bool checked)> onCheckBoxClick;
    std::function<void(int c, int r, bool checked)> onRadioClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class GridInplaceEditor;

    struct Span {
        int index;
        int pos;
        int size;
    };

    void init();
    void connectModel();
    void disconnectModel();
    void modelLayoutChanged();
    void modelDataChanged();
    void modelCurrentChanged();
    void modelTopLeftChanged();
    void scheduleRepaint();

    // Positions in viewport coordinates; for rows and columns out of view they continue the
    // layout beyond the viewport edges, as merged ranges need.
    int fixedLeftWidth() const;
    int fixedTopHeight() const;
    int fixedRightWidth() const;
    int rightFixedStart() const;
    int colX(int c) const;
    int rowY(int r) const;
    QRect viewportCellRect(int c, int r) const;
    QRect viewportRangeRect(const QRect& range) const;
    bool viewportToCell(const QPoint& pos, int& c, int& r) const;
    std::vector<Span> visibleCols() const;
    std::vector<Span> visibleRows() const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void updateScrollBars();
    void ensureVisible(int c, int r);

    void paintCell(QPainter& p, int c, int r, const QRect& rect);
    QRect controlRect(int c, int r, const QRect& cellRect) const;
    QRect nodeButtonRect(int r, const QRect& cellRect) const;

    bool canEdit(int c, int r) const;
    bool moveCurrent(int c, int r, bool extend);
    bool navigate(int key, Qt::KeyboardModifiers mods);
    int nextVisibleRow(int from, int step) const;
    int nextVisibleCol(int from, int step) const;
    bool deliverKeyDown(QKeyEvent* event, int& key);
    bool deliverKeyPress(QChar& ch, const QString& text, int selStart, int selLength);
    // Handles a key the editor received; false lets the editor process it.
    bool editorKeyPress(QKeyEvent* event);
    void editorKeyRelease(QKeyEvent* event);
    void startEdit(const QString* replacement);
    void placeEditor();

    std::unique_ptr<GridModel> m_ownModel;
    GridModel* m_model = nullptr;
    QList<QMetaObject::Connection> m_connections;
    const QList<QPixmap>* m_images = nullptr;
    bool m_editing = false;
    GridInplaceEditor* m_editor = nullptr;
    int m_editCol = -1;
    int m_editRow = -1;
    QColor m_fixedColor;
    QColor m_selectionColor;
    QColor m_selectionTextColor;
    QColor m_gridLineColor;
    int m_updateLock = 0;
    bool m_syncingScroll = false;
    int m_pressCol = -1;
    int m_pressRow = -1;
    int m_anchorCol = -1; // where a range selection started
    int m_anchorRow = -1;
    bool m_dragSelecting = false;
};
