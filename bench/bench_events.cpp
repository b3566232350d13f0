// The road-trip ball's repaint: sixteen 64 x 64 stickers, each turned by its own angle, stamped
// onto fresh copies of two 512 x 512 faces, eight on each (goal: under 20 ms on one core, so a
// completed trip repaints the ball within a frame or two).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "src/ball/views/StickerHandler.h"
#include "src/ball/views/StickerLocations.h"

namespace {

constexpr int FACE = 512;
constexpr int STICKER = 64;
constexpr int STICKERS = 16;

std::shared_ptr<engine::Sprite> Sticker(int number) {
  auto texture = std::make_shared<engine::Texture2D>(STICKER, STICKER);
  for (int y = 0; y < STICKER; ++y) {
    for (int x = 0; x < STICKER; ++x) {
      // A transparent border around a tinted badge, as the shipped pictures have.
      const bool border = x < 4 || y < 4 || x >= STICKER - 4 || y >= STICKER - 4;
      texture->SetPixel(x, y,
                        engine::Color32(static_cast<uint8_t>(number * 15), 120,
                                        static_cast<uint8_t>(x * 4), border ? 0 : 255));
    }
  }
  return engine::Sprite::Whole(texture);
}

void BM_Stickers(benchmark::State& state) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<game::StickerLocations::StickerDetails> places;
  for (int i = 0; i < STICKERS; ++i) {
    sprites.push_back(Sticker(i + 1));
    const int column = i % 4;
    const int row = (i / 4) % 2;
    places.push_back(
        {i < STICKERS / 2 ? 1 : 2,
         {0.15f + 0.23f * static_cast<float>(column), 0.3f + 0.4f * static_cast<float>(row)},
         (i * 37) % 360 - 180});
  }
  const std::vector<engine::Color> original(static_cast<size_t>(FACE * FACE),
                                            engine::Color(0.2f, 0.4f, 0.8f, 1));
  for (auto _ : state) {
    std::vector<engine::Color> face1 = original;
    std::vector<engine::Color> face2 = original;
    for (int i = 0; i < STICKERS; ++i) {
      std::vector<engine::Color>& face = places[static_cast<size_t>(i)].face == 1 ? face1 : face2;
      game::StickerHandler::ApplySticker(sprites[static_cast<size_t>(i)].get(),
                                         places[static_cast<size_t>(i)].location,
                                         places[static_cast<size_t>(i)].angle, face, FACE, FACE);
    }
    benchmark::DoNotOptimize(face1.data());
    benchmark::DoNotOptimize(face2.data());
  }
}
BENCHMARK(BM_Stickers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
