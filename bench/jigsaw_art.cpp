// Drawing the jigsaw's art, which happens when the jigsaw opens (a picture and its nine covers are
// drawn once their textures are first needed): each picture at a phone's full 1080-wide canvas
// (1 pixel per unit) and at the headless default of 540 × 960 (0.5), and the nine covers of a cut.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "jigsaw/art/jigsaw_cut.hpp"
#include "jigsaw/art/picture_catalogue.hpp"
#include "jigsaw/art/piece_art.hpp"

namespace {

using namespace Korb::Pintara::jigsaw_art;

void BM_DrawPicture(benchmark::State& state) {
  const auto index = static_cast<std::size_t>(state.range(0));
  const float scale = static_cast<float>(state.range(1)) / 100.0f;
  for (auto _ : state) benchmark::DoNotOptimize(DrawPicture(index, scale));
  state.SetLabel(std::string(Picture(index).title));
}

void PictureArguments(benchmark::internal::Benchmark* b) {
  for (int scale : {100, 50}) {
    for (std::size_t i = 0; i < PictureCount(); ++i) b->Args({static_cast<long>(i), scale});
  }
}
BENCHMARK(BM_DrawPicture)->Apply(PictureArguments)->Unit(benchmark::kMillisecond);

void BM_DrawNineCovers(benchmark::State& state) {
  const float scale = static_cast<float>(state.range(0)) / 100.0f;
  const JigsawCut cut(kPictureWidth, kPictureHeight, 101);
  for (auto _ : state) {
    for (int piece = 0; piece < JigsawCut::kPieces; ++piece) benchmark::DoNotOptimize(DrawPiece(cut, piece, scale));
  }
}
BENCHMARK(BM_DrawNineCovers)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
