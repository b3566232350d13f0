/*
 * Start swaps the image's material for a clone, and Update then pushes that clone's texture offset
 * a little further each frame.
 */
#include "src/ui/OffsetMovingImage.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void OffsetMovingImage::Start() {
  auto* image = GetComponent<engine::Image>();
  if (!image) {
    engine::Log::Warning("[OffsetMovingImage] " + GetGameObject()->GetName() +
                         ": no image to scroll");
    return;
  }
  material = image->GetMaterial()->Clone();
  image->SetMaterial(material);
}

void OffsetMovingImage::Update() {
  // Null when Start found no image; the component then idles.
  if (!material) return;
  const float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  // At speed (1, 1), a 0.02 second frame adds 0.02 on both axes.
  material->SetTextureOffset(MAIN_TEXTURE, material->GetTextureOffset(MAIN_TEXTURE) + speed * dt);
}

}  // namespace game
