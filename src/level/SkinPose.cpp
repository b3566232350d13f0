/*
 * Chooses between deferred and immediate destruction of skin pieces, hiding each first so that a
 * deferred one does not linger on screen.
 */
#include "src/level/SkinPose.h"

#include "engine/core/Application.h"

namespace game {

bool SkinGameRuns() {
  return engine::Application::IsPlaying() && !engine::Application::IsAuthoringMode();
}

void DropSkinPiece(engine::GameObject* piece) {
  if (!piece) return;
  piece->SetActive(false);
  if (SkinGameRuns()) {
    engine::Destroy(piece);
  } else {
    engine::DestroyImmediate(piece);
  }
}

}  // namespace game
