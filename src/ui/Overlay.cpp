/*
 * Wires the object's button once, then passes each tap to the handler that the latest Show stored.
 * Hide drops that handler and deactivates the object.
 */
#include "src/ui/Overlay.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void Overlay::Awake() { Init(); }

void Overlay::Init() {
  if (initialized) return;
  // Set before the lookup, so a missing button is warned about once and not on each call.
  initialized = true;
  button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Warning("[Overlay] " + GetGameObject()->GetName() +
                         " has no button to catch taps");
    return;
  }
  button->transition = engine::Selectable::Transition::None;
  button->onClick.Add(this, [this] { OnTap(); });
}

void Overlay::SetColor(const engine::Color& color) {
  // The colour may be set before Awake has run, for instance while the object is still inactive.
  if (!initialized) Init();
  engine::Graphic* graphic = button ? button->targetGraphic.Get() : nullptr;
  if (!graphic) graphic = GetComponent<engine::Graphic>();
  if (graphic) graphic->SetColor(color);
}

void Overlay::Show(std::function<void()> onClick) {
  OnClick = std::move(onClick);
  GetGameObject()->SetActive(true);
}

void Overlay::Show(const engine::Color& color, std::function<void()> onClick) {
  SetColor(color);
  Show(std::move(onClick));
}

void Overlay::Hide() {
  OnClick = nullptr;
  GetGameObject()->SetActive(false);
}

void Overlay::OnTap() {
  if (OnClick) OnClick();
}

}  // namespace game
