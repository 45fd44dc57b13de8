#include "fonts.h"

QString Fonts::mapFamily(const QString& family)
{
    struct Mapping {
        const char* from;
        const char* to;
    };
    static const Mapping mappings[] = {
        {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"Tahoma", "DejaVu Sans"},
        {"Small Fonts", "DejaVu Sans"},
    };
    const QString name = family.trimmed();
    for (const Mapping& m : mappings)
        if (name.compare(QLatin1String(m.from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.to);
    return family;
}

QFont Fonts::font(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f(mapFamily(family));
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Never let font matching fall back to a bitmap face: the page is printed at high
    // resolution and measured in millimetres.
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}
