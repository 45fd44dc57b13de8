#pragma once

#include <QString>

// Text and date helpers every screen uses. They hold no state; the date conversions take
// the system's short date format as an argument so they can be used and tested with any
// format (the main window passes SystemLocale::shortDateFormat()).
namespace tekst {

// Quote escaping of texts bound for the databases: a double quote is stored as "#@".
// Other clients of the same tables expect stored texts in this form.
QString schone(const QString& tekst);
QString herstelde(const QString& tekst);

// Removes \ / : * ? " < > | # from user text and trims spaces and control characters,
// so the result can name a file or folder.
QString windowsnaam(const QString& tekst);

// Removes doubled slashes and doubled backslashes that joining paths leaves behind; a
// network path (starting with two backslashes) keeps all of its doubled backslashes.
QString geschoonde(const QString& pad);

// Stored date form "dd-mm-yyyy" (a two-digit year "dd-mm-yy" is read too) to the given
// short date format. A text shorter than "dd-mm-yy" gives an empty text.
QString converteer_naar_systemdatum(const QString& opgeslagen, const QString& formaat);
// As above, but a one-letter day or month place still gets two digits.
QString converteer_vol_naar_systemdatum(const QString& opgeslagen, const QString& formaat);
// A date typed in the given short date format to the stored form "dd-mm-yyyy". A text that
// does not hold three parts gives an empty text.
QString convert_naar_pellastodatum(const QString& systeemdatum, const QString& formaat);

// True when the program can work with this short date format: only space, "-", "/", "d",
// "M" and "y"; at most two "d" and two "M"; zero, two or four "y".
bool datumformaat_toegestaan(const QString& formaat);

} // namespace tekst
