#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// Every skin sits on its obstacle's pivot before it sizes itself.
inline void ResetSkinPose(engine::Transform* transform) {
  transform->SetLocalPosition(engine::Vector3(0, 0, 0));
  transform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

// The game runs: an engine is playing and no authoring tool drives it. Only then do skins make
// their own material copies and leave dropped pieces to the end of the frame.
bool SkinGameRuns();

// Skins drop pieces at the end of the frame while the game runs and at once otherwise; the piece
// stops showing and colliding right away either way.
void DropSkinPiece(engine::GameObject* piece);

}  // namespace game
