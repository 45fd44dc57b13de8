/*
 * Decodes byte runs in a given Windows code page to QString, using iconv for code pages other than
 * 1252 and UTF-8. Each CodePageDecoder caches one iconv handle per code page in m_converters. It
 * reuses each handle across decode() calls and closes them all in its destructor.
 */
#include "rtfcodepage.h"

#include "textcodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case 10000:
        return "MACINTOSH";
    case 932:
        return "CP932";
    case 936:
        return "GBK";
    case 949:
        return "CP949";
    case 950:
        return "BIG5";
    case 1361:
        return "JOHAB";
    default:
        return "CP" + QByteArray::number(codePage);
    }
}

} // namespace

CodePageDecoder::~CodePageDecoder()
{
    for (void* cd : std::as_const(m_converters))
        if (cd)
            iconv_close(static_cast<iconv_t>(cd));
}

void* CodePageDecoder::converter(int codePage)
{
    const auto it = m_converters.constFind(codePage);
    if (it != m_converters.constEnd())
        return *it;
    iconv_t cd = iconv_open("UTF-8", iconvName(codePage).constData());
    void* result = cd == kNoConverter ? nullptr : static_cast<void*>(cd);
    // A failed open is cached as null too, so an unknown code page is tried only once; after that,
    // decode() falls back to Windows-1252.
    m_converters.insert(codePage, result);
    return result;
}

QString CodePageDecoder::decode(const QByteArray& bytes, int codePage)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    if (codePage == 65001)
        return QString::fromUtf8(bytes);
    void* cd = codePage == 1252 || codePage <= 0 ? nullptr : converter(codePage);
    if (!cd)
        return TextCodec::fromCp1252(bytes);

    const auto conv = static_cast<iconv_t>(cd);
    iconv(conv, nullptr, nullptr, nullptr, nullptr); // fresh shift state
    QString result;
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    // The buffer allows four output bytes per input byte plus slack, so 3 bytes get a 20-byte
    // buffer. If it still runs out, iconv reports E2BIG, and the loop appends what was produced
    // and converts the rest into the same buffer.
    QByteArray out(qsizetype(inLeft) * 4 + 8, Qt::Uninitialized);
    while (inLeft > 0) {
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        const size_t rc = iconv(conv, &in, &inLeft, &outPtr, &outLeft);
        result += QString::fromUtf8(out.constData(), out.size() - qsizetype(outLeft));
        if (rc == size_t(-1) && errno != E2BIG && inLeft > 0) {
            // A byte the code page does not define, or a cut-off double-byte character.
            result += QChar(QChar::ReplacementCharacter);
            // Skip one byte and reset the shift state, so conversion resumes right after the bad
            // byte.
            ++in;
            --inLeft;
            iconv(conv, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return result;
}
