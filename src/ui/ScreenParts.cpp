/*
 * Helpers that change labels and result buttons, each tolerating a missing widget. The claim and
 * continue-only offers both go through the late-button pair, which keeps at most one waiting call
 * in the caller's tween handle.
 */
#include "src/ui/ScreenParts.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/foundation/GameConfig.h"

namespace game::screen_parts {

void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetTextAndRelayoutRow(engine::Label* label, std::string text) {
  if (!label) return;
  // The text has to be set before the rebuild, or the row would be laid out for the old width.
  label->SetText(std::move(text));
  engine::Transform* parent = label->GetTransform()->GetParent();
  // A label without a parent, or whose parent has no RectTransform, still gets its text.
  auto* row = parent ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (row) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
}

void StartLateButton(engine::Tween& pending, UIButton* button, std::function<void()> show,
                     engine::GameObject* link) {
  // Without this an earlier call would lose its handle and still fire.
  CancelLateButton(pending);
  if (button) button->Hide(true);
  pending = engine::Tweens::DelayedCall(GameConfig::NOTHANKSDELAY, std::move(show), true);
  pending.SetLink(link);
}

void CancelLateButton(engine::Tween& pending) {
  if (pending.IsActive()) pending.Kill();
  // An empty handle makes a second cancel harmless.
  pending = engine::Tween();
}

void OfferClaim(const ResultButtons& buttons, engine::Tween& lateContinue,
                std::function<void()> showContinueSmall, engine::GameObject* link) {
  if (buttons.continueBig) buttons.continueBig->Hide(true);
  if (buttons.claim) buttons.claim->Show(true);
  StartLateButton(lateContinue, buttons.continueSmall, std::move(showContinueSmall), link);
}

void OfferContinueOnly(const ResultButtons& buttons, engine::Tween& lateContinue) {
  // Otherwise the small continue could appear later beside the big one.
  CancelLateButton(lateContinue);
  if (buttons.continueBig) buttons.continueBig->Show(true);
  if (buttons.claim) buttons.claim->Hide(true);
  if (buttons.continueSmall) buttons.continueSmall->Hide(true);
}

}  // namespace game::screen_parts
