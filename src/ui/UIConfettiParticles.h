#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A one-shot confetti burst at the centre of `source`; the object switches itself off once its
// particles are gone.
class UIConfettiParticles : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIConfettiParticles";

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::ParticleSystem> particleSystem;
  engine::Ref<engine::RectTransform> source;
  engine::RoutineHandle updateParticlesCo;
  bool initialized = false;

  UIConfettiParticles() = default;
  UIConfettiParticles(const UIConfettiParticles& other);

  engine::RectTransform* rectTransform();

  void Awake() override;
  void Init();
  // Nothing without a source.
  void Show();
  void Show(engine::RectTransform* newSource);
  // Stops the emission; the pieces in the air fall on. `instant` changes nothing.
  void Hide(bool instant);

  static engine::Vector3 GetWorldPos(const engine::RectTransform& rect);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("source", &UIConfettiParticles::source));
  }

 private:
  engine::Routine WaitForTheLastPiece();
};

}  // namespace game
