/*
 * Checks the main image list: at least 68 pixmaps, each 16 by 16. Each listed index shows a
 * picture unlike every other, the rest are fully transparent, and the comparison list holds four
 * pictures, none of them empty.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "common/afbeeldingen.h"

namespace {

// Returns true at the first pixel whose alpha is not zero; a fully transparent pixmap gives false.
bool heeftBeeld(const QPixmap& p)
{
    const QImage beeld = p.toImage();
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qAlpha(beeld.pixel(x, y)) != 0)
                return true;
    return false;
}

// Every index the screens rely on shows its own picture; the others are transparent.
TEST(Afbeeldingen, UsedIndexesShowDistinctPictures)
{
    const QList<int> gebruikt = {2,  6,  16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                 31, 33, 34, 35, 37, 38, 44, 45, 50, 54, 56, 67};
    const QList<QPixmap> lijst = afbeeldingen::hoofdlijst();
    ASSERT_GE(lijst.size(), 68);
    QSet<QByteArray> gezien;
    for (int i = 0; i < lijst.size(); ++i) {
        EXPECT_EQ(lijst[i].size(), QSize(16, 16)) << i;
        EXPECT_EQ(heeftBeeld(lijst[i]), gebruikt.contains(i)) << i;
        if (gebruikt.contains(i)) {
            const QImage beeld = lijst[i].toImage();
            // Two pictures count as the same only when their whole pixel buffers match byte for
            // byte.
            const QByteArray pixels(reinterpret_cast<const char*>(beeld.constBits()),
                                    beeld.sizeInBytes());
            EXPECT_FALSE(gezien.contains(pixels)) << "image " << i << " repeats another";
            gezien.insert(pixels);
        }
    }

    const QList<QPixmap> vergelijking = afbeeldingen::vergelijkingslijst();
    ASSERT_EQ(vergelijking.size(), 4);
    for (const QPixmap& p : vergelijking)
        EXPECT_TRUE(heeftBeeld(p));
}

} // namespace
