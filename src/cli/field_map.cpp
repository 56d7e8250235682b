/*
 * Paints the exact field of a screened pair into a fixed-size image and writes such an image as
 * PNG. The field and potential are first sampled once per plot pixel by several threads; the
 * colours and the equipotentials both come from that grid, while the marks and figures ask the
 * exact solution directly. Later layers cover earlier ones, so the order is colours, contours,
 * metal, marks, then text. Geometry is in metres and fields in V/m until they are divided by 1000
 * for display in V/mm.
 */
#include "cli/field_map.h"

#include "cli/bad_input.h"
#include "cli/number_texts.h"
#include "cli/table_report.h"
#include "cli/viridis.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pairfield {

namespace {

// The margins around the plot hold the titles above, the legend at the right, and the scale and
// two lines of figures below. The image comes to 1020 by 1016 px; text placed further out than
// these margins would be cut off.
constexpr int kPlot = 800; // the square the cross-section fills, px
constexpr int kLeft = 40;
constexpr int kTop = 96;
constexpr int kWidth = kLeft + kPlot + 180;
constexpr int kHeight = kTop + kPlot + 120;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kMetal(0xc8, 0xc8, 0xc8);

QFont Font(int pixels, bool bold = false)
{
    // Sized in pixels, not points, so that the text keeps its proportion to the fixed layout
    // whatever the resolution of the screen.
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// 1, 2 or 5 times a power of ten, the largest not above the value.
double NiceBelow(double value)
{
    // For 0.037 the power is 0.01; 0.05 is too large, so the answer is 0.02. Trying the largest
    // step first makes the first fit the right one.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= value)
            return step * power;
    // Reached when rounding in the logarithm or the power leaves even one times the power just
    // above the value.
    return power;
}

// The potential and |E| at every pixel centre of the plot, in parallel over the rows.
struct Grid {
    std::vector<double> potential; // V, row by row from the top
    std::vector<double> field;     // V/m; negative outside the insulation
};

// Splits the rows among threads, which write to separate elements of the grid and so need no lock.
// They call the exact solution at the same time, so its const methods must stay free of unguarded
// shared state.
Grid Sample(const ExactShieldedPair& exact, double scale)
{
    Grid grid{std::vector<double>(kPlot * kPlot), std::vector<double>(kPlot * kPlot)};
    const PairGeometry& g = exact.Geometry();
    // A point exactly on a conductor's surface or on the sheath counts as outside, because the
    // comparisons are strict.
    const auto inInsulation = [&g](double x, double y) {
        return std::hypot(x, y) < g.sheathRadius && std::hypot(x + g.halfSpacing, y) > g.radius &&
               std::hypot(x - g.halfSpacing, y) > g.radius;
    };
    // The library may answer 0 when it cannot tell the number of processors; the clamp then still
    // gives one thread, and never more than eight.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Rows are dealt out in turn: of 8 threads, the one with t = 3 takes rows 3, 11, 19
            // and so on. Rows that cost less, with few points in the insulation, are thus shared
            // out too.
            for (int row = static_cast<int>(t); row < kPlot; row += static_cast<int>(threads)) {
                for (int column = 0; column < kPlot; ++column) {
                    // Half a pixel is added to sample at the centre: column 0 lies 399.5 px left
                    // of the axis, column 400 half a pixel right of it. For y the sign is turned,
                    // as rows run down and y runs up.
                    const double x = (column + 0.5 - kPlot / 2.0) / scale;
                    const double y = (kPlot / 2.0 - row - 0.5) / scale;
                    const std::size_t k = static_cast<std::size_t>(row) * kPlot + column;
                    grid.potential[k] = exact.Potential(x, y);
                    if (inInsulation(x, y)) {
                        const FieldVector e = exact.Field(x, y);
                        grid.field[k] = std::hypot(e.x, e.y);
                    } else {
                        // A magnitude cannot be negative, so -1 marks the pixel as outside the
                        // insulation for both the contours and the colouring.
                        grid.field[k] = -1;
                    }
                }
            }
        });
    }
    // The threads hold references to this function's locals, so all must end before the grid is
    // returned.
    for (std::thread& worker : workers)
        worker.join();
    return grid;
}

