#pragma once

#include "engine/core/Component.h"

namespace game {

// A timed effect on a ball: on when the component starts, off once its time has run out, after
// which it removes itself. It cannot be restarted. Init must come before the start.
class PowerupBehaviour : public engine::Component {
 public:
  float duration = 0;
  float remainingTime = 0;
  bool inited = false;

  void Init(float durationSeconds);

  void Start() override;
  void Update() override;

  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;

 private:
  bool activated = false;
};

}  // namespace game
