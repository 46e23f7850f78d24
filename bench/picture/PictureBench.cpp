// The illustration's costs: reading its block when the window is built (only
// the header is parsed), the decode at the first paint, and a later paint.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "toolkit/graphics/TJPEGImage.h"
#include "toolkit/graphics/TPicture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The window's picture block around the committed stream.
const Bytes& Block() {
    // The file is read and wrapped once, on the first call; later calls return the same bytes.
    static const Bytes block = [] {
        std::ifstream file(HEAT_ILLUSTRATION, std::ios::binary);
        const Bytes stream{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // A length byte of 10, then the ten letters of the class name.
        Bytes b = {10, 'T', 'J', 'P', 'E', 'G', 'I', 'm', 'a', 'g', 'e'};
        const auto m = static_cast<std::uint32_t>(stream.size());
        // The stream's size follows as four bytes, lowest first: 0x1234 would be stored as 34 12
        // 00 00.
        for (int shift = 0; shift < 32; shift += 8) b.push_back(std::uint8_t(m >> shift));
        b.insert(b.end(), stream.begin(), stream.end());
        return b;
    }();
    return block;
}

const QRect kBox(0, 0, 142, 149);

void BM_ReadPictureBlock(benchmark::State& state) {
    // Declared before the picture, so it exists before the block is read and outlives the picture,
    // as in main, where it is created before the form.
    toolkit::JpegSupport support;
    for (auto _ : state) {
        toolkit::TPicture picture;
        picture.ReadData(Block());
        benchmark::DoNotOptimize(picture.Width());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Block().size()));
}
BENCHMARK(BM_ReadPictureBlock);

void BM_FirstPaintDecodes(benchmark::State& state) {
    toolkit::JpegSupport support;
    QImage canvas(kBox.size(), QImage::Format_RGB32);
    // Declared after the canvas, so the painter is destroyed before the image it paints on.
    QPainter painter(&canvas);
    for (auto _ : state) {
        // Each iteration needs a fresh picture, because one already drawn would no longer need
        // decoding. Building it and reading its block stay outside the timing.
        state.PauseTiming();
        toolkit::TPicture picture;
        picture.ReadData(Block());
        state.ResumeTiming();
        picture.Graphic()->Draw(painter, kBox);
    }
    state.counters["pixels"] = 142 * 149;
}
BENCHMARK(BM_FirstPaintDecodes);

void BM_LaterPaint(benchmark::State& state) {
    toolkit::JpegSupport support;
    toolkit::TPicture picture;
    picture.ReadData(Block());
    QImage canvas(kBox.size(), QImage::Format_RGB32);
    QPainter painter(&canvas);
    // This untimed draw takes the decode, leaving only repeat paints in the loop.
    picture.Graphic()->Draw(painter, kBox);
    for (auto _ : state) picture.Graphic()->Draw(painter, kBox);
}
BENCHMARK(BM_LaterPaint);

}  // namespace
