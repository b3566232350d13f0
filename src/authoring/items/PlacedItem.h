#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/authoring/LevelItem.h"
// Complete: the parts items cache take and copy level references.
#include "src/level/Level.h"

namespace game {

class LevelPart;

// Base of the items that carry a ready-made level object from their template: start, finish and
// dummy platforms, checkpoints, spawnpoints, pickups, stations, portals and the like.
//
// The level object is the direct child "LevelObject" or, in older templates, the first child
// found under one of the item's own names; whatever the lookup finds is renamed "LevelObject" so
// that the authored level keeps finding it under that name. The item has one surface, at the
// level object's origin, mapped to world space without the level object's scale.
//
// The bake runs, in this order: rename the level object to its baked name, move it beside the
// item (world pose kept), bind its runtime part to the level being baked, copy the item's
// settings, register the part in the level, and last LevelItem::PrepareForGame, which files the
// level object into the item's alternative setup and destroys the item. BeginBake does the
// first three steps; the item copies and registers, then calls LevelItem::PrepareForGame.
//
// A template that lacks a piece the item needs (the level object, a looked-up part, a required
// child: MissingPiece) is one logged error naming the item and the piece: previews are skipped
// (logged once per piece) and the bake drops the item, its error joining the bake's lines.
class PlacedItem : public LevelItem {
 public:
  static constexpr std::string_view TYPE_NAME = "PlacedItem";
  static constexpr std::string_view LEVEL_OBJECT_NAME = "LevelObject";

  engine::GameObject* levelObject() override;
  // One surface: the level object's origin pose, in world space by its position and rotation.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 1; }

  static constexpr auto Fields() { return LevelItem::Fields(); }

 protected:
  enum class TemplateUse { Preview, Bake };

  // Names of older template children tried after "LevelObject", in order.
  virtual std::vector<std::string_view> LevelObjectNames() const { return {}; }

  // The first piece the template lacks, as the error names it ("level object \"LevelObject\"",
  // "FinishPlatform part", "child \"Arrow\" of the level object"); empty when complete.
  // Overrides start with the base's answer.
  virtual std::string MissingPiece();

  // False when MissingPiece names something, with the error logged: for a preview once per
  // piece, for a bake every time (the bake's lines must carry it).
  bool TemplateComplete(TemplateUse use);

  // The level object's component T, cached; added when missing if `add`. None without a level
  // object. A cache copied with the item still names the original's part: it is looked up anew.
  template <class T>
  T* LevelObjectPart(engine::Ref<T>& cache, bool add = false) {
    engine::GameObject* object = levelObject();
    if (T* cached = cache.Get(); cached && cached->GetGameObject() == object) return cached;
    if (!object) return nullptr;
    T* part = object->GetComponent<T>();
    if (!part && add) part = object->AddComponent<T>();
    cache = engine::Ref<T>(part);
    return part;
  }

  // A direct child of the level object by name; none when either is missing.
  engine::GameObject* LevelObjectChild(std::string_view name);
  // A direct child of `parent` by name (the first one); deeper objects of that name don't count.
  static engine::GameObject* DirectChild(engine::GameObject& parent, std::string_view name);

  // The level object's part T after the first three bake steps (rename, move beside, bind), or
  // none when the template is incomplete: then the error is logged, nothing has moved and the
  // item is already destroyed (AbandonBake), so the caller returns at once.
  template <class T>
  T* BeginBake(std::string_view bakedName, engine::Ref<T>& cache) {
    if (!TemplateComplete(TemplateUse::Bake)) {
      AbandonBake();
      return nullptr;
    }
    T* part = LevelObjectPart(cache);
    if (!part) {
      ReportMissingPart(T::TYPE_NAME);
      AbandonBake();
      return nullptr;
    }
    engine::GameObject* object = levelObject();
    object->SetName(std::string(bakedName));
    MoveBeside(*object);
    BindToLevel(*part);
    return part;
  }

  // BeginBake for items without a runtime part: rename and move beside. False (item destroyed)
  // when the template is incomplete.
  bool BeginBake(std::string_view bakedName);

  // The object's new parent is the item's parent; its world pose stays.
  void MoveBeside(engine::GameObject& object);
  static void BindToLevel(LevelPart& part);
  // The level being baked.
  static Level* BakedLevel();
  // The bake's error for a template whose level object lacks the part.
  void ReportMissingPart(std::string_view partType);
  // Destroys the item without filing anything into the level.
  void AbandonBake();
  // The item's class name, as logs name it.
  const std::string& ClassName() const;

 private:
  std::string reportedPiece;
};

}  // namespace game
