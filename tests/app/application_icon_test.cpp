#include "app/application_icon.h"
#include "app/window_icon_pictures.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

namespace pairfield {

namespace {

const QImage& MainIcon()
{
    static const QImage icon = QImage(QStringLiteral(":/MAINICON")).convertToFormat(QImage::Format_ARGB32);
    return icon;
}

// The rendering of the icon's drawing at SIZE pixels, as the build makes it for the desktop.
QImage Rendering(int size)
{
    const QString path = QStringLiteral(PAIRFIELD_ICON_DIR "/%1x%1/apps/pairfield.png").arg(size);
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Transparent pixels compare equal whatever colour they carry.
QRgb Normalised(QRgb pixel)
{
    return qAlpha(pixel) == 0 ? 0 : pixel;
}

} // namespace

class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    void mainIconIsOne32By32PictureIn16Colours()
    {
        QCOMPARE(MainIcon().size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(Normalised(MainIcon().pixel(x, y)));
        QVERIFY(colours.size() <= 16);
        QVERIFY(colours.contains(0)); // round, on a transparent ground
    }

    // The 32 x 32 rendering is the drawing sampled at the pixel centres: exactly MAINICON.
    void drawingSampledAtPixelCentresIsMainIcon()
    {
        const QImage rendering = Rendering(32);
        QCOMPARE(rendering.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QVERIFY2(Normalised(rendering.pixel(x, y)) == Normalised(MainIcon().pixel(x, y)),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    }

    void renderingsShowTheSamePicture_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    // Smoothed, a rendering differs from MAINICON only along the edges of its shapes: a pixel
    // whose area lies, with a margin of one icon pixel all round, within one colour of
    // MAINICON has exactly that colour.
    void renderingsShowTheSamePicture()
    {
        QFETCH(int, size);
        const QImage rendering = Rendering(size);
        QCOMPARE(rendering.size(), QSize(size, size));
        auto mainIconAt = [](int x, int y) {
            return x < 0 || y < 0 || x >= 32 || y >= 32 ? QRgb(0) : Normalised(MainIcon().pixel(x, y));
        };
        int compared = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int left = x * 32 / size - 1, right = ((x + 1) * 32 - 1) / size + 1;
                const int top = y * 32 / size - 1, bottom = ((y + 1) * 32 - 1) / size + 1;
                const QRgb colour = mainIconAt(left, top);
                bool uniform = true;
                for (int j = top; j <= bottom && uniform; ++j)
                    for (int i = left; i <= right && uniform; ++i)
                        uniform = mainIconAt(i, j) == colour;
                if (!uniform)
                    continue;
                ++compared;
                QVERIFY2(Normalised(rendering.pixel(x, y)) == colour,
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        QVERIFY(compared >= size * size / 5);
    }

    // The window's icon: MAINICON at 32 x 32, the renderings above it.
    void applicationIconHoldsMainIconAndTheLargerRenderings()
    {
        const QIcon icon = ApplicationIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        auto premultiplied = [](const QImage& image) {
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(premultiplied(icon.pixmap(32).toImage()), premultiplied(MainIcon()));
        QCOMPARE(premultiplied(icon.pixmap(256).toImage()), premultiplied(Rendering(256)));
    }

    // What an X11 window carries: the same pictures, MAINICON at 32 x 32, each its width, its
    // height and its pixels as 0xAARRGGBB.
    void windowIconPicturesAreTheApplicationIcon()
    {
        const std::span<const std::uint32_t> words = WindowIconPictures();
        QList<QSize> sizes;
        for (std::size_t at = 0; at + 2 <= words.size();) {
            const int width = int(words[at]), height = int(words[at + 1]);
            QImage picture(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    picture.setPixel(x, y, words[at + 2 + std::size_t(y * width + x)]);
            at += 2 + std::size_t(width * height);
            QVERIFY(at <= words.size());
            sizes << picture.size();
            const QImage expected = width == 32 ? MainIcon() : Rendering(width);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    QVERIFY2(Normalised(picture.pixel(x, y)) == Normalised(expected.pixel(x, y)),
                             qPrintable(QStringLiteral("%1 x %1, pixel %2, %3").arg(width).arg(x).arg(y)));
        }
        QCOMPARE(sizes, (QList<QSize>{{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    }
};

} // namespace pairfield

QTEST_MAIN(pairfield::ApplicationIconTest)
#include "application_icon_test.moc"
