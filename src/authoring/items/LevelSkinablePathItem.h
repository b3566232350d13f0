/*
 * Holds the authored settings of a path-travelling obstacle and turns them into an edit preview
 * and a baked runtime part. Refresh() samples the backbones into nodes, then stands the carrier
 * child on the node where motion starts; GetSurfacePoint() reads the same nodes to place things
 * along the path. PrepareForGame() checks the template and the nodes, then copies look, motion and
 * world path onto the part. Derived kinds supply the name, sampling distance, surface turn and
 * level list.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/items/BackbonePath.h"
#include "src/authoring/items/LevelSkinableItem.h"
#include "src/foundation/CurveType.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/SoundEmitterType.h"
#include "src/level/Level.h"
#include "src/level/MovingObject.h"
#include "src/level/SoundEmitter.h"

namespace game {

// The skinable obstacles that travel along an authored path (slider, spike): the runtime part
// rides the level object's child "PlatformObject", previewed where its motion starts and baked on
// a kinematic body with a moving platform's sound, its path as world poses.
template <class PartT>
class LevelSkinablePathItem : public LevelSkinableOf<PartT>, public BackbonePath {
 public:
  // Carrier() finds the child by this name. A child called anything else is not found: editing
  // then makes a new one, and outside editing MissingPiece() reports it.
  static constexpr std::string_view CARRIER_NAME = "PlatformObject";

  float size = 1;
  engine::Quaternion startRotation = engine::Quat::IDENTITY;
  bool followPathRotation = true;
  float startDelay = 0;
  // Progress measured in the direction of travel, so a backwards start counts it from the path's
  // far end.
  float startT = 0;
  // Zero or less starts backwards in the preview; above zero starts forwards.
  int32_t startDirection = 1;
  MovingObject::LoopType loopType = MovingObject::LoopType::yoyo;
  float forwardDuration = 1;
  float forwardPause = 1;
  CurveType forwardCurve = CurveType::Linear;
  float backwardsDuration = 1;
  float backwardsPause = 1;
  CurveType backwardsCurve = CurveType::Linear;

  engine::GameObject* CarrierObject() override { return this->Carrier(_carrier, CARRIER_NAME); }
  std::string_view CarrierName() const override { return CARRIER_NAME; }
  engine::GameObject* platformObject() { return CarrierObject(); }

  void Init() override {
    if (!IsAuthoringEdit() || this->levelItemInitialized) return;
    LevelItem::Init();
    // An item without backbones gets its first segment before Refresh(), so that there is a path
    // to sample.
    if (!backbones) AddPathSegment();
    Refresh();
  }

  // Hides the base method so that the kind can adjust the new segment, as the spike does with its
  // Z scale.
  void AddPathSegment() { ShapeNewSegment(BackbonePath::AddPathSegment()); }
  bool RemovePathSegment(int index) {
    return BackbonePath::RemovePathSegment(index, RefreshPathHead(), this->GetName());
  }

  void Refresh() override {
    this->GetGameObject()->SetName(std::string(BakedName()) + " " +
                                   std::to_string(this->instanceId));
    // The path comes first: RefreshPlatform() stands the carrier on the nodes this builds.
    RefreshPath();
    this->RefreshLocation();
    RefreshPlatform();
  }

  void RefreshPath() {
    // A smaller NodeRezolution() gives more nodes: 1 m of path needs at least 2 steps at the
    // slider's 0.5, but 7 at the spike's 0.15.
    BackbonePath::RefreshPath(NodeRezolution(), RefreshPathHead(), this->GetName(),
                              engine::LogLevel::Info);
  }

  void RefreshShape() {
    engine::GameObject* carrier = CarrierObject();
    if (!carrier) return;
    // The child's own scale is reset so that the authored size reaches the obstacle through
    // part->size alone.
    carrier->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    PartT* part = this->skinable();
    part->skin = this->skin;
    part->size = size;
    part->UpdateSkin();
  }

  void RefreshPlatform() {
    // Runs before the node check, so look and size are updated even when the path has no nodes.
    RefreshShape();
    engine::GameObject* carrier = CarrierObject();
    // Without nodes there is no start to stand on: the preview stays where it was.
    if (!carrier || !HasNodes()) return;
    // With startT 0.25, a startDirection of 1 reads the path at 0.25 and one of -1 reads it at
    // 0.75.
    const OrientedPoint start = GetPointOnPath(startDirection <= 0 ? 1 - startT : startT);
    engine::Transform* t = carrier->GetTransform();
    t->SetLocalPosition(start.position);
    // Multiplying on the right applies startRotation in the node's own frame. Without following,
    // startRotation stands alone in the level object's space.
    t->SetLocalRotation(followPathRotation ? start.rotation * startRotation : startRotation);
  }

  // The node at relative position y along the path (the origin without nodes), turned by the
  // kind's surface rotation.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override {
    (void)surfaceIndex;
    if (!HasNodes()) return this->InSpace(OrientedPoint::zero(), relativeTo);
    // Positions beyond the ends stick to them: a y of 1.3 gives the last point of the path.
    const OrientedPoint node = GetPointOnPath(engine::Mathf::Clamp01(relativePosition.y));
    return this->InSpace(OrientedPoint(node.position, node.rotation * SurfaceTurn()), relativeTo);
  }

  OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override {
    // GetSurfacePoint() above reads just y, so startT picks the place on the path and the 0.5 has
    // no effect there.
    return GetSurfacePoint(surfaceIndex, engine::Vector2(0.5f, startT), engine::Space::World);
  }

  void PrepareLevelSetup() override {
    // Reads the cache instead of calling CarrierObject(), so this step cannot create a child; with
    // nothing cached, nothing is added.
    if (engine::GameObject* carrier = _carrier.Get()) this->AddObjectToLevelSetup(carrier);
  }

  void PrepareForGame() override {
    if (!this->TemplateComplete(PlacedItem::TemplateUse::Bake)) {
      this->AbandonBake();
      return;
    }
    // A template can have its objects and still lack a path. Both checks return before the carrier
    // is renamed or moved.
    if (!HasNodes()) {
      engine::Log::Error(this->LogHead() +
                         "has no path nodes (no valid path segment); the item is left out of the "
                         "baked level");
      this->AbandonBake();
      return;
    }
    engine::GameObject* carrier = CarrierObject();
    PartT* part = this->skinable();
    carrier->SetName(std::string(BakedName()));
    // The carrier and part are fetched before this move, because Carrier() accepts just a direct
    // child of the level object. Later lines must keep using these two pointers.
    this->MoveBeside(*carrier);
    part->skin = this->skin;
    part->skinLocked = this->skinLocked;
    part->size = size;
    this->DestroySkinPreview(*part);
    auto* body = ObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(*carrier);
    // Kinematic, so forces and collisions do not push the obstacle off its path.
    body->SetIsKinematic(true);
    auto* emitter = ObjectExtensions::GetOrAddComponent_<SoundEmitter>(*carrier);
    this->BindToLevel(*emitter);
    emitter->type = SoundEmitterType::MovingPlatform;
    this->BindToLevel(*part);
    LevelList(*this->BakedLevel()).emplace_back(part);
    part->rigidbody = body;
    // Nodes are in the level object's space, so its transform is needed to turn them into world
    // poses. The two rotation settings go in here and are not copied to the part separately.
    part->path = WorldPath(*this->levelObject()->GetTransform(), startRotation, followPathRotation);
    part->startDelay = startDelay;
    part->startDirection = startDirection;
    part->startT = startT;
    part->loopType = loopType;
    part->forwardCurve = forwardCurve;
    part->forwardDuration = forwardDuration;
    part->forwardPause = forwardPause;
    part->backwardsCurve = backwardsCurve;
    part->backwardsDuration = backwardsDuration;
    part->backwardsPause = backwardsPause;
    LevelItem::PrepareForGame();
  }

  static auto PathItemFields() {
    using T = LevelSkinablePathItem;
    return std::tuple_cat(
        PathFields(), std::make_tuple(engine::Field("startRotation", &T::startRotation),
                                      engine::Field("followPathRotation", &T::followPathRotation),
                                      engine::Field("startDelay", &T::startDelay),
                                      engine::Field("startT", &T::startT),
                                      engine::Field("startDirection", &T::startDirection),
                                      engine::Field("loopType", &T::loopType),
                                      engine::Field("forwardDuration", &T::forwardDuration),
                                      engine::Field("forwardPause", &T::forwardPause),
                                      engine::Field("forwardCurve", &T::forwardCurve),
                                      engine::Field("backwardsDuration", &T::backwardsDuration),
                                      engine::Field("backwardsPause", &T::backwardsPause),
                                      engine::Field("backwardsCurve", &T::backwardsCurve),
                                      engine::Field("size", &T::size)));
  }

 protected:
  // "Skinable Slider": the carrier's baked name, and the item's before its id.
  virtual std::string_view BakedName() const = 0;
  // The longest distance between path nodes, in metres.
  virtual float NodeRezolution() const = 0;
  // "LevelSkinableSlider->RefreshPath: ".
  std::string RefreshPathHead() const { return this->GetType().name + "->RefreshPath: "; }
  // The surface's rotation in the path node's frame.
  virtual engine::Quaternion SurfaceTurn() const = 0;
  virtual void ShapeNewSegment(Backbone& segment) { (void)segment; }
  virtual std::vector<engine::Ref<PartT>>& LevelList(Level& level) const = 0;

 private:
  // Filled by Carrier() on the first successful CarrierObject() call, and replaced when the child
  // no longer belongs to the current level object.
  engine::Ref<engine::GameObject> _carrier;
};

}  // namespace game
