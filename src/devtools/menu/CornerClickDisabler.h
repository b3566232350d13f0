#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/devtools/menu/SecretGesture.h"

namespace game {

// Shows or hides a set of objects on a tap in the top middle of the screen, read like the
// developer menu's taps (one touch, or the left button; begin and end both in the zone).
class CornerClickDisabler : public engine::Component {
 public:
  bool active = true;
  std::vector<engine::Ref<engine::GameObject>> affectedObjects;
  bool clickStartedInTheZone = false;

  // Pixels from the bottom-left corner, strict comparisons.
  static bool IsInTheZone(engine::Vector2 position, int screenWidth, int screenHeight);
  // One frame of the pointer; a finished tap in the zone toggles the objects.
  void Step(const SecretGesture::Frame& frame, int screenWidth, int screenHeight);

  void Start() override;
  void Update() override;

  static auto Fields() {
    return std::tuple{engine::Field("active", &CornerClickDisabler::active),
                      engine::Field("affectedObjects", &CornerClickDisabler::affectedObjects)};
  }

 private:
  void Apply();
};

}  // namespace game
