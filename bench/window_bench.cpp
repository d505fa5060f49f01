#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

#include "level_canvas.h"
#include "loaded_window.h"

using namespace qlb;

namespace {

constexpr int kPen = 4;
constexpr int kPointsPerBar = 6;

// The least a redraw must do: fill the 4 x 4 square of each of a level's 7,440 points.
void fillLevelSquares(QImage& image, QRgb colour) {
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            for (int i = 0; i < kPointsPerBar; ++i) {
                const int left = 10 + 10 * column + i - kPen / 2;
                const int top = 10 + 5 * row - kPen / 2;
                for (int line = top; line < top + kPen; ++line) {
                    std::fill_n(pixels + line * stride + left, kPen, colour);
                }
            }
        }
    }
}

void redrawFloor(benchmark::State& state) {
    LoadedWindow loaded;
    const QImage& surface = loaded.window().surfaceImage();
    QImage image(surface.size(), surface.format());
    QRgb colour = 0xff000000;
    for (auto _ : state) {
        fillLevelSquares(image, colour);
        benchmark::DoNotOptimize(image.constBits());
        colour ^= 0x00ffffff;
    }
}

// Only the plotting: the repaint it asks for follows in the next item.
void redrawLevel(benchmark::State& state) {
    LoadedWindow loaded;
    Form1& window = loaded.window();
    int level = 0;
    for (auto _ : state) {
        LevelCanvas::drawLevel(window, window.editor().store(), level);
        level = (level + 1) % LevelStore::kLevelSlots;
    }
    QCoreApplication::processEvents();
}

// The user moves the selector: the editor redraws the level and the window repaints.
void changeLevel(benchmark::State& state) {
    LoadedWindow loaded;
    auto* const selector = loaded.window().findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    if (selector == nullptr) {
        throw std::runtime_error("The window has no VScroll1");
    }
    int position = 1;
    for (auto _ : state) {
        position = position % LevelStore::kLevelSlots + 1;
        selector->setValue(position);
        QCoreApplication::processEvents();
    }
    if (loaded.window().editor().currentLevel() != position - 1) {
        state.SkipWithError("the selector did not reach the editor");
    }
}

BENCHMARK(redrawFloor)->Name("redraw/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(redrawLevel)->Name("redraw/drawLevel")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(changeLevel)
    ->Name("levelchange/VScroll1_Change")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