// Marching squares over the pixel grid: the segments where the potential crosses the level,
// in the cells wholly inside the insulation (the boundaries are drawn over them).
void DrawContour(QPainter& painter, const Grid& grid, double level)
{
    const auto at = [](int row, int column) { return static_cast<std::size_t>(row) * kPlot + column; };
    for (int row = 0; row + 1 < kPlot; ++row) {
        for (int column = 0; column + 1 < kPlot; ++column) {
            // Corners go clockwise from the top left, so that edge n joins corner n to corner n +
            // 1, the last one closing the cell. The three arrays must keep this same order.
            const std::size_t k[4] = {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                      at(row + 1, column)};
            if (grid.field[k[0]] < 0 || grid.field[k[1]] < 0 || grid.field[k[2]] < 0 || grid.field[k[3]] < 0)
                continue;
            const double corners[4] = {grid.potential[k[0]], grid.potential[k[1]], grid.potential[k[2]],
                                       grid.potential[k[3]]};
            // Pixel centres in plot coordinates, matching where the grid was sampled; the caller
            // has moved the painter's origin to the plot's corner.
            const QPointF point[4] = {{column + 0.5, row + 0.5},
                                      {column + 1.5, row + 0.5},
                                      {column + 1.5, row + 1.5},
                                      {column + 0.5, row + 1.5}};
            QPointF crossings[4];
            int count = 0;
            for (int edge = 0; edge < 4; ++edge) {
                const double a = corners[edge] - level;
                const double b = corners[(edge + 1) % 4] - level;
                // A corner exactly on the level counts as above it, so a cell has 0, 2 or 4
                // crossings, never an odd number. Differing signs also keep a - b from being zero.
                if ((a < 0) != (b < 0)) {
                    // Linear interpolation along the edge: for level 10 between corners of 8 and
                    // 16 V, a = -2 and b = 6, so the crossing is a quarter of the way.
                    const double t = a / (a - b);
                    crossings[count++] = point[edge] + t * (point[(edge + 1) % 4] - point[edge]);
                }
            }
            if (count >= 2)
                painter.drawLine(crossings[0], crossings[1]);
            // Four crossings mean a saddle, with opposite corners on the same side of the level.
            // They are paired in edge order, top with right and bottom with left, without settling
            // which pairing is truer.
            if (count == 4)
                painter.drawLine(crossings[2], crossings[3]);
        }
    }
}

