#include "src/ui/PlayerProgress.h"

#include <optional>

#include "engine/core/GameObject.h"

namespace game {

void PlayerProgress::SetSliderValue(float value) {
  if (slider) slider->SetValue(value);
}

void PlayerProgress::ShowSlider(bool state) {
  if (!slider) return;
  // A slider on the marker's own object is switched off as a component: deactivating the object
  // would stop the marker too.
  if (slider->GetGameObject() == GetGameObject()) {
    slider->SetEnabled(state);
  } else {
    slider->GetGameObject()->SetActive(state);
  }
}

void PlayerProgress::Update() {
  if (!Prepare()) return;
  if (!vantuTarget->powerBomb) {
    ShowSlider(false);
    return;
  }
  const std::optional<engine::Vector2> point = CanvasPoint(HEIGHT_ABOVE);
  if (!point) return;
  isOusideView = Outside(*point, {canvasRT->GetRect().width, canvasRT->GetRect().height});
  ShowSlider(!isOusideView);
  Place(*point);
}

}  // namespace game
