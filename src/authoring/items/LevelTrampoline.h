#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/level/Trampoline.h"

namespace game {

// A bounce pad of authored diameter: the template's pad body and trigger are scaled to it (the
// body's height stays). The bake hands the launch force to the template's Trampoline part, with
// a trampoline sound emitter.
class LevelTrampoline : public ObstacleItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTrampoline";
  static constexpr std::string_view BAKED_NAME = "Trampoline";
  static constexpr float BODY_HEIGHT = 1.9f;
  static constexpr float TRIGGER_SHARE = 0.63f;
  static constexpr float TRIGGER_HEIGHT = 0.1f;

  // The pad's diameter.
  float size = 1.9f;
  // Launch speed handed to the runtime part.
  float force = 10;

  Trampoline* trampoline() { return LevelObjectPart(_trampoline); }
  // The pad's parent.
  engine::Transform* trampolineBody();
  engine::Transform* trampolineTrigger();

  void Init() override { LevelItem::Init(); }
  void Refresh() override;
  void RefreshShape();
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("size", &LevelTrampoline::size),
                                          engine::Field("force", &LevelTrampoline::force)));
  }

 protected:
  std::string MissingPiece() override;

 private:
  engine::Ref<Trampoline> _trampoline;
};

}  // namespace game
