#include "pictures/png_encoding.h"

#include "platform/parallel_for.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace pairfield {

namespace {

// The filtered rows are compressed in pieces of this many bytes, each with the 32 KiB before it
// as its dictionary (as pigz does), so that together they compress almost as one stream does.
constexpr std::size_t kPieceBytes = std::size_t{128} << 10;
constexpr std::size_t kWindow = std::size_t{32} << 10;
constexpr int kLevel = 6; // zlib's default, as Qt's writer took it

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void AppendChunk(std::string& out, const char (&type)[5], const std::string& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

// The Paeth predictor, PNG's filter type 4: of left, up and upper left, the one nearest left + up - upper left.
std::uint8_t Paeth(int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

// A row's RGB bytes.
void RgbRow(const QImage& image, int row, std::uint8_t* rgb)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int x = 0; x < image.width(); ++x) {
        rgb[3 * x] = static_cast<std::uint8_t>(qRed(pixels[x]));
        rgb[3 * x + 1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
        rgb[3 * x + 2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
    }
}

// The sum of a filtered row's bytes read as signed, in magnitude: the measure by which a filter
// is chosen.
long Magnitude(const std::uint8_t* bytes, std::size_t length)
{
    long sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += std::abs(static_cast<int>(static_cast<std::int8_t>(bytes[i])));
    return sum;
}

// Row `row` filtered into out (its filter's byte, then the row): of the five filters the one
// whose bytes, read as signed, have the least sum of magnitudes (the heuristic of 12.8).
void FilterRow(const QImage& image, int row, std::uint8_t* out)
{
    const std::size_t length = 3 * static_cast<std::size_t>(image.width());
    // The row and the one above, each after three zeros for the pixel left of the first.
    std::vector<std::uint8_t> current(length + 3, 0), above(length + 3, 0);
    RgbRow(image, row, current.data() + 3);
    if (row > 0)
        RgbRow(image, row - 1, above.data() + 3);
    const std::uint8_t* x = current.data() + 3;
    const std::uint8_t* a = current.data(); // left
    const std::uint8_t* b = above.data() + 3;
    const std::uint8_t* c = above.data(); // above left
    std::vector<std::uint8_t> filtered(5 * length);
    std::uint8_t* f[5];
    for (std::size_t k = 0; k < 5; ++k)
        f[k] = filtered.data() + k * length;
    for (std::size_t i = 0; i < length; ++i) {
        f[0][i] = x[i];
        f[1][i] = static_cast<std::uint8_t>(x[i] - a[i]);
        f[2][i] = static_cast<std::uint8_t>(x[i] - b[i]);
        f[3][i] = static_cast<std::uint8_t>(x[i] - (a[i] + b[i]) / 2);
        f[4][i] = static_cast<std::uint8_t>(x[i] - Paeth(a[i], b[i], c[i]));
    }
    std::size_t best = 0;
    long least = Magnitude(f[0], length);
    for (std::size_t k = 1; k < 5; ++k) {
        const long sum = Magnitude(f[k], length);
        if (sum < least) {
            best = k;
            least = sum;
        }
    }
    out[0] = static_cast<std::uint8_t>(best);
    std::copy(f[best], f[best] + length, out + 1);
}

// Raw deflate of data[begin, end), primed with the window before it; the last piece ends the
// stream, the others end on a byte boundary (a sync flush) for the next to follow.
std::string DeflatePiece(const std::vector<std::uint8_t>& data, std::size_t begin, std::size_t end)
{
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib: deflateInit2");
    const std::size_t primed = std::min(begin, kWindow);
    if (primed > 0)
        deflateSetDictionary(&stream, data.data() + begin - primed, static_cast<uInt>(primed));
    std::string out(deflateBound(&stream, static_cast<uLong>(end - begin)) + 16, '\0');
    stream.next_in = const_cast<Bytef*>(data.data() + begin);
    stream.avail_in = static_cast<uInt>(end - begin);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool last = end == data.size();
    const int status = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    deflateEnd(&stream);
    if (status != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
        throw std::runtime_error("zlib: deflate");
    out.resize(out.size() - stream.avail_out);
    return out;
}

} // namespace

std::string PngOf(const QImage& image)
{
    const int width = image.width(), height = image.height();
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(height));
    ParallelFor(static_cast<std::size_t>(height),
                [&](std::size_t row) { FilterRow(image, static_cast<int>(row), rows.data() + row * stride); });

    const std::size_t pieces = std::max<std::size_t>(1, (rows.size() + kPieceBytes - 1) / kPieceBytes);
    std::vector<std::string> deflated(pieces);
    ParallelFor(pieces, [&](std::size_t k) {
        deflated[k] = DeflatePiece(rows, k * kPieceBytes, std::min(rows.size(), (k + 1) * kPieceBytes));
    });
    std::string zlibStream("\x78\x9c", 2); // deflate, a 32 KiB window, the default level
    for (const std::string& piece : deflated)
        zlibStream += piece;
    uLong adler = adler32(0, nullptr, 0);
    for (std::size_t begin = 0; begin < rows.size(); begin += kPieceBytes) {
        const std::size_t length = std::min(kPieceBytes, rows.size() - begin);
        adler = adler32_combine(adler, adler32(1, rows.data() + begin, static_cast<uInt>(length)),
                                static_cast<z_off_t>(length));
    }
    AppendBigEndian(zlibStream, static_cast<std::uint32_t>(adler));

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    std::string resolution;                           // pixels per metre, as the image has it
    AppendBigEndian(resolution, static_cast<std::uint32_t>(image.dotsPerMeterX()));
    AppendBigEndian(resolution, static_cast<std::uint32_t>(image.dotsPerMeterY()));
    resolution.push_back('\x01');

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "pHYs", resolution);
    AppendChunk(png, "IDAT", zlibStream);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace pairfield
