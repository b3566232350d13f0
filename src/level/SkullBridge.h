#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "src/level/LevelPart.h"

namespace game {

// One plank of the skull bridge, 4 long (its local x scale) at full length. A hit makes it glow
// (tintColorTop, fading within 0.2 s) and, unless it is already shrinking, starts one shrink of 1:
// animated over shrinkDuration with an out-cubic ease, held until shrinkInterval has passed. After
// four shrinks it is gone (its object inactive). Its texture stays in place as it shortens; odd
// planks are offset by half a tile.
class SkullBridgePlank : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkullBridgePlank";
  static constexpr float FULL_LENGTH = 4;

  // Two materials: top, sides.
  engine::Ref<engine::Renderer> theRenderer;
  engine::Ref<engine::Collider> theCollider;
  engine::Color initColorTop = engine::Color::WHITE;
  engine::Color initColorSides = engine::Color::WHITE;
  engine::Color tintColorTop = engine::Color::WHITE;
  engine::Color tintColorSides = engine::Color::WHITE;
  int index = 0;
  // The plank's own copies.
  std::shared_ptr<engine::Material> materialTop;
  std::shared_ptr<engine::Material> materialSides;
  float shrinkInterval = 1;
  float shrinkDuration = 0.333f;
  float shrinkTime = 0;
  bool shrinking = false;
  float scaleTo = FULL_LENGTH;
  float scaleFrom = FULL_LENGTH;
  float currentTint = 0;

  void Init(int plankIndex);
  void Hit();
  void SetActualScale(float scale);
  // The eased length at the fraction (clamped) of the shrink from scaleFrom to scaleTo.
  void SetShrinkTransition(float value);
  // Back to full length, shown, in its initial colours, with nothing running.
  void Restore();
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("theRenderer", &SkullBridgePlank::theRenderer),
                           engine::Field("theCollider", &SkullBridgePlank::theCollider),
                           engine::Field("tintColorTop", &SkullBridgePlank::tintColorTop),
                           engine::Field("tintColorSides", &SkullBridgePlank::tintColorSides),
                           engine::Field("index", &SkullBridgePlank::index),
                           engine::Field("shrinkInterval", &SkullBridgePlank::shrinkInterval),
                           engine::Field("shrinkDuration", &SkullBridgePlank::shrinkDuration));
  }

 private:
  void SetColors(const engine::Color& top, const engine::Color& sides);
};

// The skull that watches the bridge: it turns to the ball, and its two eye rays (lines drawn in
// their own space from raycastPoint) point at the plank under the ball.
class SkullBridgeHead : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkullBridgeHead";

  engine::Ref<engine::LineRenderer> eyeRayL;
  engine::Ref<engine::LineRenderer> eyeRayR;
  engine::Ref<engine::Transform> raycastPoint;

  void Update() override;
  void SetRaysVisible(bool visible);
  // Both rays end at (-spread, 0, length) and (spread, 0, length) in their own space.
  void SetRays(float spread, float length);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("eyeRayL", &SkullBridgeHead::eyeRayL),
                           engine::Field("eyeRayR", &SkullBridgeHead::eyeRayR),
                           engine::Field("raycastPoint", &SkullBridgeHead::raycastPoint));
  }
};

// A row of planks across a gap along the bridge's local x, under a trigger volume over its whole
// length. While the ball is inside, the plank beneath it is hit every frame, so a ball that rests
// on one plank sees it shrink away in about four seconds; the head's rays follow that plank and
// spread once a plank under the ball has been shortened below 3 (for the rest of the bridge's
// life, or until a reset).
//
// Respawns leave the bridge as it is, so a gap stays a gap within a run; the owning level's reset
// brings every plank back (full length, shown, in its colours), so a restarted run can cross.
//
// EditorHelper lays the bridge out while authoring (Application::IsAuthoringMode): the trigger's
// box from the length and width, and plank0 plus copies "Plank_01" ... to fill the length.
class SkullBridgeContainer : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SkullBridgeContainer";
  static constexpr float HEIGHT_JITTER = 0.05f;

  engine::Ref<SkullBridgeHead> skullBridgeHead;
  engine::Ref<engine::BoxCollider> boxCollider;
  std::vector<engine::Ref<SkullBridgePlank>> planks;
  engine::Ref<SkullBridgePlank> plank0;
  float bridgeLength = 10;
  float bridgeWidth = 4;
  float planksGap = 0.2f;
  float plankWidth = 1;
  std::vector<std::shared_ptr<engine::Material>> planksMaterials;
  engine::OrderedMap<const engine::Collider*, engine::Ref<SkullBridgePlank>> planksColliders;
  bool sphereEntered = false;
  engine::Ref<engine::GameObject> marker;
  engine::Vector3 raysTargetPosition{0, 0, 0};
  engine::Vector3 raysTargetPositionCurr{0, 0, 0};
  // The smallest whole plank length seen under the ball so far.
  float plankScale = 3;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnLevelReset() override;

  void Init();
  void UpdateSkullRays();
  // The bridge answers no direct hits.
  bool TryToHitPlank() { return false; }
  // The plank whose stretch of the bridge holds the world point; none before the first plank or
  // past the last.
  SkullBridgePlank* PlankAt(const engine::Vector3& worldPoint) const;
  // The authoring layout; nothing outside authoring mode. A layout that would need no plank
  // width, or more than MAX_PLANKS planks, is refused with an error.
  static constexpr int MAX_PLANKS = 1000;
  void EditorHelper();

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("skullBridgeHead", &SkullBridgeContainer::skullBridgeHead),
                        engine::Field("boxCollider", &SkullBridgeContainer::boxCollider),
                        engine::Field("planks", &SkullBridgeContainer::planks),
                        engine::Field("plank0", &SkullBridgeContainer::plank0),
                        engine::Field("bridgeLength", &SkullBridgeContainer::bridgeLength),
                        engine::Field("bridgeWidth", &SkullBridgeContainer::bridgeWidth),
                        engine::Field("planksGap", &SkullBridgeContainer::planksGap),
                        engine::Field("plankWidth", &SkullBridgeContainer::plankWidth),
                        engine::Field("planksMaterials", &SkullBridgeContainer::planksMaterials),
                        engine::Field("marker", &SkullBridgeContainer::marker)));
  }

 private:
  bool IsBall(const engine::Collider* other) const;
  void LayOut(SkullBridgePlank& plank, int plankIndex);
  // The ball's position from the hub's record; false without a hub or record.
  static bool BallPosition(engine::Vector3& out);
};

}  // namespace game
