#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// The interface's flat pictures, drawn in code at start-up into one texture so every screen
// batches against it: panels (sliced), circles, rings, arrows, stars and small icons. White with
// grey shading only, so an image's colour tints them.
//
// Names: "white", "panel", "panel_small", "panel_outline", "pill", "circle", "ring", "ring_thin",
// "glow", "arrow_left", "arrow_right", "arrow_up", "arrow_down", "chevron_left", "chevron_right",
// "star", "star_outline", "coin", "key", "ticket", "ball", "lock", "check", "cross", "plus",
// "minus", "heart", "play", "pause", and the game's icons "gear", "bag", "trophy", "crown",
// "medal", "hand", "glasses", "globe", "wheel", "gift", "chest", "speaker", "note", "clock",
// "social_chat", "social_share", "social_camera".
class SpriteAtlas {
 public:
  static constexpr int CELL = 128;

  // Built on first use.
  static const SpriteAtlas& Default();

  SpriteAtlas();

  // An unknown name logs an error naming it and gives none.
  std::shared_ptr<Sprite> Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  const std::shared_ptr<Texture2D>& Texture() const { return texture; }

 private:
  std::shared_ptr<Texture2D> texture;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace engine