void DrawLegend(QPainter& painter, double maximum)
{
    const int x = kLeft + kPlot + 40;
    const int top = kTop + 60;
    const int height = kPlot - 160;
    // Dividing by height - 1 lets the top row reach exactly 1 and the bottom row exactly 0, the
    // same ends as the map's colours.
    for (int k = 0; k < height; ++k)
        painter.fillRect(QRect(x, top + k, 26, 1), Viridis(1.0 - static_cast<double>(k) / (height - 1)));
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(x, top, 26, height);
    painter.setFont(Font(17, true));
    painter.drawText(QRect(x - 30, top - 44, 160, 24), Qt::AlignLeft, "|E|, V/mm");

    const double maximumPerMm = maximum / 1000;
    // A maximum of 3.7 V/mm gives 0.74 and so a step of 0.5, with ticks from 0 to 3.5. Rounding
    // the step down keeps at least five steps on the scale.
    const double step = NiceBelow(maximumPerMm / 5);
    painter.setFont(Font(15));
    // The small allowance keeps a tick that belongs at the very top, which the rounding of
    // repeated addition could push just past the maximum.
    for (double tick = 0; tick <= maximumPerMm * (1 + 1e-9); tick += step) {
        const int y = top + height - static_cast<int>(std::lround(tick / maximumPerMm * height));
        painter.drawLine(x + 26, y, x + 32, y);
        painter.drawText(QRect(x + 36, y - 10, 120, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(Significant(tick, 6, ".")));
    }
}

void DrawScale(QPainter& painter, double scale)
{
    // Aims at a quarter of the plot, 200 px, and rounds down to a tidy length. With R = 4 mm the
    // scale is 98000 px per metre, so 2.04 mm becomes 2 mm and the bar is 196 px long.
    const double millimetres = NiceBelow(kPlot / 4.0 / scale * 1000);
    const double length = millimetres / 1000 * scale;
    const double y = kTop + kPlot + 36;
    const double x = kLeft + 10;
    // Flat caps end the bar at its true length; square ones would add half the pen's width at each
    // end.
    painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(QPointF(x, y - 8), QPointF(x, y + 8));
    painter.drawLine(QPointF(x + length, y - 8), QPointF(x + length, y + 8));
    painter.setFont(Font(16));
    painter.drawText(QRectF(x + length + 12, y - 12, 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(Significant(millimetres, 6, ".") + " mm"));
}

// A ring around a point of interest, and its label set off to the left or right, above it
// or (below) under it.
void Mark(QPainter& painter, QPointF at, const QColor& colour, const QString& label, bool labelLeft, bool below = false)
{
    // The wider black ring goes first and shows on both sides of the coloured one, so that the
    // mark stands out from any colour of the map.
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 8, 8);
    painter.setPen(QPen(colour, 2.5));
    painter.drawEllipse(at, 8, 8);
    painter.setFont(Font(16, true));
    const double y = below ? at.y() + 16 : at.y() - 40;
    const QRectF box = labelLeft ? QRectF(at.x() - 12 - 300, y, 300, 24) : QRectF(at.x() + 12, y, 300, 24);
    // Measures the text itself, so that the backing fits the label and not the 300 px box it was
    // laid out in.
    QRectF text = painter.boundingRect(box, (labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label);
    // Kept within the plot, however near its edge the point lies.
    text.moveLeft(std::clamp(text.left(), kLeft + 6.0, kLeft + kPlot - 6.0 - text.width()));
    // Pen, brush and font are left changed on return, so whatever is drawn after a mark must set
    // its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(text.adjusted(-4, -1, 4, 1), 3, 3);
    painter.setPen(kInk);
    painter.drawText(text, Qt::AlignCenter, label);
}

} // namespace

// Everything in the plot shares one scale and centre with the sampled grid; changing either in one
// place alone would shift the outlines and marks away from the colours.
QImage DrawFieldMap(const InputTexts& texts, const WindowResult& window, const ExactShieldedPair& exact)
{
    const PairGeometry& g = exact.Geometry();
    // The sheath's radius takes 392 of the 400 px from the centre to the plot's edge, leaving 8 px
    // for its outline.
    const double scale = (kPlot / 2.0 - 8) / g.sheathRadius; // px per metre
    const Grid grid = Sample(exact, scale);
    // The scale ends at the strongest field among the pixels: at the surface of a thin
    // conductor it can be far above anything the picture can show.
    const double maximum = *std::max_element(grid.field.begin(), grid.field.end());

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int row = 0; row < kPlot; ++row) {
        // The cast relies on the image's 32-bit format, one QRgb per pixel; another format would
        // need another way of writing.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(kTop + row)) + kLeft;
        for (int column = 0; column < kPlot; ++column) {
            const double field = grid.field[static_cast<std::size_t>(row) * kPlot + column];
            if (field >= 0)
                line[column] = Viridis(maximum > 0 ? field / maximum : 0).rgb();
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kLeft + kPlot / 2.0, kTop + kPlot / 2.0);
    const auto toPixel = [&](double x, double y) { return centre + QPointF(x * scale, -y * scale); };

    // Equipotentials every U/20, over the plot's own pixel grid.
    painter.save();
    // DrawContour works in plot coordinates, so the origin is moved for it alone and restored
    // before the drawing in image coordinates goes on.
    painter.translate(kLeft, kTop);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.1));
    // With U = 100 V the levels run from -45 to 45 V in steps of 5. The ends, ±U/2, are left out,
    // being the potentials of the conductors themselves.
    for (int k = -9; k <= 9; ++k)
        DrawContour(painter, grid, g.voltage / 2 * k / 10);
    painter.restore();

    // The conductors and the sheath.
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(kMetal);
    const double r = g.radius * scale;
    for (const double side : {-1.0, 1.0})
        painter.drawEllipse(toPixel(side * g.halfSpacing, 0), r, r);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 4));
    // Its inner edge a pixel inside the sampled disc, so that no white rim shows at the edge.
    painter.drawEllipse(centre, g.sheathRadius * scale + 1, g.sheathRadius * scale + 1);
    // Smaller conductors get no label, as it would not fit; above that the text grows with the
    // radius, so r = 48 px gives 16 px letters.
    if (r > 24) {
        painter.setPen(kInk);
        painter.setFont(Font(std::clamp(static_cast<int>(r / 3), 12, 20), true));
        const QString half = QString::fromStdString(Significant(std::abs(g.voltage) / 2, 6, "."));
        const bool positive = g.voltage >= 0;
        for (const double side : {-1.0, 1.0}) {
            const QPointF c = toPixel(side * g.halfSpacing, 0);
            // The left conductor is the positive one when U is not negative. For U = -100 V it
            // reads "−50 V" and the right one "+50 V", the magnitude and the sign being made
            // apart.
            const QString sign = (side < 0) == positive ? "+" : "\u2212";
            painter.drawText(QRectF(c.x() - r, c.y() - 14, 2 * r, 28), Qt::AlignCenter, sign + half + " V");
        }
    }

    // Point 1, the strongest field on the conductors and on the sheath.
    const QPointF pointOne = toPixel(window.model.PointX, 0);
    const SurfacePoint& strongest = exact.ConductorMaximum();
    const SurfacePoint& wall = exact.SheathMaximum();
    const QString perMm = " V/mm";
    const QString atOne = QString::fromStdString(
        Significant(exact.ConductorField(Conductor::Positive, 0) / 1000, 4, "."));
    const QString top = QString::fromStdString(Significant(strongest.field / 1000, 4, "."));
    // When the maximum falls on point 1 a single mark serves for both, since two rings and labels
    // would lie on top of each other.
    if (MaximumIsOffPointOne(exact)) {
        const QPointF at = toPixel(strongest.x, strongest.y);
        Mark(painter, pointOne, Qt::white, "1: " + atOne + perMm, false);
        // The label is set towards the middle of the picture: to the left of a point in the right
        // half, otherwise to its right.
        Mark(painter, at, QColor(0xff, 0x40, 0x40), "max " + top + perMm, at.x() > centre.x());
    } else {
        Mark(painter, pointOne, QColor(0xff, 0x40, 0x40), "1 = max: " + top + perMm, false);
    }
    // Inside the sheath, under the marks of the conductor.
    Mark(painter, toPixel(wall.x, wall.y), QColor(0xff, 0xa0, 0x20),
         "sheath max " + QString::fromStdString(Significant(wall.field / 1000, 4, ".")) + perMm, wall.x > 0, true);

    // Titles, legend, scale and the figures that matter.
    painter.setPen(kInk);
    painter.setFont(Font(24, true));
    painter.drawText(QRect(kLeft, 14, kWidth - 2 * kLeft, 32), Qt::AlignLeft | Qt::AlignVCenter,
                     "Exact field of the screened pair");
    painter.setFont(Font(17));
    painter.drawText(QRect(kLeft, 50, kWidth - 2 * kLeft, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString("2r = " + texts[0] + " mm,  2d = " + texts[1] + " mm,  R = " + texts[2] +
                                            " mm,  U = " + texts[3] + " V,  εr = " + texts[4] +
                                            "      white lines: equipotentials every U/20"));
    DrawLegend(painter, maximum);
    DrawScale(painter, scale);
    painter.setFont(Font(16));
    // The same field as in the mark, here with six digits instead of four, and the reference
    // against which the model's error is given.
    const double exactAtOne = exact.ConductorField(Conductor::Positive, 0);
    const std::string first = "At point 1: exact " + Significant(exactAtOne / 1000, 6, ".") +
                              " V/mm; the window's model " + window.fieldText + " V/mm (" +
                              PercentError(window.model.FieldStrength, exactAtOne, ".") + ").";
    const std::string second = "Strongest on the conductors: " + Significant(strongest.field / 1000, 6, ".") +
                               " V/mm, " + Degrees(strongest.angle, ".") +
                               "° from point 1;  on the sheath: " + Significant(wall.field / 1000, 6, ".") + " V/mm.";
    painter.drawText(QRect(kLeft, kTop + kPlot + 62, kWidth - 2 * kLeft, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(first));
    painter.drawText(QRect(kLeft, kTop + kPlot + 86, kWidth - 2 * kLeft, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(second));
    // Painting must be over before the image is handed on, so the painter is ended here and not
    // left to its destructor.
    painter.end();
    return image;
}

void WritePng(const QImage& image, const std::string& path)
{
    // Opened by its bytes as given, so that no decoding of the name can change where it goes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw BadInput("cannot write the map to '" + path + "': " + std::strerror(errno));
    // Asks about the open descriptor, not the path, so the answer concerns what is being written.
    // If the query fails the target counts as not regular and is not removed.
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    QFile file;
    // From here the QFile owns the descriptor and closes it, so it must not be closed separately.
    file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    // The format is named because a file opened by descriptor has no name whose suffix could tell
    // it.
    QImageWriter writer(&file, "png");
    // The encoder may succeed while bytes still wait in the buffer; only the flush shows whether
    // they could be passed on, as on a full disk.
    const bool written = writer.write(image) && file.flush();
    const std::string reason = written ? std::string() : writer.errorString().toStdString();
    file.close();
    if (!written) {
        if (regular) // a half-written picture is no picture; a device or pipe stays as it is
            ::unlink(path.c_str());
        throw BadInput("cannot write the map to '" + path + "': " + reason);
    }
}

} // namespace pairfield
