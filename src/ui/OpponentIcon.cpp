/*
 * SetDetails fills the tag; Update turns a point above the ball into canvas coordinates each frame
 * and moves the tag there.
 */
#include "src/ui/OpponentIcon.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "src/ui/SphereSprites.h"

namespace game {

void OpponentIcon::SetDetails(VantuSphereModels ballModel, std::string_view playerName) {
  if (image) {
    image->SetSprite(SphereSprites::GetSprite(ballModel));
    image->SetEnabled(false);
  }
  if (nameLabel) {
    // Names come from other players: never read as markup.
    nameLabel->SetSupportRichText(false);
    nameLabel->SetText(std::string(playerName));
  }
  GetGameObject()->SetName("opponent " + VantuSphereModelsName(ballModel));
}

void OpponentIcon::Update() {
  if (!Prepare()) return;
  const std::optional<engine::Vector2> point = CanvasPoint(HEIGHT_ABOVE);
  // Without a canvas point the tag keeps its last position and flag.
  if (!point) return;
  // Only recorded here: a point outside the canvas is still placed.
  isOusideView = Outside(*point, {canvasRT->GetRect().width, canvasRT->GetRect().height});
  Place(*point);
}

}  // namespace game
