#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "src/authoring/items/PlacedItem.h"

namespace game {

// What the dummy start and finish platforms share: a normal and a races look ("Normal",
// "Races" below the level object), the platform of the current look whose local z scale is its
// length, and the level object's box trigger.
class LevelDummyPlatform : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelDummyPlatform";

  bool racesMode = false;

  engine::GameObject* platformNormal();
  engine::GameObject* platformRaces();
  engine::GameObject* platform() { return racesMode ? platformRaces() : platformNormal(); }
  // The level object's box collider, added when missing; none without a level object.
  engine::BoxCollider* triggerCollider() { return LevelObjectPart(_triggerCollider, true); }
  // The current platform's length: its local z scale (0 without one).
  float PlatformLength();

  void Init() override;

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(), std::make_tuple(engine::Field(
                                                    "racesMode", &LevelDummyPlatform::racesMode)));
  }

 protected:
  std::string MissingPiece() override;
  // Steps shared by both refreshes: the current look shown, the trigger box centred at
  // (0, 0, centreSign × L/2) and sized for the look.
  void RefreshLook(float centreSign);
  // The level-object-space pose at (0, 0, zSign × L/2), looking along +z (or −z when turned).
  OrientedPoint EndPose(int surfaceIndex, float zSign, bool turned, engine::Space relativeTo);

 private:
  engine::Ref<engine::GameObject> _platformNormal;
  engine::Ref<engine::GameObject> _platformRaces;
  engine::Ref<engine::BoxCollider> _triggerCollider;
};

// Gives the level its start pose (and, with an "Arrow", the ball's start spawn pose).
class LevelDummyStart : public LevelDummyPlatform {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelDummyStart";
  static constexpr std::string_view BAKED_NAME = "Dummy Start";

  void Refresh() override;
  void PrepareForGame() override;
  int GetSurfacesCount() override { return 2; }
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  static constexpr auto Fields() { return LevelDummyPlatform::Fields(); }
};

// Gives the level its finish pose.
class LevelDummyFinish : public LevelDummyPlatform {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelDummyFinish";
  static constexpr std::string_view BAKED_NAME = "Dummy Finish";

  void Refresh() override;
  void PrepareForGame() override;
  int GetSurfacesCount() override { return 1; }
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  static constexpr auto Fields() { return LevelDummyPlatform::Fields(); }
};

}  // namespace game
