#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Rich text as the earlier Windows version stored it (mail templates, memos, notes, text
// blocks): RTF in the dialect the Windows rich-text control reads and writes, turned into a
// QTextDocument for the editors and written back.
//
// What is kept: font name and size, bold, italic, underline, strike-out, superscript and
// subscript, text colour and highlight colour (exactly, as 8-bit RGB), paragraphs, soft line
// breaks, tabs, alignment, left/right/first-line indent, space before/after, bullet and
// numbered lists (list items take their indent from the list; a first-line indent of a list
// item is not kept). Tables, pictures, objects, hidden text and fields other than their shown
// text are not read (table cells read as text separated by tabs).
namespace Rtf {

// True when the bytes start with "{\rtf" (leading white space and a UTF-8 byte order mark
// are allowed).
bool looksLikeRtf(const QByteArray& data);

// Replaces the content of doc with the rich text. Text that is not RTF reads as plain
// paragraphs (UTF-8 when valid, Windows-1252 otherwise; CR LF, CR and LF all end a line).
// Damaged RTF is read as far as it goes: when the groups do not close (a truncated file) the
// document holds everything that could be read and the result is false, with a Dutch
// description in *error. Never throws or crashes on any input.
bool read(const QByteArray& rtf, QTextDocument& doc, QString* error = nullptr);

// The document as RTF: "{\rtf1\ansi\ansicpg1252\deff0" with a font table of the fonts used
// and a colour table of the colours used. The output is 7-bit ASCII and holds no tab
// character (tabs are written as \tab, characters outside ASCII as \'xx or \uN?), so it can be
// stored in grid cell files and memo fields unchanged. Reading the result gives back the same
// text and the same formats per run.
QByteArray write(const QTextDocument& doc);

// The text of the rich text without formats: paragraphs and soft line breaks become "\n",
// non-breaking spaces become spaces. Text that is not RTF is returned decoded, with "\n"
// ending its lines.
QString toPlainText(const QByteArray& rtf);

} // namespace Rtf
