/*
 * Destroys the whole object, not just this component, in Awake.
 */
#include "src/foundation/DestroyOnAwake.h"

#include "engine/core/GameObject.h"

namespace game {

void DestroyOnAwake::Awake() { engine::Destroy(GetGameObject()); }

}  // namespace game
