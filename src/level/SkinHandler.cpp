#include "src/level/SkinHandler.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Utils.h"
#include "src/level/SkinPose.h"

namespace game {

engine::GameObject* SkinHandler::UpdateSkin() {
  engine::GameObject* current = loadedSkin.Get();
  if (current && current->GetName() == skinName) {
    ApplyLayer(*current);
    skinMissing = false;
    return current;
  }
  if (current) {
    // Hidden at once; gone at the end of the frame while the game runs.
    DropSkinPiece(current);
    loadedSkin = nullptr;
  }
  engine::GameObject* skin = ResourceHandler::LoadSkinableItemSkin(skinName);
  if (!skin) {
    // Sizing a skin that is not there would size nothing: the obstacle stays bare, and says so.
    engine::Log::Error("[SkinHandler] no skin \"" + skinName + "\" for " +
                       GetGameObject()->GetName() + "; the obstacle stays without a skin");
    skinMissing = true;
    return nullptr;
  }
  skin->GetTransform()->SetParent(GetTransform(), false);
  ApplyLayer(*skin);
  loadedSkin = skin;
  skinMissing = false;
  return skin;
}

void SkinHandler::DestroySkin(bool immediate) {
  engine::GameObject* current = loadedSkin.Get();
  if (!current) {
    engine::Log::Warning("SkinHandler->DestroySkin: no skin found for " +
                         GetGameObject()->GetName());
    return;
  }
  if (immediate) {
    engine::DestroyImmediate(current);
  } else {
    engine::Destroy(current);
  }
  loadedSkin = nullptr;
}

void SkinHandler::ApplyLayer(engine::GameObject& skin) const {
  Utils::SetLayerWithChildren(skin.GetTransform(), Layers::Obstacle);
}

}  // namespace game
