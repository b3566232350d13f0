#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/Slice3D.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/LevelSetup.h"

namespace game {

// The space of a position or rotation handed to or read from an item.
enum class EditSpace : int32_t { Pivot = 0, Parent = 1, World = 2 };

// Base of every authoring item of a level. Items are direct children of the root "LEVEL" and
// place themselves by anchoring: an item hangs on a surface point of its anchor parent (or on the
// world), is offset from it, and carries its level object (the future runtime part) so that its
// own pivot surface point lands on the item's origin. The bake turns the level object into its
// runtime part and destroys the item.
//
// The anchor parent link and the parents' children lists mirror each other; the root repairs
// them. Walks over children lists keep a visited set: an item met twice is skipped and logged
// once per walk, so lists the repair never reached cannot loop.
//
// Creation, per-frame and destruction hooks work only in the authoring pass (IsAuthoringEdit).
class LevelItem : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelItem";

  // Kind of item for connecting pieces. Stored in levels: never renumber.
  enum class ItemType : int32_t { undefined = 0, terrain = 1, pipe = 2 };

  int32_t instanceId = 0;
  bool levelItemInitialized = false;
  ItemType type = ItemType::undefined;
  std::vector<engine::Ref<LevelItem>> anchoredChildren;
  engine::Ref<LevelItem> anchorParent;
  int32_t anchorSurfaceIndex = -1;
  engine::Vector2 anchorSurfacePoint{0.5f, 0.5f};
  bool terrainInversConnect = false;
  int32_t pivotSurfaceIndex = 0;
  engine::Vector2 pivotSurfacePoint{0.5f, 0.5f};
  // In the pivot point's frame; its z enters negated.
  engine::Vector3 pivotSurfacePointOffset{0.0f, 0.0f, 0.0f};
  engine::Vector3 offsetPosition{0.0f, 0.0f, 0.0f};
  engine::Quaternion offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool lockChildrenPosition = false;
  bool lockChildrenRotation = false;
  engine::Vector3 worldPosition{0.0f, 0.0f, 0.0f};
  engine::Quaternion worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  MeshStats meshStats;
  MeshStats colliderStats;
  engine::Ref<engine::GameObject> _levelObject;
  bool canHaveLevelSetup = true;
  LevelSetup levelSetup = LevelSetup::Default;
  // Written only by the authoring tools.
  bool cloned = false;
  bool preparingForGame = false;

  LevelItem() = default;
  LevelItem(const LevelItem& other) = default;

  // The half turn about the up axis between an anchoring point and its anchor frame.
  static engine::Quaternion R180();

