#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "src/ui/RequiredWidgets.h"
#include "src/ui/UIButton.h"

namespace game::screen_parts {

// What the menu screens share: hooking their buttons (a layout is content and
// may lack one: it is named with the screen's tag and the screen stays usable for what it has),
// optional labels, callbacks and the late secondary button.

// Hooks the owner's handler to the button; false (logged as a missing widget) when the layout
// has no button there.
template <class T>
bool Hook(UIButton* button, T* owner, void (T::*handler)(), std::string_view tag,
          std::string_view field) {
  if (!RequiredWidgets(tag, *owner).Note(field, button != nullptr).AllPresent()) return false;
  button->AddListener(owner, handler);
  return true;
}

// Writes the text when the label exists.
void SetText(engine::Label* label, std::string text);
// Writes the text and lays out the label's parent row at once, so what sits beside it (a coin
// icon next to a price) follows the new width in the same frame.
void SetTextAndRelayoutRow(engine::Label* label, std::string text);

// Calls the callback when one is set. A copy runs: a callback often ends its owner's flow, and
// the owner then clears or replaces the stored callback while it is still running.
template <class Callback, class... Args>
void Invoke(const Callback& callback, Args&&... args) {
  if (!callback) return;
  const Callback running = callback;
  running(std::forward<Args>(args)...);
}

// The late secondary button of a reward window: hides the button at once and shows it with its
// transition GameConfig::NOTHANKSDELAY seconds of unscaled time later, so it also appears while
// the game is paused. The call is kept in `pending` (replacing one still waiting) and dies with
// `link`.
void StartLateButton(engine::Tween& pending, UIButton* button, std::function<void()> show,
                     engine::GameObject* link);
// Kills the pending call, if any.
void CancelLateButton(engine::Tween& pending);

// The buttons of a win-or-lose result: either a claim with the late small continue (kept in
// `lateContinue`), or the big continue alone. Each shows its own at once and hides the others.
struct ResultButtons {
  UIButton* claim = nullptr;
  UIButton* continueSmall = nullptr;
  UIButton* continueBig = nullptr;
};
void OfferClaim(const ResultButtons& buttons, engine::Tween& lateContinue,
                std::function<void()> showContinueSmall, engine::GameObject* link);
// Also cancels a late small continue still waiting.
void OfferContinueOnly(const ResultButtons& buttons, engine::Tween& lateContinue);

}  // namespace game::screen_parts
