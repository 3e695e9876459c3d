/*
 * Tests loading the sprites and the grid picture from a data folder, and scaling a sprite. A
 * fixture builds a temporary folder with pics/kz1.bmp to kz5.bmp and setka.bmp, which loadSprites
 * and loadGridPicture read; each failing case spoils one file and compares the whole error
 * message, which names the file relative to the folder. scaledSprite is checked on a test sprite
 * whose white surround must stay see-through, and the bundled pictures in KUZBRIK_DATA_DIR are
 * checked for facings that match.
 */
#include "field_render/sprites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTransform>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

QImage solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A data folder with five good sprites (sprite i filled with grey level 10 * i) and a grid picture.
class SpriteFolder : public ::testing::Test {
protected:
    // mkdir returns false when pics already exists, so calling SetUp again simply rewrites every
    // file in place and undoes what a previous case spoiled.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("pics");
        for (int i = 1; i <= 5; ++i) {
            // kz1 gets grey 10 and kz5 grey 50, so one pixel shows which file went to which slot.
            writeSprite(QString("pics/kz%1.bmp").arg(i), solid(35, 35, qRgb(10 * i, 10 * i, 10 * i)));
        }
        // Colour (1, 2, 3) lets the grid test tell picture pixels from padding.
        ASSERT_TRUE(solid(280, 280, qRgb(1, 2, 3)).save(path("setka.bmp"), "BMP"));
    }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    void cutTo(const QString& name, qint64 size) { ASSERT_TRUE(QFile::resize(path(name), size)); }
    void writeSprite(const QString& name, const QImage& image) { ASSERT_TRUE(image.save(path(name), "BMP")); }
    std::string root() const { return dir.path().toStdString(); }

    QTemporaryDir dir;
};

TEST_F(SpriteFolder, LoadsTheFiveSpritesInOrder) {
    const Result<Sprites> result = loadSprites(root());
    ASSERT_TRUE(result.ok()) << result.error();
    for (int i = 0; i < kSpriteCount; ++i) {
        EXPECT_EQ(result.value().images[i].size(), QSize(35, 35));
        // Slot i comes from kz(i + 1): images[0] holds grey 10.
        EXPECT_EQ(result.value().images[i].pixel(3, 3), qRgb(10 * (i + 1), 10 * (i + 1), 10 * (i + 1)));
    }
}

TEST_F(SpriteFolder, FindsFolderAndFilesWhateverTheirCase) {
    // The folder and single files get names in other cases; the loaders must still find them, and
    // slot 1 still holds kz2's grey 20.
    QDir(dir.path()).rename("pics", "PICS");
    QFile::rename(path("PICS/kz2.bmp"), path("PICS/KZ2.BMP"));
    QFile::rename(path("setka.bmp"), path("Setka.Bmp"));
    const Result<Sprites> sprites = loadSprites(root());
    EXPECT_TRUE(sprites.ok()) << sprites.error();
    EXPECT_EQ(sprites.value().images[1].pixel(0, 0), qRgb(20, 20, 20));
    EXPECT_TRUE(loadGridPicture(root()).ok());
}

TEST_F(SpriteFolder, BadSpriteFileIsNamedInTheMessage) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string message;
    };
    // A cut at 30 bytes ends inside the BMP header and gets its own message; cuts at 100 bytes or
    // one byte short keep the header but lose pixel data.
    const std::vector<Case> cases = {
        {"missing", [&] { QFile::remove(path("pics/kz3.bmp")); },
         "Не удалось загрузить рисунок: файл pics/kz3.bmp не найден"},
        {"not a picture",
         [&] {
             QFile file(path("pics/kz3.bmp"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a bitmap at all");
         },
         "Не удалось загрузить рисунок: файл pics/kz3.bmp не является рисунком BMP"},
        {"cut short (head -c 100)", [&] { cutTo("pics/kz3.bmp", 100); },
         "Не удалось загрузить рисунок: файл pics/kz3.bmp обрезан: в нём нет всех точек рисунка"},
        {"cut inside its header", [&] { cutTo("pics/kz3.bmp", 30); },
         "Не удалось загрузить рисунок: файл pics/kz3.bmp обрезан: в нём нет заголовка рисунка"},
        {"one byte short", [&] { cutTo("pics/kz3.bmp", QFileInfo(path("pics/kz3.bmp")).size() - 1); },
         "Не удалось загрузить рисунок: файл pics/kz3.bmp обрезан: в нём нет всех точек рисунка"},
        {"wrong size", [&] { writeSprite("pics/kz3.bmp", solid(40, 30, qRgb(0, 0, 0))); },
         "Не удалось загрузить рисунок: в файле pics/kz3.bmp рисунок 40 x 30 точек, а нужен 35 x 35"},
    };
    for (const Case& c : cases) {
        // The files are rebuilt before each case, since the case before left kz3.bmp spoiled.
        SetUp();
        c.spoil();
        const Result<Sprites> result = loadSprites(root());
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error(), c.message) << c.name;
    }
}

