#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/Single.h"

namespace game {

class ISphereFallListener;
class VantuTarget;

// The only place that declares the player's ball fallen: once it has dropped far enough below
// its take-off height and no level geometry lies in a large sphere below it. A ball falling past
// a platform onto a lower one is therefore not declared dead while the lower one is below.
class VantuFallDistanceReset : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VantuFallDistanceReset";

  // The first watcher created, while it lives.
  static VantuFallDistanceReset* instance() { return Single<VantuFallDistanceReset>::Get(); }
  // The gameplay hub, told of a declared fall; it registers itself here.
  static inline ISphereFallListener* gameplay = nullptr;
  // A goal-ball match's ball exists: falls count much sooner. Set by the goal ball's life cycle.
  static inline bool pvpBallPresent = false;

  float allowedFallDistance = 17;
  float maxAllowedFallDistanceAdjust = 8;
  float speedForMaxAllowedFallDistanceAdjust = 20;
  // Unset: the VantuTarget of the watcher's object.
  engine::Ref<VantuTarget> vantuTarget;
  float startFallY = 0;
  float fallDistanceAdjust = 0;
  bool startFallYSet = false;
  float _allowedFallDistance = 0;
  float checkSphereRadius = 40;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool fallDeclared = false;
};

}  // namespace game
