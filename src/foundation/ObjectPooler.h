#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"

namespace game {

// One template the pooler fills copies of.
struct ObjectPoolItem {
  engine::Ref<engine::GameObject> objectToPool;
  // Copies made on the pooler's first frame.
  int amountToPool = 0;
  // May make one more copy when none of its tag is free.
  bool shouldExpand = false;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("objectToPool", &ObjectPoolItem::objectToPool),
                           engine::Field("amountToPool", &ObjectPoolItem::amountToPool),
                           engine::Field("shouldExpand", &ObjectPoolItem::shouldExpand));
  }
};

// Tagged pools of template copies, filled on the pooler's first frame. A copy is free while it
// is inactive: the caller activates what it takes and deactivates it to give it back.
class ObjectPooler : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "ObjectPooler";

  // The last pooler created, none once it is gone.
  static ObjectPooler* SharedInstance() { return sharedInstance.Get(); }

  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;

  void Awake() override;
  void Start() override;

  // The first inactive copy with that tag; else one more copy of the first expandable item
  // whose template has the tag; else none.
  engine::GameObject* GetPooledObject(std::string_view tag);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("itemsToPool", &ObjectPooler::itemsToPool));
  }

 private:
  static engine::GameObject* MakeCopy(const engine::GameObject& original);

  static inline engine::Ref<ObjectPooler> sharedInstance;
};

}  // namespace game
