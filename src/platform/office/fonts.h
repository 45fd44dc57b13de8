#pragma once

#include <QFont>
#include <QString>

// The fonts the program asks for by their Windows names, mapped to installed fonts with
// the same metrics, so that texts measured in millimetres keep their widths.
class Fonts {
public:
    // Arial → Liberation Sans, Times New Roman → Liberation Serif, Courier New →
    // Liberation Mono, Tahoma and "Small Fonts" → DejaVu Sans; names match without regard
    // to case. Any other family is returned as given.
    static QString mapFamily(const QString& family);

    // A font of the mapped family with the given size in points and styles.
    static QFont font(const QString& family, double pointSize, bool bold = false,
                      bool italic = false, bool underline = false);
};
