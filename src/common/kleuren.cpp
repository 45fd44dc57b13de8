/*
 * Converts between the stored colour texts and QColor, in both directions. uitTekst trims the text
 * and tries the fixed names, then the system names (read from the application palette at call
 * time), then a number in blue-green-red order. naarTekst gives the first fixed name whose RGB
 * equals the colour, else the number in hex. Because clGray and clDkGray share 0x808080, and
 * clSilver and clLtGray share 0xC0C0C0, a round trip turns clDkGray into clGray and clLtGray into
 * clSilver. System names are read but never written.
 */
#include "kleuren.h"

#include <QApplication>
#include <QPalette>

namespace kleuren {
namespace {

struct Naam {
    const char* naam;
    QRgb rgb;
};

// The named colours of the earlier Windows version, with their RGB values.
const Naam vasteKleuren[] = {
    {"clBlack", qRgb(0x00, 0x00, 0x00)},      {"clMaroon", qRgb(0x80, 0x00, 0x00)},
    {"clGreen", qRgb(0x00, 0x80, 0x00)},      {"clOlive", qRgb(0x80, 0x80, 0x00)},
    {"clNavy", qRgb(0x00, 0x00, 0x80)},       {"clPurple", qRgb(0x80, 0x00, 0x80)},
    {"clTeal", qRgb(0x00, 0x80, 0x80)},       {"clGray", qRgb(0x80, 0x80, 0x80)},
    {"clSilver", qRgb(0xC0, 0xC0, 0xC0)},     {"clRed", qRgb(0xFF, 0x00, 0x00)},
    {"clLime", qRgb(0x00, 0xFF, 0x00)},       {"clYellow", qRgb(0xFF, 0xFF, 0x00)},
    {"clBlue", qRgb(0x00, 0x00, 0xFF)},       {"clFuchsia", qRgb(0xFF, 0x00, 0xFF)},
    {"clAqua", qRgb(0x00, 0xFF, 0xFF)},       {"clWhite", qRgb(0xFF, 0xFF, 0xFF)},
    {"clMoneyGreen", qRgb(0xC0, 0xDC, 0xC0)}, {"clSkyBlue", qRgb(0xA6, 0xCA, 0xF0)},
    {"clCream", qRgb(0xFF, 0xFB, 0xF0)},      {"clMedGray", qRgb(0xA0, 0xA0, 0xA4)},
    {"clLtGray", qRgb(0xC0, 0xC0, 0xC0)},     {"clDkGray", qRgb(0x80, 0x80, 0x80)},
};

// Unlike Naam, the value is a palette role, so the colour follows whatever palette the application
// has when uitTekst runs.
struct SysteemNaam {
    const char* naam;
    QPalette::ColorRole rol;
};

// System colours follow the desktop's palette.
const SysteemNaam systeemKleuren[] = {
    {"clBtnFace", QPalette::Button},
    {"clWindow", QPalette::Base},
    {"clWindowText", QPalette::WindowText},
    {"clHighlight", QPalette::Highlight},
    {"clHighlightText", QPalette::HighlightedText},
    {"clBtnText", QPalette::ButtonText},
    {"clInfoBk", QPalette::ToolTipBase},
    {"clInfoText", QPalette::ToolTipText},
    {"clBtnShadow", QPalette::Dark},
    {"clBtnHighlight", QPalette::Light},
};

// The low byte is red, the next green, the third blue. For example, 0x0000FFFF gives red 0xFF,
// green 0xFF and blue 0, which is yellow. The top byte is ignored here; uitTekst rejects it
// beforehand.
QColor uitBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

QColor uitTekst(const QString& invoer)
{
    const QString tekst = invoer.trimmed();
    // Fixed names are tried before system names, case-insensitively, after trimming, so " CLYELLOW
    // " matches.
    for (const Naam& n : vasteKleuren)
        if (tekst.compare(QLatin1String(n.naam), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(n.rgb);
    for (const SysteemNaam& n : systeemKleuren)
        if (tekst.compare(QLatin1String(n.naam), Qt::CaseInsensitive) == 0)
            return QApplication::palette().color(n.rol);
    bool ok = false;
    quint32 waarde = 0;
    // "$" and "0x" both mean hex. Anything else is read as a signed decimal, so "-1" becomes
    // 0xFFFFFFFF and is rejected below.
    if (tekst.startsWith(QLatin1Char('$')))
        waarde = tekst.mid(1).toUInt(&ok, 16);
    else if (tekst.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        waarde = tekst.mid(2).toUInt(&ok, 16);
    else
        waarde = quint32(tekst.toInt(&ok));
    // Text that cannot be parsed, or has a nonzero top byte such as "$01000000", gives a default,
    // invalid QColor.
    if (!ok || (waarde >> 24) != 0)
        return {};
    return uitBgr(waarde);
}

QString naarTekst(const QColor& kleur)
{
    for (const Naam& n : vasteKleuren)
        if (QColor::fromRgb(n.rgb) == kleur)
            return QLatin1String(n.naam);
    // Alpha is dropped. For example, red 0x12, green 0x34, blue 0x56 give 0x563412, written as
    // "$00563412".
    const quint32 bgr =
        quint32(kleur.red()) | (quint32(kleur.green()) << 8) | (quint32(kleur.blue()) << 16);
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace kleuren
