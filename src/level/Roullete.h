#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/level/LevelPart.h"

namespace game {

// The bonus roulette wheel. It turns about its own vertical every physics step from the level's
// start; each level reset stops it and turns it on by a random whole 90..269 degrees, so the ball
// never meets the slots where it met them last time.
//
// Each slot lights itself by swapping one material slot of the wheel's renderer; the wheel keeps
// its own copies of the renderer's materials so that lighting one wheel leaves every other wheel
// sharing those materials as it was.
class Roullete : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Roullete";
  static constexpr int RESET_TURN_MIN = 90;
  // Inclusive.
  static constexpr int RESET_TURN_MAX = 269;

  engine::Ref<engine::Transform> wheel;
  engine::Ref<engine::Renderer> wheelRenderer;
  // Degrees per second.
  float rotateSpeed = 45;
  bool isActive = false;

  Roullete() = default;
  // A copy makes its own material copies for its own renderer.
  Roullete(const Roullete& other)
      : LevelPart(other),
        wheel(other.wheel),
        wheelRenderer(other.wheelRenderer),
        rotateSpeed(other.rotateSpeed),
        isActive(other.isActive) {}

  // The wheel's own material copies, made and handed to the renderer on first use. Empty without
  // a renderer.
  std::vector<std::shared_ptr<engine::Material>>& sharedMaterials();
  // An index outside the wheel's materials is logged and ignored.
  void SetMaterial(int materialIndex, std::shared_ptr<engine::Material> material);

  void FixedUpdate() override;
  void OnLevelReset() override;
  void OnLevelStart() override;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("wheel", &Roullete::wheel),
                                          engine::Field("wheelRenderer", &Roullete::wheelRenderer),
                                          engine::Field("rotateSpeed", &Roullete::rotateSpeed)));
  }

 private:
  std::vector<std::shared_ptr<engine::Material>> _sharedMaterials;
  bool materialsCopied = false;
};

// On each slot collider of a wheel (layer "Terrain Dynamic", tag "Roullete"): the coin
// multiplier the ball wins by landing there, where the ball is parked, and the slot's light and
// label. Lit, the slot's material is a brighter, paler copy of its own.
class RoulleteCollider : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "RoulleteCollider";
  static constexpr float BLINK_SECONDS = 0.15f;
  static constexpr int BLINKS = 3;
  static constexpr float LABEL_GROW_SECONDS = 0.45f;
  static constexpr float LABEL_GROWN_SCALE = 1.5f;

  int32_t value = 1;
  engine::Ref<engine::Transform> snapPoint;
  engine::Ref<Roullete> roullete;
  engine::Ref<engine::Transform> label;
  // The slot's material slot on the wheel's renderer.
  int32_t materialIndex = 0;
  std::shared_ptr<engine::Material> materialOff;
  std::shared_ptr<engine::Material> materialOn;
  engine::Color colorOff;
  engine::Color colorOn;
  // The label's rest scale.
  engine::Vector3 labelScale{1, 1, 1};
  // The running highlight, or a dead handle.
  engine::Sequence highlightSeq;
  // The label's scale factor the highlight is at.
  float growth = 1;

  // The lit colour of a slot colour: same hue, half the saturation, twice the value (above 1
  // allowed, so the lit slot glows past white on the brighter channels).
  static engine::Color LitColor(const engine::Color& color);

  void SetOn(bool state);
  // Blinks three times in 0.9 s while the label grows to 1.5 times its rest scale; a highlight
  // already running starts over.
  void ShowHighlight();
  void StopHighlight();
  void SetLabelScale(float scale);

  // Finds the wheel, snap point and label scale left unset and prepares the two materials.
  void Awake() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("value", &RoulleteCollider::value),
                           engine::Field("snapPoint", &RoulleteCollider::snapPoint),
                           engine::Field("roullete", &RoulleteCollider::roullete),
                           engine::Field("label", &RoulleteCollider::label),
                           engine::Field("materialIndex", &RoulleteCollider::materialIndex));
  }
};

}  // namespace game
