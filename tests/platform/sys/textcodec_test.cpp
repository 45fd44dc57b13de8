/*
 * Tests TextCodec's strict UTF-8 check, its choice between UTF-8 and Windows-1252 when decoding,
 * and its own Windows-1252 table in both directions. The table is compared byte by byte with
 * glibc's iconv, and encoding reports through a flag whether any character had no byte.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include "textcodec.h"

namespace {

// Building from ints lets tests write bytes above 0x7F without escape sequences in string
// literals.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

// The valid cases reach the top code point U+10FFFF; the invalid ones cover overlong forms,
// surrogates, values past U+10FFFF, truncation and stray continuation bytes, each of which a check
// of lead bytes alone would accept.
TEST(TextCodec, Utf8Validity)
{
    struct Case {
        const char* name;
        QByteArray input;
        bool valid;
    };
    const Case cases[] = {
        {"empty", QByteArray(), true},
        {"ascii", "[lokaal]\r\nprofielmap=C:\\x", true},
        {"two-byte e acute", bytes({0xC3, 0xA9}), true},
        {"euro sign", bytes({0xE2, 0x82, 0xAC}), true},
        {"four-byte emoji", bytes({0xF0, 0x9F, 0x98, 0x80}), true},
        {"highest code point", bytes({0xF4, 0x8F, 0xBF, 0xBF}), true},
        {"cp1252 e acute", bytes({'c', 'a', 'f', 0xE9}), false},
        {"cp1252 euro", bytes({0x80, '5'}), false},
        {"overlong slash", bytes({0xC0, 0xAF}), false},
        {"overlong three-byte", bytes({0xE0, 0x80, 0xAF}), false},
        {"overlong four-byte", bytes({0xF0, 0x80, 0x80, 0xAF}), false},
        {"surrogate", bytes({0xED, 0xA0, 0x80}), false},
        {"above U+10FFFF", bytes({0xF4, 0x90, 0x80, 0x80}), false},
        {"cut off at end", bytes({'a', 0xE2, 0x82}), false},
        {"lead byte then ascii", bytes({0xC3, 'a'}), false},
        {"lone continuation", bytes({0xA9}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextCodec::isValidUtf8(c.input), c.valid) << c.name;
}

// Valid UTF-8 is decoded as UTF-8 with a leading byte order mark dropped; anything else is decoded
// as Windows-1252.
TEST(TextCodec, DecodeChoosesUtf8OrCp1252)
{
    // "é€" as UTF-8, as Windows-1252, and as UTF-8 behind a byte order mark.
    EXPECT_EQ(TextCodec::decode(bytes({0xC3, 0xA9, 0xE2, 0x82, 0xAC})), QString::fromUtf8("é€"));
    EXPECT_EQ(TextCodec::decode(bytes({0xE9, 0x80})), QString::fromUtf8("é€"));
    EXPECT_EQ(TextCodec::decode(bytes({0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9})),
              QString::fromUtf8("aé"));
    // A byte order mark followed by a stray byte is still UTF-8, not "ï»¿" at the start.
    const QString damaged = TextCodec::decode(bytes({0xEF, 0xBB, 0xBF, '[', 0xE9, ']'}));
    // Only the ends are checked; what the stray 0xE9 turns into is left open.
    EXPECT_EQ(damaged.left(1), "[");
    EXPECT_EQ(damaged.right(1), "]");
}

// The built-in table agrees with glibc's converter for every byte glibc defines, and the five
// undefined bytes keep their value.
TEST(TextCodec, Cp1252TableMatchesIconv)
{
    // Converting to UTF-32LE lets a single char32_t receive the result for one input byte.
    iconv_t cd = iconv_open("UTF-32LE", "CP1252");
    ASSERT_NE(cd, iconv_t(-1));
    for (int b = 0; b < 256; ++b) {
        char in = char(b);
        char32_t out = 0;
        char* inp = &in;
        auto* outp = reinterpret_cast<char*>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        const QString ours = TextCodec::fromCp1252(QByteArray(1, in));
        ASSERT_EQ(ours.size(), 1);
        // iconv fails on the bytes CP1252 leaves undefined; for those TextCodec must return the
        // code point equal to the byte.
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1))
            EXPECT_EQ(ours.at(0).unicode(), b) << "undefined byte " << b;
        else
            EXPECT_EQ(ours.at(0).unicode(), out) << "byte " << b;
        // Resets the converter's state so a failed byte cannot affect the next conversion.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
}

// All 256 bytes decode and encode back unchanged with lossless true; a character with no byte
// becomes one '?' and clears lossless. U+0080 is lossy because byte 0x80 decodes to the euro sign,
// so the C1 code point itself has no byte.
TEST(TextCodec, Cp1252RoundTripAndLoss)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    bool lossless = false;
    EXPECT_EQ(TextCodec::toCp1252(TextCodec::fromCp1252(all), &lossless), all);
    EXPECT_TRUE(lossless);

    struct Case {
        QString text;
        QByteArray expected;
    };
    const Case lossy[] = {
        {QString::fromUtf8("€ ≠ 3"), bytes({0x80, ' ', '?', ' ', '3'})},
        {QString::fromUtf8("a😀b"), "a?b"}, // one '?' for a surrogate pair
        {QString(QChar(0x0080)), "?"},     // C1 point of a defined byte
    };
    for (const Case& c : lossy) {
        // Set to true first so the test shows that toCp1252 actively clears it.
        lossless = true;
        EXPECT_EQ(TextCodec::toCp1252(c.text, &lossless), c.expected) << c.text.toStdString();
        EXPECT_FALSE(lossless);
    }
}

} // namespace
