#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Reusable copies of one template object, kept inactive under the pool's own object while free.
// The last free copy is handed out first; a copy comes back still inactive and its user
// activates it. Copies destroyed by their users are dropped at the next Get or Release.
class ObjectsPool : public engine::Component {
 public:
  static constexpr const char* NAME_PREFIX = "Pool_";

  // A new root object named NAME_PREFIX + the template's name, pre-filled with copies.
  static ObjectsPool* Create(engine::GameObject* original, int initialObjectCount);

  // None (logged) only when a new copy is needed and the template is gone.
  engine::GameObject* Get();
  // An object the pool did not make is destroyed, with a warning; none is ignored.
  void Release(engine::GameObject* go);
  void ReleaseAll();
  // Destroys every copy that still exists and forgets them all.
  void DestroyAll();
  // Drops the entries of copies that were destroyed.
  void CheckPool();

  // Every copy made, in the order made, and whether each is handed out.
  const std::vector<engine::Ref<engine::GameObject>>& Pool() const { return pool; }
  const std::vector<bool>& Used() const { return used; }

 private:
  void PutBack(engine::GameObject& go);

  std::vector<engine::Ref<engine::GameObject>> pool;
  std::vector<bool> used;
  engine::Ref<engine::GameObject> original;
};

}  // namespace game
