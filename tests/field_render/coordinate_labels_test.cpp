// The row and column labels beside the board, drawn at the size they are shown.
#include "ui/board/coordinate_labels.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// The bounding box of the label ink (the navy letters) in `area`.
QRect inkIn(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 40) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

struct Labels {
    const char* name;
    QPixmap (*picture)(double);
    QSize size;
    bool rows;
};

const Labels kLabels[] = {{"rows", rowLabelsPicture, {30, 396}, true},
                          {"columns", columnLabelsPicture, {400, 30}, false}};

// Division i (label 8 - i of the rows, letter a + i of the columns) in a picture at `scale`.
QRect division(const Labels& labels, int i, double scale, const QSize& size) {
    const int from = int(std::lround(50 * i * scale));
    const int to = int(std::lround(50 * (i + 1) * scale));
    return labels.rows ? QRect(0, from, size.width(), std::min(to, size.height()) - from)
                       : QRect(from, 0, to - from, size.height());
}

// 2 x 2 blocks of `area` whose pixels are not all alike: none where a picture was merely enlarged.
int unevenBlocks(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top() & ~1; y < area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x < area.right(); x += 2) {
            const QRgb first = image.pixel(x, y);
            count += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                     image.pixel(x + 1, y + 1) != first;
        }
    }
    return count;
}

TEST(CoordinateLabels, AtAnyScaleThePictureAndItsLettersGrowTogether) {
    for (const Labels& labels : kLabels) {
        const QImage plain = labels.picture(1.0).toImage();
        ASSERT_EQ(plain.size(), labels.size) << labels.name;
        EXPECT_EQ(labels.picture(0).toImage(), plain) << labels.name << ": an unusable scale counts as 1";
        for (double scale : {2.0, 1.5, 3.0}) {
            const QImage large = labels.picture(scale).toImage();
            const QSize size(int(std::lround(labels.size.width() * scale)),
                             int(std::lround(labels.size.height() * scale)));
            ASSERT_EQ(large.size(), size) << labels.name << " at " << scale;
            for (int i = 0; i < 8; ++i) {
                const QRect small = inkIn(plain, division(labels, i, 1.0, plain.size()));
                const QRect big = inkIn(large, division(labels, i, scale, size));
                ASSERT_FALSE(small.isEmpty()) << labels.name << " " << i;
                ASSERT_FALSE(big.isEmpty()) << labels.name << " " << i << " at " << scale;
                EXPECT_NEAR(big.height(), small.height() * scale, scale + 1) << labels.name << " " << i;
                const QPointF drift = QPointF(big.center()) - QPointF(small.center()) * scale;
                EXPECT_LT(drift.manhattanLength(), 2 * scale + 2)
                    << labels.name << " " << i << " at " << scale;
                if (scale == 2.0) {
                    EXPECT_GT(unevenBlocks(large, big), 4)
                        << labels.name << " " << i << ": drawn, not enlarged";
                }
            }
        }
    }
}

} // namespace
} // namespace kuzbrik::testing
