#pragma once

// Small value types shared by the grid model, the grid files and the grid view.

#include <QColor>
#include <QString>
#include <Qt>

// Attributes stored with one cell. A default-constructed style means "as the grid draws it":
// an invalid colour, an empty family, size 0 and empty alignment all fall back to the grid.
struct CellStyle {
    QColor background;
    QColor fontColor;
    QString fontFamily;
    int fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment alignment = {};

    bool isDefault() const
    {
        return !background.isValid() && !fontColor.isValid() && fontFamily.isEmpty() &&
               fontSize == 0 && !bold && !italic && !underline && alignment == Qt::Alignment{};
    }
    bool operator==(const CellStyle&) const = default;
};

// How sortByColumn compares two cells.
enum class SortMode {
    Auto,      // numbers (numerically) before texts (as Text)
    Numeric,   // numbers; a text that is no number counts as 0
    Text,      // locale-aware, case-sensitive
    TextNoCase // locale-aware, ignoring case
};

// The kind of control a cell carries besides its text.
enum class CellControl { None, CheckBox, RadioButton };
