#pragma once

#include <QByteArray>
#include <QChar>

// The vocabulary of rich text the reader needs to know by name.
namespace RtfWords {

// Destinations whose content is not document text (headers, pictures, document info, ...).
bool isSkippedDestination(const QByteArray& word);

// The control words that switch underlining on (of any kind: single, double, dotted, ...).
bool isUnderlineWord(const QByteArray& word);

// The character a control word stands for (\emdash, \bullet, \line, \tab, ...); null when
// the word is no character.
QChar namedCharacter(const QByteArray& word);

// Windows code page of a font's character set number (\fcharset); 0 = the document's.
int codePageOfCharset(int charset);

} // namespace RtfWords
