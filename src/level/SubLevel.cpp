/*
 * Relays a parent level's events to the Level component on the same object, each handler making
 * the one matching call.
 */
#include "src/level/SubLevel.h"

#include "src/level/Level.h"

namespace game {

void SubLevel::Init(const engine::Vector3& position, const engine::Quaternion& rotation,
                    bool pointStartIsPivot) {
  // The handlers skip an empty reference, so while no Level has been found the parent's events are
  // dropped rather than kept for later.
  subLevel = GetGameObject()->GetComponent<Level>();
  if (Level* own = subLevel.Get()) own->Init(position, rotation, pointStartIsPivot);
}

void SubLevel::OnLevelReset() {
  if (Level* own = subLevel.Get()) own->ResetLevel();
}

void SubLevel::OnLevelEnablePhysics(bool state) {
  if (Level* own = subLevel.Get()) own->SetEnablePhysics(state);
}

void SubLevel::OnLevelStart() {
  if (Level* own = subLevel.Get()) own->StartLevel();
}

void SubLevel::OnLevelPause(bool state) {
  if (Level* own = subLevel.Get()) own->Pause(state);
}

void SubLevel::OnLevelDestroy() {
  if (Level* own = subLevel.Get()) own->Destroy();
}

void SubLevel::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  if (Level* own = subLevel.Get()) own->SetTheme(levelTheme);
}

}  // namespace game
