#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// Every skin sits on its obstacle's pivot before it sizes itself.
inline void ResetSkinPose(engine::Transform* transform) {
  transform->SetLocalPosition(engine::Vector3(0, 0, 0));
  transform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

// The game runs: an engine is playing and no authoring tool drives it. Only then do skins make
// their own material copies and leave dropped pieces to the end of the frame.
bool SkinGameRuns();

// The renderer's own copy of its material, made on the first call while the game runs and kept in
// `material`; later calls reuse it. Copies of the skin share the template's material until then.
// Null outside the game or when there is no renderer or material to copy.
engine::Material* SkinOwnMaterial(engine::Renderer* renderer,
                                  std::shared_ptr<engine::Material>& material);

// Skins drop pieces at the end of the frame while the game runs and at once otherwise; the piece
// stops showing and colliding right away either way.
void DropSkinPiece(engine::GameObject* piece);

// Fits a skin's list of copies to `count`: entries destroyed elsewhere leave the list, the front
// ones are dropped down to the count, and `copy` makes copies of the template piece, which
// `model` names once the list is short, up to the count. A missing template is logged as
// "<tag> <object> has no <piece> to copy" and the list stays short.
void FitSkinCopies(const engine::Component& skin, std::string_view tag, std::string_view piece,
                   std::vector<engine::Ref<engine::GameObject>>& copies, int count,
                   const std::function<engine::GameObject*()>& model,
                   const std::function<engine::GameObject*(engine::GameObject*)>& copy);

}  // namespace game
