#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Decodes the 8-bit text of rich text in the Windows code page it was written in (\ansicpg,
// or the character set of the font). Windows-1252 is decoded by our own table; other code
// pages go through the C library's iconv, and fall back to Windows-1252 when it has none.
class CodePageDecoder {
public:
    CodePageDecoder() = default;
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    QString decode(const QByteArray& bytes, int codePage);

private:
    void* converter(int codePage); // iconv_t, or nullptr when iconv has no such code page

    QHash<int, void*> m_converters;
};
