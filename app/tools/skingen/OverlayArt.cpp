#include "app/tools/skingen/OverlayArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Color32.h"

namespace vantu {
namespace {

constexpr int TILE = 64;
// The chevron: its tip high on the tile, arms sloping down at 45 degrees, a band this thick.
constexpr float TIP = 50.0f;
constexpr float REACH = 22.0f;
constexpr float THICKNESS = 12.0f;
constexpr float OPACITY = 0.85f;

// Coverage of the pixel's centre with a one-pixel soft edge, so the arrow stays smooth when
// filtered.
float Coverage(float inside) { return std::clamp(inside + 0.5f, 0.0f, 1.0f); }

engine::Color32 ChevronPixel(int x, int y) {
  const float dx = std::abs(static_cast<float>(x) + 0.5f - TILE / 2.0f);
  const float line = TIP - dx;
  const float py = static_cast<float>(y) + 0.5f;
  // Vertical distances to the band's edges are sqrt(2) times the true ones on a 45-degree arm.
  const float across = std::min(line - py, py - (line - THICKNESS)) / std::sqrt(2.0f);
  const float coverage = Coverage(across) * Coverage(REACH - dx);
  const auto alpha = static_cast<uint8_t>(std::lround(coverage * OPACITY * 255));
  return engine::Color32(250, 246, 232, alpha);
}

}  // namespace

SkinableArt::Files OverlayArt::Generate() {
  SkinableArt::Files files;
  const std::string path = std::string(FOLDER) + "/RampArrows";
  auto picture = std::make_shared<engine::Texture2D>(TILE, TILE);
  for (int y = 0; y < TILE; ++y) {
    for (int x = 0; x < TILE; ++x) picture->SetPixel(x, y, ChevronPixel(x, y));
  }
  files.pictures[path + ".png"] = picture;
  files.texts[path + ".texture.json"] =
      nlohmann::ordered_json{{"wrapMode", "Repeat"}}.dump(2) + "\n";
  return files;
}

}  // namespace vantu
