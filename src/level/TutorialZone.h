#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/level/LevelPart.h"

namespace game {

class Level;

// What an in-level tutorial (ranked above the level) offers its zone: a component on the zone's
// object that also derives from this.
class TutorialBehaviour {
 public:
  virtual ~TutorialBehaviour() = default;

  // Once, when the level is prepared for play.
  virtual void PrepareForGame(Level& level) = 0;
  virtual void OnLevelStart() = 0;
  virtual void OnLevelReset() = 0;
};

// A tutorial placed in a level: hands its behaviour the level's preparation, starts and resets.
// A zone without a behaviour only passes its level's events to the base hooks.
class TutorialZone : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialZone";

  // Binds the behaviour on the zone's object (when there is one), then links to the level.
  void Awake() override;

  // Takes the behaviour the zone's object carries now (none when it carries none).
  void FindTutorialBehaviour();
  // The bake step: the behaviour's preparation with the zone's level.
  void PrepareForGame();
  void OnLevelStart() override;
  void OnLevelReset() override;

  // None when the zone's object carries no behaviour (or it was destroyed).
  TutorialBehaviour* GetTutorialBehaviour() const;

 private:
  // The behaviour's component: a reference that reads none once it is destroyed.
  engine::Ref<engine::Component> tutorialBehaviour;
};

// A trigger volume telling a tutorial that the player's ball entered or left its stretch. Other
// bodies (obstacles, ghosts, opponents) pass unheard.
class TutorialZoneTrigger : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialZoneTrigger";

  TutorialZoneTrigger() = default;
  // A copy starts without subscribers.
  TutorialZoneTrigger(const TutorialZoneTrigger& other) : CustomBehaviour(other) {}

  engine::OwnedEvent<TutorialZoneTrigger> OnEnter;
  engine::OwnedEvent<TutorialZoneTrigger> OnExit;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

// The older hint volumes: the player's ball entering or leaving any of them is told game-wide.
class TutorialHintTrigger : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialHintTrigger";

  static inline engine::OwnedEvent<TutorialHintTrigger> OnTutorialHintTriggerEnter;
  static inline engine::OwnedEvent<TutorialHintTrigger> OnTutorialHintTriggerExit;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
