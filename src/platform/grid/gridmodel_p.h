#pragma once

// The storage behind GridModel, shared by its source files.

#include <memory>
#include <vector>

#include "gridmodel.h"

// What a cell carries besides its text; allocated only for cells that need it.
struct GridModel::Extra {
    CellStyle style;
    int image = -1;
    Qt::Alignment imageAlign = Qt::AlignCenter;
    CellControl control = CellControl::None;
    bool state = false;
    bool boundToText = false;

    void clearContent()
    {
        image = -1;
        imageAlign = Qt::AlignCenter;
        control = CellControl::None;
        state = false;
        boundToText = false;
    }
};

struct GridModel::Cell {
    QString text;
    std::unique_ptr<Extra> extra;

    Cell() = default;
    Cell(const Cell& o) : text(o.text), extra(o.extra ? std::make_unique<Extra>(*o.extra) : nullptr)
    {
    }
    Cell& operator=(const Cell& o)
    {
        if (this != &o) {
            text = o.text;
            extra = o.extra ? std::make_unique<Extra>(*o.extra) : nullptr;
        }
        return *this;
    }
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    void clearContent()
    {
        text.clear();
        if (extra)
            extra->clearContent();
    }
};

struct GridModel::Row {
    std::vector<Cell> cells;
    int height = 0;
    int nodeSpan = 0; // > 0: this row heads a node over nodeSpan rows, itself included
    bool nodeCollapsed = false;
    bool hiddenByNode = false;
};