  // --- virtual operations, in slot order ---
  virtual engine::GameObject* levelObject();
  // Creation hook: copy detection, then Init.
  void Awake() override;
  // Per-frame hook: RefreshLocation.
  void Update() override;
  // Destruction hook: leaves the anchor parent's children list (not during a bake).
  void OnDestroy() override;
  // Once: the pivot takes its surface's default point.
  virtual void Init();
  virtual void Refresh();
  virtual void RefreshLocation();
  virtual void PrepareLevelSetup();
  // Bake: PrepareLevelSetup, then the item's object is destroyed at once. Overrides turn the level
  // object into its runtime part first and end with this.
  virtual void PrepareForGame();
  virtual engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex);
  // Items that can be anchored to or use a pivot must override both; the base throws
  // std::logic_error.
  virtual OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                        engine::Space relativeTo);
  virtual int GetSurfacesCount();
  // None here; terrain and pipe items return the surface's slice (owned by the item).
  virtual const Slice3D* GetSurfaceSlice(int surfaceIndex);
  virtual OrientedPoint GetVisualAnchoringPoint(int surfaceIndex);

  // --- placement ---
  // Level-object space to world, by the level object's position and rotation only (the item's
  // own transform when it has no level object).
  engine::Vector3 TransformPoint(const engine::Vector3& point);
  OrientedPoint TransformOrientedPoint(const OrientedPoint& orientedPoint);
  engine::Quaternion GetLevelObjectRotation();
  engine::Quaternion GetLevelObjectLocalRotation();

  OrientedPoint GetParentAnchoringPoint();
  // The anchoring point turned by R180: the frame the offsets are given in.
  OrientedPoint GetAnchorFrame();

  engine::Vector3 GetPosition(EditSpace space);
  void SetPosition(const engine::Vector3& position, EditSpace space);
  engine::Quaternion GetRotation(EditSpace space);
  void SetRotation(const engine::Quaternion& rotation, EditSpace space);
  void UpdateWorldLocation();

  void SetPivot(int newPivotSurfaceIndex, const engine::Vector2& newPivotSurfacePoint,
                bool lockWorld, bool lockParent);
  void SetParentAchoringPoint(LevelItem* anchoringParent, int anchoringSurfaceIndex,
                              const engine::Vector2& anchoringSurfacePoint, bool lockWorld,
                              bool lockParent);

  // Where the centre of this item's pivot surface lies relative to the centre of the parent's
  // anchor surface (zero without a parent).
  engine::Vector3 GetConnectDisplacement();
  // The sideways displacements summed back along a chain of terrain or pipe pieces while each
  // joint stays within 0.1 in y and z.
  engine::Vector3 GetCumulatedConnectDisplacement();

  // --- children ---
  void AddAnchoredChild(LevelItem* item);
  bool RemoveAnchoredChild(LevelItem* item);
  bool HasChild(const LevelItem* item) const;
  std::vector<engine::Ref<LevelItem>> GetAnchoredChildren() const;
  // Appends the direct children, then each child's descendants, in list order.
  void GetAnchoredChildrenRecursive(std::vector<LevelItem*>& allChildren);
  bool ExistsInChildren(const LevelItem* item);
  // Refresh, then the children depth first: parents before children.
  void RefreshWithChildren();

  // Registers an extra object the item made with the baked level's list of its setup.
  void AddObjectToLevelSetup(engine::GameObject* object);
  // Repairs a copy made by the authoring tools.
  void OnDuplicated();
  void AssureSceneParenting();
  void UpdateSceneTransfom();

  static constexpr auto Fields() {
    using L = LevelItem;
    return std::make_tuple(
        engine::Field("instanceId", &L::instanceId),
        engine::Field("levelItemInitialized", &L::levelItemInitialized),
        engine::Field("type", &L::type), engine::Field("anchoredChildren", &L::anchoredChildren),
        engine::Field("anchorParent", &L::anchorParent),
        engine::Field("anchorSurfaceIndex", &L::anchorSurfaceIndex),
        engine::Field("anchorSurfacePoint", &L::anchorSurfacePoint),
        engine::Field("terrainInversConnect", &L::terrainInversConnect),
        engine::Field("pivotSurfaceIndex", &L::pivotSurfaceIndex),
        engine::Field("pivotSurfacePoint", &L::pivotSurfacePoint),
        engine::Field("pivotSurfacePointOffset", &L::pivotSurfacePointOffset),
        engine::Field("offsetPosition", &L::offsetPosition),
        engine::Field("offsetRotation", &L::offsetRotation),
        engine::Field("lockChildrenPosition", &L::lockChildrenPosition),
        engine::Field("lockChildrenRotation", &L::lockChildrenRotation),
        engine::Field("worldPosition", &L::worldPosition),
        engine::Field("worldRotation", &L::worldRotation),
        engine::Field("meshStats", &L::meshStats),
        engine::Field("colliderStats", &L::colliderStats),
        engine::Field("_levelObject", &L::_levelObject),
        engine::Field("canHaveLevelSetup", &L::canHaveLevelSetup),
        engine::Field("levelSetup", &L::levelSetup), engine::Field("cloned", &L::cloned),
        engine::Field("preparingForGame", &L::preparingForGame));
  }

 protected:
  // One walk over children lists: what it met, and whether it has said so.
  struct Walk {
    std::unordered_set<const LevelItem*> visited;
    bool reported = false;
    // False (logged once) when the item was met before.
    bool Enter(const LevelItem* item, const LevelItem* from);
  };

 private:
  void CollectDescendants(std::vector<LevelItem*>& allChildren, Walk& walk);
  bool SearchDescendants(const LevelItem* item, Walk& walk);
  void RefreshTree(Walk& walk);
};

}  // namespace game
