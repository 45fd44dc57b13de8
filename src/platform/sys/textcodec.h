#pragma once

#include <QByteArray>
#include <QString>

// Text files of the earlier Windows version are single-byte Windows-1252; files we write are
// UTF-8. Reading accepts both: bytes that form valid UTF-8 are UTF-8, anything else is
// Windows-1252.
namespace TextCodec {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF). Empty and pure ASCII input is valid.
bool isValidUtf8(const QByteArray& bytes);

// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise. A leading UTF-8 byte order
// mark is dropped; a file that starts with one is always read as UTF-8 (bad sequences become
// U+FFFD), because such a file is never a Windows-1252 text.
QString decode(const QByteArray& bytes);

// Windows-1252 to Unicode. The five bytes that code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 control characters of the same number, so that every byte
// survives a round trip through toCp1252().
QString fromCp1252(const QByteArray& bytes);

// Unicode to Windows-1252. A character the code page cannot hold becomes '?' (one '?' per
// character, also for characters outside the Basic Multilingual Plane); *lossless tells
// whether that happened.
QByteArray toCp1252(const QString& text, bool* lossless = nullptr);

} // namespace TextCodec
