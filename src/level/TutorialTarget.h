#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "src/level/LevelPart.h"

namespace game {

// A numbered target of a tutorial group (an older tutorial piece). Its trigger is on exactly while
// it is not activated and the level's physics is on; each reset deactivates it and names it
// "Tutorial <group> Target <index>". The level keeps its targets by group in index order.
class TutorialTarget : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialTarget";

  int index = 0;
  int group = 0;
  // The marker, hidden by the bake.
  engine::Ref<engine::Renderer> theRenderer;
  engine::Ref<engine::Collider> triggerCollider;
  bool isActivated = false;

  void SetActivated(bool state);

  void OnLevelInit() override {}
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;

  // By index: negative before other, 0 for the same index, positive after; any target comes
  // after a missing one.
  virtual int CompareTo(const TutorialTarget* other) const;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("index", &TutorialTarget::index),
                        engine::Field("group", &TutorialTarget::group),
                        engine::Field("theRenderer", &TutorialTarget::theRenderer),
                        engine::Field("triggerCollider", &TutorialTarget::triggerCollider)));
  }
};

}  // namespace game
