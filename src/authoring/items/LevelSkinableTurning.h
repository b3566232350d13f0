#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/items/GiveMotion.h"
#include "src/authoring/items/LevelSkinableItem.h"
#include "src/foundation/CurveType.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/level/Level.h"
#include "src/level/MovingObject.h"

namespace game {

// The skinable obstacles that turn about their up axis (barrier, hammer, propeller): the runtime
// part rides a named child of the level object, previewed turned to where the motion starts and
// baked at rest on a kinematic body. The child, not the level object, joins an alternative setup.
template <class PartT>
class LevelSkinableTurning : public LevelSkinableOf<PartT> {
 public:
  // Degrees.
  float rotationAngle = 15;
  float startDelay = 0;
  float startT = 0.5f;
  bool startBackwards = false;
  MovingObject::LoopType loopType = MovingObject::LoopType::yoyo;
  float forwardDuration = 1;
  CurveType forwardCurve = CurveType::Linear;
  float forwardPause = 0;
  float backwardsDuration = 1;
  CurveType backwardsCurve = CurveType::Linear;
  float backwardsPause = 0;

  engine::GameObject* CarrierObject() override { return this->Carrier(_carrier, CarrierName()); }

  void Init() override {
    if (!IsAuthoringEdit() || this->levelItemInitialized) return;
    LevelItem::Init();
    Refresh();
  }

  // The yaw in degrees at start progress t (0..1).
  virtual float PreviewYaw(float t) const = 0;

  // "Skinable Barrier": the carrier's name, before and after the bake, and the item's before its
  // id.
  std::string_view CarrierName() const override = 0;

  void Refresh() override {
    this->GetGameObject()->SetName(std::string(CarrierName()) + " " +
                                   std::to_string(this->instanceId));
    engine::GameObject* carrier = CarrierObject();
    if (!carrier) return;
    engine::Transform* t = carrier->GetTransform();
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quat::Euler(0, PreviewYaw(engine::Mathf::Clamp01(startT)), 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    PartT* part = this->skinable();
    part->skin = this->skin;
    GiveSizes(*part);
    part->UpdateSkin();
    this->RefreshLocation();
  }

  void PrepareLevelSetup() override {
    if (engine::GameObject* carrier = _carrier.Get()) this->AddObjectToLevelSetup(carrier);
  }

  void PrepareForGame() override {
    if (!this->TemplateComplete(PlacedItem::TemplateUse::Bake)) {
      this->AbandonBake();
      return;
    }
    engine::GameObject* carrier = CarrierObject();
    PartT* part = this->skinable();
    carrier->SetName(std::string(CarrierName()));
    part->skin = this->skin;
    part->skinLocked = this->skinLocked;
    GiveSizes(*part);
    this->DestroySkinPreview(*part);
    // The runtime part turns from the rest pose it finds at level start.
    carrier->GetTransform()->SetLocalRotation(engine::Quat::IDENTITY);
    this->MoveBeside(*carrier);
    auto* body = ObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(*carrier);
    body->SetIsKinematic(true);
    this->BindToLevel(*part);
    LevelList(*this->BakedLevel()).emplace_back(part);
    part->rigidbody = body;
    part->rotationAngle = rotationAngle;
    GiveMotion(*this, *part);
    LevelItem::PrepareForGame();
  }

  OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override {
    return this->GetSurfacePoint(surfaceIndex, engine::Vector2(0.5f, startT), engine::Space::World);
  }

  static auto MotionFields() {
    using T = LevelSkinableTurning;
    return std::make_tuple(engine::Field("rotationAngle", &T::rotationAngle),
                           engine::Field("startDelay", &T::startDelay),
                           engine::Field("startT", &T::startT),
                           engine::Field("startBackwards", &T::startBackwards),
                           engine::Field("loopType", &T::loopType),
                           engine::Field("forwardDuration", &T::forwardDuration),
                           engine::Field("forwardCurve", &T::forwardCurve),
                           engine::Field("forwardPause", &T::forwardPause),
                           engine::Field("backwardsDuration", &T::backwardsDuration),
                           engine::Field("backwardsCurve", &T::backwardsCurve),
                           engine::Field("backwardsPause", &T::backwardsPause));
  }

 protected:
  virtual void GiveSizes(PartT& part) const = 0;
  virtual std::vector<engine::Ref<PartT>>& LevelList(Level& level) const = 0;

 private:
  engine::Ref<engine::GameObject> _carrier;
};

}  // namespace game
