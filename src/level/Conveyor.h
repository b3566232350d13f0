#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Material.h"
#include "src/level/LevelPart.h"

namespace game {

// A belt that drags what rests on it forward (along the part's forward axis) at `speed` m/s
// without going anywhere: each physics step its kinematic body is set back by one step's travel
// and then moved to its place, so the body never leaves but moves forward within every step and
// friction carries its riders. The belt texture scrolls with it on the belt renderer's own
// material copies (the offset grows without wrapping). It drags from the level's start to its
// next reset.
class Conveyor : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Conveyor";
  static constexpr std::string_view BELT_TEXTURE = "_MainTex";
  // Texture units the belt scrolls per metre of travel.
  static constexpr float BELT_SCROLL = -0.25f;

  float speed = 0;
  engine::Ref<engine::Rigidbody> rigidBody;
  // The belt and its trim; only the belt is used at run time.
  engine::Ref<engine::GameObject> mainBody;
  engine::Ref<engine::GameObject> frontStep;
  engine::Ref<engine::GameObject> backStep;
  engine::Ref<engine::GameObject> visualBelt;
  engine::Ref<engine::GameObject> visualStepFront;
  engine::Ref<engine::GameObject> visualStepBack;
  engine::Ref<engine::GameObject> visualLidFrontLeft;
  engine::Ref<engine::GameObject> visualLidFrontRight;
  engine::Ref<engine::GameObject> visualLidBackLeft;
  engine::Ref<engine::GameObject> visualLidBackRight;

  bool isActive = false;
  // The body's position at level start.
  engine::Vector3 initialPosition{0, 0, 0};
  // Metres per physics step, taken at start.
  float moveOffset = 0;
  std::vector<std::shared_ptr<engine::Material>> beltMaterials;
  engine::Vector2 beltMaterialOffset{0, 0};

  // Gives the belt renderer its own material copies (once, when created in a playing game).
  void Awake() override;
  void FixedUpdate() override;
  void OnLevelReset() override { isActive = false; }
  void OnLevelStart() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("speed", &Conveyor::speed),
                        engine::Field("rigidBody", &Conveyor::rigidBody),
                        engine::Field("mainBody", &Conveyor::mainBody),
                        engine::Field("frontStep", &Conveyor::frontStep),
                        engine::Field("backStep", &Conveyor::backStep),
                        engine::Field("visualBelt", &Conveyor::visualBelt),
                        engine::Field("visualStepFront", &Conveyor::visualStepFront),
                        engine::Field("visualStepBack", &Conveyor::visualStepBack),
                        engine::Field("visualLidFrontLeft", &Conveyor::visualLidFrontLeft),
                        engine::Field("visualLidFrontRight", &Conveyor::visualLidFrontRight),
                        engine::Field("visualLidBackLeft", &Conveyor::visualLidBackLeft),
                        engine::Field("visualLidBackRight", &Conveyor::visualLidBackRight)));
  }
};

}  // namespace game
