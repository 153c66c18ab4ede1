// Encoding a picture of the main window (566 x 408, the outer size of the window) as the Save
// command does: a background gradient with the diagram on it, far more than 256 colours.
#include "GifEncoder.h"
#include "Gradfill.h"
#include "PictureFile.h"
#include "Ugraph.h"
#include "Uprofile.h"

#include <QPainter>

#include <benchmark/benchmark.h>

using namespace vantrel;

static QImage windowLikePicture() {
    QImage picture(566, 408, QImage::Format_RGB32);
    GradientFill(picture, 0xFCDF87, 0x957000, false, false, true);
    DiagramRenderer renderer;
    DiagramInput input;
    input.date = {14, 12, 2026};
    input.shown.fill(true);
    input.t0 = DayCountBetween({17, 5, 1990}, input.date);
    renderer.Draw(input, LoadDiagramPictures(1.0));
    QPainter painter(&picture);
    painter.drawImage(3, 160, renderer.diagram());
    painter.drawImage(3, 160 + renderer.diagram().height(), renderer.band());
    painter.drawImage(400, 20, renderer.bars());
    return picture;
}

static void BM_SaveGif(benchmark::State& state) {
    const QImage picture = windowLikePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeGif(picture));
}
BENCHMARK(BM_SaveGif)->Unit(benchmark::kMillisecond);

static void BM_SavePng(benchmark::State& state) {
    const QImage picture = windowLikePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodePicture(picture, PictureFormat::Png));
}
BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond);
