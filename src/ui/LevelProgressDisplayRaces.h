#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/LevelProgressDisplay.h"

namespace engine {
struct Sprite;
}

namespace game {

// The tournament race's bar: the player's progress as the slider, and one marker per opponent
// riding along the track (`opponentsParent`'s width). Each marker eases towards its own target on
// both axes at the bar's rate. A marker has its frame image as child 0 and the ball icon as
// child 1.
class LevelProgressDisplayRaces : public LevelProgressDisplay {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelProgressDisplayRaces";
  // The frame tint of an opponent's marker.
  static constexpr engine::Color OPPONENT_FRAME{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::Image> playerSphere;
  engine::Ref<engine::RectTransform> opponentsParent;
  std::vector<engine::Ref<engine::RectTransform>> opponents;
  // One target anchored position per marker.
  std::vector<engine::Vector2> opponentsPositions;

  // Every marker starts aimed at the track's left end, at the first marker's height.
  void Init() override;
  void Update() override;

  // Indexes without a marker are ignored, as are those of the others below.
  void SetOpponentProgress(int index, float value, bool instant);
  void HideSpheres();
  void ShowOpponent(int index, std::shared_ptr<engine::Sprite> sprite);
  void ShowPlayerSphere(std::shared_ptr<engine::Sprite> sprite);

  static constexpr auto Fields() {
    using R = LevelProgressDisplayRaces;
    return std::tuple_cat(LevelProgressDisplay::Fields(),
                          std::make_tuple(engine::Field("playerSphere", &R::playerSphere),
                                          engine::Field("opponentsParent", &R::opponentsParent),
                                          engine::Field("opponents", &R::opponents)));
  }

 private:
  bool HasMarker(int index) const;
  float TrackWidth() const;
  static engine::Image* Part(engine::RectTransform& marker, int child);
};

}  // namespace game
