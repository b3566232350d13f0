/*
 * Keeps one shared reference to the cross-promotion view, which Awake fills from its own object
 * and the static calls read.
 */
#include "src/services/HwCrossPromoInstance.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/foundation/Single.h"

namespace game {

HwCrossPromoInstance::Statics& HwCrossPromoInstance::S() { return Single<Statics>::State(); }

engine::CrossPromotionView* HwCrossPromoInstance::View() { return S().view.Get(); }

void HwCrossPromoInstance::SetActive(bool state) {
  if (engine::CrossPromotionView* view = View()) view->GetGameObject()->SetActive(state);
}

bool HwCrossPromoInstance::IsActive() {
  const engine::CrossPromotionView* view = View();
  return view && view->GetGameObject()->IsActiveSelf();
}

void HwCrossPromoInstance::Awake() {
  // A later holder replaces the view kept by an earlier one, even with null when its own object
  // has none.
  S().view = GetComponent<engine::CrossPromotionView>();
  if (!S().view) {
    engine::Log::Warning("[HwCrossPromoInstance] '" + GetName() +
                         "' carries no cross-promotion view; the home menu will show none");
  }
  // Runs with or without a view, so the object is switched off in both cases.
  GetGameObject()->SetActive(false);
}

}  // namespace game
