/*
 * Gathers the wall's pictures by trip number, colours them by completed trips and scrolls the
 * panels every frame. Init fills the map that SetActiveStickers reads, so colours set before Init
 * reach no picture. Scrolling touches only the panels' positions and does not depend on the map.
 */
#include "src/ui/seasonal/UIRoadTripStickerWall.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/foundation/ColorUtils.h"
#include "src/ui/seasonal/EventBarRules.h"

namespace game {

void UIRoadTripStickerWall::Init() {
  UIItem::Init();
  colorStickerOn = ColorUtils::FromHex(COLOR_ON).value_or(engine::Color::WHITE);
  colorStickerOff = ColorUtils::FromHex(COLOR_OFF).value_or(engine::Color::WHITE);
  // Emptied first, so a second Init does not list the same pictures twice.
  stickerImages.clear();
  for (const engine::Ref<engine::RectTransform>& wall : walls) {
    const engine::RectTransform* panel = wall.Get();
    if (!panel) continue;
    for (engine::Image* image : panel->GetGameObject()->GetComponentsInChildren<engine::Image>()) {
      const std::shared_ptr<engine::Sprite>& sprite = image->GetSprite();
      if (!sprite) {
        engine::Log::Error("[UIRoadTripStickerWall] a wall picture without a sprite: " +
                           image->GetGameObject()->GetName());
        continue;
      }
      // A picture whose sprite name gives no number stays out of the map and keeps its own colour.
      if (const std::optional<int> number = event_bar::StickerNumberOf(sprite->name)) {
        stickerImages[*number].push_back(image);
      }
    }
  }
}

void UIRoadTripStickerWall::SetActiveStickers(const std::vector<int>& trips) {
  // Everything is dimmed before the given trips are lit, so a trip dropped from the list goes dark
  // and a repeated number does no harm.
  for (auto& [number, images] : stickerImages) {
    for (const engine::Ref<engine::Image>& image : images) {
      if (engine::Image* shown = image.Get()) shown->SetColor(colorStickerOff);
    }
  }
  for (int trip : trips) {
    const auto found = stickerImages.find(trip);
    if (found == stickerImages.end()) continue;
    for (const engine::Ref<engine::Image>& image : found->second) {
      if (engine::Image* shown = image.Get()) shown->SetColor(colorStickerOn);
    }
  }
}

void UIRoadTripStickerWall::Update() {
  const float dt = engine::Time::DeltaTime();
  for (const engine::Ref<engine::RectTransform>& wall : walls) {
    engine::RectTransform* panel = wall.Get();
    if (!panel) continue;
    const engine::Vector2 at = panel->GetAnchoredPosition();
    const float width = panel->GetRect().width;
    // Each panel wraps by its own width, so even spacing relies on equal widths.
    panel->SetAnchoredPosition({event_bar::ScrollWall(at.x, width, dt, wallSpeed), at.y});
  }
}

}  // namespace game
