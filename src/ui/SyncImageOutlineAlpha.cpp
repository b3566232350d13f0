/*
 * Finds both components at start, then copies the image's alpha to the outline in LateUpdate
 * whenever the two differ.
 */
#include "src/ui/SyncImageOutlineAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace game {

void SyncImageOutlineAlpha::Start() {
  if (!image) image = GetComponent<engine::Image>();
  if (!outline) outline = GetComponent<engine::Outline>();
  sync = image && outline;
}

void SyncImageOutlineAlpha::LateUpdate() {
  if (!sync || !image || !outline) return;
  const float alpha = image->GetColor().a;
  // The outline's own colour is read back so that only its alpha changes.
  engine::Color color = outline->GetEffectColor();
  if (engine::Mathf::Approximately(color.a, alpha)) return;
  color.a = alpha;
  outline->SetEffectColor(color);
}

}  // namespace game
