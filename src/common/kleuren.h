#pragma once

#include <QColor>
#include <QString>

// Colours as the profile files store them: a colour-constant name ("clYellow", any case)
// or a number in blue-green-red order, written "$00BBGGRR" (hex) or in decimal.
namespace kleuren {

// The colour of a stored text; an unknown text gives an invalid colour.
QColor uitTekst(const QString& tekst);
// The stored text of a colour: its constant name when it has one, else "$00BBGGRR".
QString naarTekst(const QColor& kleur);

} // namespace kleuren
