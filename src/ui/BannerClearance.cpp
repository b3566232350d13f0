/*
 * Turns the shown banner's rectangle into a reserved band at the bottom or top of the canvas,
 * measured afresh each frame.
 */
#include "src/ui/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"

namespace game {

void BannerClearance::Update() {
  auto* canvas = GetGameObject()->GetComponent<engine::Canvas>();
  if (!canvas) return;
  const engine::Vector2 screen = engine::CanvasUpdate::ScreenSize(*canvas);
  const auto banner = engine::PlatformServices::Get().Ads().ShownBannerRect(screen.x, screen.y);
  float bottom = 0;
  float top = 0;
  // A banner touching the bottom edge reserves up to its upper side. Otherwise, on a 1000-high
  // screen, one starting at 900 reserves 100 at the top.
  if (banner && banner->YMin() <= 0) {
    bottom = banner->YMax();
  } else if (banner) {
    top = screen.y - banner->YMin();
  }
  canvas->SetReservedBands(bottom, top);
}

}  // namespace game
