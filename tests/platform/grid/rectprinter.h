#pragma once

// Readable gtest output for the cell ranges the grid tests compare.
#include <QRect>

#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
