#pragma once

#include "engine/core/Ref.h"
#include "src/ball/views/VisualSphereView.h"

namespace engine {
class GameObject;
class OperationTable;
class ParticleSystem;
}  // namespace engine

namespace game {

// A skin whose parts carry a particle system that runs with the view's effects: active while
// they are on, restarted 0.2 s after they come on. The system is taken from the body part's first
// child (a skin may look elsewhere) and kept until it dies with its part.
class VisualSphereViewParticleSkin : public VisualSphereView {
 public:
  static constexpr float START_DELAY = 0.2f;

  engine::Ref<engine::ParticleSystem> particles;

  void UpdateAfterLoad() override;
  // Stops, clears and plays the particles again, while they exist.
  void StartParticles();

  static void DeclareOperations(engine::OperationTable& table);

 protected:
  // The system of this skin's parts; none while its part or child is missing.
  virtual engine::ParticleSystem* FindParticles() const;
};

}  // namespace game
