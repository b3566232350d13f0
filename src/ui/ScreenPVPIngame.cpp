/*
 * Keeps a duel's names, scores and win marks up to date and plays a short banner for each goal.
 * Show resets the banner and the marks, SetScore turns the marks on, and ShowScored runs the
 * banner through one sequence that ends by switching it off. Hide stops that sequence.
 */
#include "src/ui/ScreenPVPIngame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"

namespace game {
namespace {

// Accepts null, so parts absent from the layout are simply skipped.
void SetActive(const engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

// "{0}" in a translated pattern stands for the name.
std::string Format(const std::string& pattern, std::string_view name) {
  // Only the first placeholder is replaced: "{0} scores" with "Ann" gives "Ann scores". A pattern
  // without one comes back unchanged, so the name is not shown.
  std::string text = pattern;
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, name);
  return text;
}

}  // namespace

void ScreenPVPIngame::Init() {
  UIItem::Init();
  // Names (and the banner that carries one) come from players: never read as markup.
  for (engine::Label* name : {player1Label.Get(), player2Label.Get(), infoLabel.Get()}) {
    if (name) name->SetSupportRichText(false);
  }
}

void ScreenPVPIngame::Show(bool instant) {
  UIItem::Show(instant);
  if (const Localization* texts = Localization::instance()) {
    if (player1Win) player1Win->SetText(texts->txtWin);
    if (player2Win) player2Win->SetText(texts->txtWin);
  }
  // The marks are cleared on every show, so a score set before Show loses its win mark until
  // SetScore is called again.
  SetActive(infoLabel.Get(), false);
  SetActive(player1Win.Get(), false);
  SetActive(player2Win.Get(), false);
}

void ScreenPVPIngame::Hide(bool instant) {
  UIItem::Hide(instant);
  // The sequence's closing callback will not run once it is killed, so the banner is switched off
  // by hand on the next line.
  tweenScored.Kill();
  SetActive(infoLabel.Get(), false);
}

void ScreenPVPIngame::SetDetails(std::string_view player1Name, std::string_view player2Name) {
  if (player1Label) player1Label->SetText(std::string(player1Name));
  if (player2Label) player2Label->SetText(std::string(player2Name));
}

void ScreenPVPIngame::SetScore(int score1, int score2) {
  if (player1Score) player1Score->SetText(std::to_string(score1));
  if (player2Score) player2Score->SetText(std::to_string(score2));
  // The mark follows an exact match: 2 leaves it off, 3 turns it on, and a later 0 turns it off
  // again.
  SetActive(player1Win.Get(), score1 == WIN_SCORE);
  SetActive(player2Win.Get(), score2 == WIN_SCORE);
}

void ScreenPVPIngame::ShowScored(std::string_view playerName) {
  // Without the banner label there is nothing to animate, so no sequence is created.
  if (!infoLabel) return;
  const Localization* texts = Localization::instance();
  infoLabel->SetText(texts ? Format(texts->txtScored, playerName)
                           : std::string(playerName) + " SCORED!");
  infoLabel->GetGameObject()->SetActive(true);
  // Shrinks the banner to its starting scale right away, before the new sequence first updates it.
  SetScoredTransition(0);
  // A second goal during the banner drops the old sequence; otherwise its final callback would
  // hide the new banner too early.
  tweenScored.Kill();
  tweenScored = engine::Tweens::CreateSequence();
  // Grows for 0.5 s, holds for 1 s, then hides the banner, about 1.5 s in all. The link ties the
  // sequence to the game object, since its lambdas hold a bare this.
  tweenScored
      .Append(engine::Tweens::To([this] { return scoredTransition; },
                                 [this](const float& value) { SetScoredTransition(value); }, 1.0f,
                                 BANNER_GROW_SECONDS)
                  .From(0.0f)
                  .SetEase(engine::EaseType::InSine))
      .AppendInterval(BANNER_HOLD_SECONDS)
      .AppendCallback([this] { OnSoredComplete(); })
      .SetLink(GetGameObject());
}

void ScreenPVPIngame::SetScoredTransition(float value) {
  scoredTransition = value;
  if (!infoLabel) return;
  // The scale runs from 0.2 to 1: value 0 gives 0.2, 0.25 gives 0.6, and from 0.5 upwards the
  // clamp holds it at 1.
  const float scale = 0.2f + 0.8f * engine::Mathf::Clamp(2 * value, 0.0f, 1.0f);
  infoLabel->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, 1));
}

void ScreenPVPIngame::OnSoredComplete() { SetActive(infoLabel.Get(), false); }

}  // namespace game
