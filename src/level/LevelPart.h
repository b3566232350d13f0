#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

class Level;
class LevelTheme;

// Base of every runtime component of a level. A part belongs to one Level and hears that level's
// life-cycle events through the hooks below, which do nothing here. A part of a level template
// names its level in its "level" field and links itself when it is created; a part made at run
// time is bound with SetLevel. Template parts waiting in the dormant scene get no callbacks, so
// they link nothing until an instance is made.
//
// A part is subscribed to at most one level. Each event reaches it only when the raising level
// is its `level`, so a part whose `level` was changed without relinking ignores the level it is
// still subscribed to. Parts hear an event in the order they were linked.
class LevelPart : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPart";

  engine::Ref<Level> level;
  // The level whose events the part is subscribed to.
  engine::Ref<Level> eventLinkedLevel;

  LevelPart() = default;
  // A copy keeps its level (remapped into the copy's tree) and links itself when created.
  LevelPart(const LevelPart& other) : CustomBehaviour(other), level(other.level) {}

  // Unsubscribes from the linked level first, then subscribes the seven handlers to this one.
  // None stores none and leaves an existing link as it is.
  void SetLevel(Level* value);
  Level* GetLevel() const { return level.Get(); }

  // The creation hook: links to the baked level. Parts that override it call it first.
  void Awake() override;
  void OnDestroy() override;

  virtual void OnLevelInit() {}
  virtual void OnLevelReset() {}
  virtual void OnLevelEnablePhysics(bool state) { (void)state; }
  virtual void OnLevelStart() {}
  virtual void OnLevelPause(bool state) { (void)state; }
  virtual void OnLevelDestroy() {}
  // With the part's level's theme at the time of the event.
  virtual void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
    (void)levelTheme;
  }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("level", &LevelPart::level));
  }

 private:
  void Unlink();
  bool FromOwnLevel(const Level* raising) const;

  // One subscription per event, in the order of Level's events.
  std::array<engine::EventToken, 7> tokens{};
};

// A level part that only lists the parts found under a free-form authored object at bake time
// (not those on its own object), each bound to the item's level.
class CustomizableItem : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "CustomizableItem";

  std::vector<engine::Ref<LevelPart>> children;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("children", &CustomizableItem::children)));
  }
};

}  // namespace game
