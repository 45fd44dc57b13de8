/*
 * Converts a Lettertype between the profile file's comma-separated text and a QFont. lees_font
 * reads the five fields in the order get_font writes them, and font builds the QFont that is
 * shown. neemOver copies a font chosen on screen back into this one and leaves the character set
 * and colour as they were.
 */
#include "lettertype.h"

#include "common/kleuren.h"
#include "fonts.h"

void Lettertype::lees_font(const QString& waarde)
{
    if (waarde.isEmpty()) {
        *this = Lettertype{};
        return;
    }
    // get_font ends with a comma, so its text splits into six fields; the empty sixth one is never
    // read.
    const QStringList velden = waarde.split(QLatin1Char(','));
    bool ok = false;
    naam = velden.value(0);
    if (velden.size() > 1)
        if (const int g = velden.at(1).trimmed().toInt(&ok); ok)
            grootte = g;
    if (velden.size() > 2)
        if (const int t = velden.at(2).trimmed().toInt(&ok); ok)
            tekenset = t;
    if (velden.size() > 3)
        if (const QColor k = kleuren::uitTekst(velden.at(3)); k.isValid())
            kleur = k;
    if (velden.size() > 4)
        if (const int s = velden.at(4).trimmed().toInt(&ok); ok)
            stijl = s;
}

QString Lettertype::get_font() const
{
    const QChar k = QLatin1Char(',');
    return naam + k + QString::number(grootte) + k + QString::number(tekenset) + k +
           kleuren::naarTekst(kleur) + k + QString::number(stijl) + k;
}

QFont Lettertype::font() const
{
    // A stijl of 5 gives bold and underline but not italic, because 5 & 2 is zero.
    QFont f = Fonts::font(naam, grootte, stijl & 1, stijl & 2, stijl & 4);
    f.setStrikeOut(stijl & 8);
    return f;
}

void Lettertype::neemOver(const QFont& f)
{
    // A family the program maps keeps the name it was stored under.
    if (Fonts::mapFamily(naam) != f.family())
        naam = f.family();
    if (f.pointSize() > 0)
        grootte = f.pointSize();
    stijl = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
            (f.strikeOut() ? 8 : 0);
}
