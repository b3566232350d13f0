#include "src/level/SkinPose.h"

#include "engine/core/Application.h"

namespace game {

void DropSkinPiece(engine::GameObject* piece) {
  if (!piece) return;
  piece->SetActive(false);
  if (engine::Application::IsPlaying()) {
    engine::Destroy(piece);
  } else {
    engine::DestroyImmediate(piece);
  }
}

}  // namespace game
