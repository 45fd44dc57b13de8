#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// A font as the personal profile file stores it:
// "<name>,<size>,<character set>,<colour>,<style>," with a comma after every field; the
// size in points, the character set as a number, the colour as a colour text (kleuren) and
// the style as the sum of bold 1, italic 2, underline 4 and strike-out 8.
struct Lettertype {
    QString naam = QStringLiteral("Tahoma");
    int grootte = 8;
    int tekenset = 1;
    QColor kleur = Qt::black;
    int stijl = 0;

    // Reads a stored text into this font. An empty text gives Tahoma, 8 points, character set
    // 1, black, no style. Otherwise the fields are taken in order; a field that cannot be
    // read (a size, character set or style that is no number, an unknown colour) keeps the
    // value this font had.
    void lees_font(const QString& waarde);
    QString get_font() const;

    // The font to show (the family mapped to an installed one) and back.
    QFont font() const;
    void neemOver(const QFont& font);
};
