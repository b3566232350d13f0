/*
 * Routes two claim buttons to callbacks supplied by the owner. SetAction also decides which
 * buttons are visible, so each call sets both anew.
 */
#include "src/ui/InPickGameCardsPopup.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace game {

void InPickGameCardsPopup::Init() {
  UIItem::Init();
  if (buttonClaim) buttonClaim->AddListener(this, &InPickGameCardsPopup::OnButtonClaim);
  if (buttonClaimFree) {
    buttonClaimFree->AddListener(this, &InPickGameCardsPopup::OnButtonClaimFree);
  }
}

void InPickGameCardsPopup::SetAction(std::function<void()> onClaim,
                                     std::function<void()> onClaimFree) {
  OnClaim = std::move(onClaim);
  OnClaimFree = std::move(onClaimFree);
  // Tests the member, not the parameter, whose content is unspecified after the move.
  if (buttonClaim) buttonClaim->GetGameObject()->SetActive(static_cast<bool>(OnClaim));
  if (buttonClaimFree) buttonClaimFree->GetGameObject()->SetActive(static_cast<bool>(OnClaimFree));
}

void InPickGameCardsPopup::OnButtonClaim() {
  // A press can come before SetAction has run, and calling an empty std::function throws.
  if (OnClaim) OnClaim();
}

void InPickGameCardsPopup::OnButtonClaimFree() {
  if (OnClaimFree) OnClaimFree();
}

}  // namespace game