TEST_F(SpriteFolder, GridPictureIsAlways280Square) {
    Result<QImage> grid = loadGridPicture(root());
    ASSERT_TRUE(grid.ok()) << grid.error();
    EXPECT_EQ(grid.value().pixel(279, 279), qRgb(1, 2, 3));

    // A 100 x 50 picture lands in the top left of a white 280 x 280 one: (99, 49) is its last
    // pixel, (100, 49) padding.
    ASSERT_TRUE(solid(100, 50, qRgb(1, 2, 3)).save(path("setka.bmp"), "BMP"));
    grid = loadGridPicture(root());
    ASSERT_TRUE(grid.ok()) << grid.error();
    EXPECT_EQ(grid.value().size(), QSize(280, 280));
    EXPECT_EQ(grid.value().pixel(99, 49), qRgb(1, 2, 3));
    EXPECT_EQ(grid.value().pixel(100, 49), qRgb(255, 255, 255));

    // A cut grid picture used to be drawn from memory never filled, differently on every start.
    cutTo("setka.bmp", 1000);
    grid = loadGridPicture(root());
    // After cutTo keeps only 1000 bytes, far fewer than the pixels of a 280 x 280 picture need,
    // the load fails and names setka.bmp.
    EXPECT_FALSE(grid.ok());
    EXPECT_EQ(grid.error(),
              "Не удалось загрузить рисунок: файл setka.bmp обрезан: в нём нет всех точек рисунка");

    QFile::remove(path("setka.bmp"));
    grid = loadGridPicture(root());
    EXPECT_FALSE(grid.ok());
    EXPECT_EQ(grid.error(), "Не удалось загрузить рисунок: файл setka.bmp не найден");
}

// A white sprite with a 15 x 15 block of colour in the middle and one dark pixel in the block.
QImage blockSprite() {
    QImage sprite = solid(35, 35, qRgb(255, 255, 255));
    for (int y = 10; y < 25; ++y) {
        for (int x = 10; x < 25; ++x) {
            sprite.setPixel(x, y, qRgb(30, 160, 90));
        }
    }
    // The lone black pixel at (12, 11) shows whether scaling maps each pixel to the right block.
    sprite.setPixel(12, 11, qRgb(0, 0, 0));
    return sprite;
}

TEST(ScaledSprite, AtAWholeScaleEveryPixelBecomesASquareBlock) {
    const QImage sprite = blockSprite();
    for (int scale : {1, 2, 3}) {
        const QImage scaled = scaledSprite(sprite, scale);
        ASSERT_EQ(scaled.size(), QSize(35 * scale, 35 * scale)) << scale;
        EXPECT_FALSE(scaled.hasAlphaChannel()) << "white stays the transparent colour";
        int wrong = 0;
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                // Each scaled pixel must equal the source pixel at its coordinates divided by the
                // scale: at scale 3, (36, 33) comes from (12, 11), the black one.
                wrong += scaled.pixel(x, y) != sprite.pixel(x / scale, y / scale);
            }
        }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
    // At -2.0 scaledSprite returns the sprite unchanged.
    EXPECT_EQ(scaledSprite(sprite, -2.0), sprite) << "an unusable scale counts as 1";
}

TEST(ScaledSprite, AtOtherScalesItIsSmoothedWithItsWhiteMadeTransparent) {
    for (double scale : {1.5, 2.25, 0.8}) {
        const QImage scaled = scaledSprite(blockSprite(), scale);
        // The side is 35 times the scale rounded half away from zero: 1.5 gives 53, 2.25 gives 79
        // and 0.8 gives 28.
        const int side = int(std::lround(35 * scale));
        ASSERT_EQ(scaled.size(), QSize(side, side)) << scale;
        ASSERT_TRUE(scaled.hasAlphaChannel()) << scale;
        EXPECT_EQ(qAlpha(scaled.pixel(1, 1)), 0) << scale;
        EXPECT_EQ(scaled.pixel(side / 2, side / 2), qRgb(30, 160, 90)) << scale;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QColor colour = QColor::fromRgba(scaled.pixel(x, y));
                if (colour.alpha() > 0) {
                    // The block's red is 30 and the dark pixel's 0 while white's is 255, so a
                    // visible pixel with red 40 or more would have been mixed with white.
                    ASSERT_LT(colour.red(), 40)
                        << "no white fringe at " << x << "," << y << ", scale " << scale;
                }
            }
        }
    }
}

// The bundled pictures: the facings are one figure turned, so each direction reads the same way.
TEST(BundledSprites, FacingsAreOneFigureTurnedAndWhiteSurroundsThem) {
    const Result<Sprites> result = loadSprites(KUZBRIK_DATA_DIR);
    ASSERT_TRUE(result.ok()) << result.error();
    const QImage& up = result.value().images[kSpriteUp];
    for (int i : {kSpriteRight, kSpriteDown, kSpriteLeft}) {
        const QImage turned =
            up.transformed(QTransform().rotate(90 * i)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(turned, result.value().images[i]) << "sprite " << i;
    }
    // Without this, a figure that looks the same when turned would pass the turn checks trivially.
    EXPECT_NE(up, result.value().images[kSpriteRight]);
    for (const QImage& sprite : result.value().images) {
        // Corner (0, 0) must be white, the colour treated as transparent, and the centre (17, 17)
        // must be drawn.
        EXPECT_EQ(sprite.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_NE(sprite.pixel(17, 17), qRgb(255, 255, 255));
    }
    EXPECT_TRUE(loadGridPicture(KUZBRIK_DATA_DIR).ok());
}

} // namespace
} // namespace kuzbrik::testing
