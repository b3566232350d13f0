/*
 * Declares a score display whose state lives mostly in its labels: the scores are written straight
 * to text and not stored. The one animation is driven through scoredTransition, which the banner's
 * sequence reads and writes through SetScoredTransition.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "src/ui/UIItem.h"

namespace game {

// The duel's score bar: both names and scores, a win mark for whoever reaches WIN_SCORE goals,
// and the banner that pops when someone scores.
class ScreenPVPIngame : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenPVPIngame";
  // Compared for equality by SetScore, so a score beyond it shows no win mark.
  static constexpr int WIN_SCORE = 3;
  static constexpr float BANNER_GROW_SECONDS = 0.5f;
  // Counted after the growth ends, so the banner stays up for 0.5 + 1 = 1.5 seconds.
  static constexpr float BANNER_HOLD_SECONDS = 1;

  engine::Ref<engine::Label> player1Label;
  engine::Ref<engine::Label> player2Label;
  engine::Ref<engine::Label> player1Win;
  engine::Ref<engine::Label> player2Win;
  engine::Ref<engine::Label> player1Score;
  engine::Ref<engine::Label> player2Score;
  // Shared by all goals: a new one overwrites the text and restarts the animation.
  engine::Ref<engine::Label> infoLabel;
  // Holds the running banner so that Hide or the next goal can kill it.
  engine::Sequence tweenScored;

  void Init() override;
  using UIItem::Show;
  // Clears the banner and both win marks but leaves names and scores as they were last set.
  void Show(bool instant) override;
  void Hide(bool instant) override;

  // Writes the names at once; it may be called before or after Show.
  void SetDetails(std::string_view player1Name, std::string_view player2Name);
  void SetScore(int score1, int score2);
  void ShowScored(std::string_view playerName);
  // The banner is at full size half-way through its growth.
  void SetScoredTransition(float value);
  // Runs as the sequence's last step and switches the banner off.
  void OnSoredComplete();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("player1Label", &ScreenPVPIngame::player1Label),
                        engine::Field("player2Label", &ScreenPVPIngame::player2Label),
                        engine::Field("player1Win", &ScreenPVPIngame::player1Win),
                        engine::Field("player2Win", &ScreenPVPIngame::player2Win),
                        engine::Field("player1Score", &ScreenPVPIngame::player1Score),
                        engine::Field("player2Score", &ScreenPVPIngame::player2Score),
                        engine::Field("infoLabel", &ScreenPVPIngame::infoLabel)));
  }

 private:
  // Progress of the banner's growth from 0 to 1, before it is turned into a scale.
  float scoredTransition = 0;
};

}  // namespace game
