#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/LeaderboardClimb.h"
#include "src/ui/UIButton.h"
#include "src/ui/UILeaderboardItem.h"
#include "src/ui/UIWindow.h"

namespace game {

void LogShortList(std::string_view tag, std::string_view what, size_t size, size_t needed);

// What the tournament leaderboards share: eight rows cut from one template, slot heights from
// the row pitch, the numbering around the player's row, the podium, the time left and the climb
// of the player's row. The windows add their own buttons and result blocks.
//
// Slot s rests at H/2 - H*s (H the pitch); row 0 sits half a pitch above the anchor, outside the
// clipped view, and carries the number just above the first visible row, so near the top it asks
// the data for rank 0. The player keeps the fourth slot from rank 4 on.
class UILeaderboardWindow : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UILeaderboardWindow";
  static constexpr int ITEMS_COUNT = 8;
  // The player's row never sits lower than this slot.
  static constexpr int MAX_PLAYER_LIST_INDEX = 3;
  static constexpr std::string_view PLAYER_ROW_COLOUR = "7B01F6";
  static constexpr std::string_view OTHER_ROW_COLOUR = "7091DC";
  static constexpr std::string_view TIME_OVER = "-- : --";
  static constexpr float SCALE_UP_DURATION = 0.2f;
  // The rank starts moving this long after the row starts growing.
  static constexpr float MOVE_DELAY = 0.1f;

  std::function<void(engine::Label*)> OnChangePlayerName;
  engine::Ref<engine::Image> rewardSphere;
  engine::Ref<engine::Label> podium1Name;
  engine::Ref<engine::Image> podium1Ball;
  engine::Ref<engine::Label> podium2Name;
  engine::Ref<engine::Image> podium2Ball;
  engine::Ref<engine::Label> podium3Name;
  engine::Ref<engine::Image> podium3Ball;
  engine::Ref<engine::Label> timeLabel;
  engine::Ref<engine::RectTransform> leaderboardContainer;
  engine::Ref<UILeaderboardItem> leaderboardItem;
  engine::Ref<UIButton> buttonChangePlayerName;
  engine::Ref<CoinParticles> coinParticlesSmall;
  engine::Ref<CoinParticles> starParticlesSmall;

  engine::DateTime endTime;
  std::vector<UILeaderboardItem*> leaderboardItems;
  float leaderboardHSpacing = 10;
  float leaderboardHItem = 0;
  int leaderboardItemsCount = ITEMS_COUNT;
  std::string playerName;
  std::shared_ptr<engine::Sprite> playerSphere;
  // -1 until the first SetLeaderboardDetails: no player row yet.
  int playerListIndex = -1;
  int playerPositionCurrent = 0;
  int playerPositionStart = 0;
  int playerPositionTarget = 0;
  engine::Sequence leaderboardAni;
  engine::Sequence mainAnimation;
  std::function<void()> OnAdvanceFinish;
  float playerScale = 1.125f;
  int endPositions = 4;
  float endDuration = 2;
  float moveDuration = 0;
  // Reset when a climb starts; nothing reads it.
  float aniSpeed = 0;

  // Hooks the change-name button (when the layout has one) and builds the rows. The window's
  // Init runs first.
  void Init() override;
  // Kills the climb and the result animation and stops both streams (flying particles finish).
  void Hide(bool instant) override;
  // The time left, every frame.
  void Update() override;

  // The template becomes row 0, seven copies rows 1 to 7, each under the container at scale 1
  // and parked two row heights below the anchor until laid out.
  void InitLeaderboardList();
  float Pitch() const { return leaderboardHItem + leaderboardHSpacing; }
  // The anchored y of slot floatPosition (fractional slots lie between two rows).
  float GetItemHPosition(float floatPosition) const;
  // The player's row for a rank: min(rank, 3).
  static int PlayerListIndexFor(int position);
  // The number shown by row `row` with the player at `position` in row `playerIndex`.
  static int RowNumber(int position, int row, int playerIndex);

  // Lays the rows out around the player at `playerPosition` and refreshes the podium. A rank
  // below 1 is taken as 1 (logged).
  void SetLeaderboardDetails(const std::string& name, VantuSphereModels playerSphereModel,
                             int playerPosition, engine::DateTime tournamentEnd);
  void UpdatePlayerName(const std::string& name);
  // Places 1 to 3: the player where the shown rank is that place, else the data's occupant.
  void UpdatePodium();
  void SetPlayerPositionCurrent(int position) { playerPositionCurrent = position; }
  void OnButtonChangePlayerName();

  // The player's row, or null before a layout.
  UILeaderboardItem* PlayerItem() const;
  // A row that shows the data's occupant of `occupantRank` under `number`.
  void ShowOther(UILeaderboardItem& row, int number, int occupantRank) const;
  // The player's row: the player's name and ball, drawn above the other rows with the change-name
  // button above it, taking the row's size and position.
  void ShowPlayer(UILeaderboardItem& row, int number);
  // Moves the change-name button onto the player's row (after the row moved or scaled).
  void FollowPlayerRow();
  void WriteTimeLeft();

  // "-- : --" when nothing is left, else "{d}d {h}h", "{h}h {m}m" or "{m}:{ss}".
  static std::string FormatTimeLeft(engine::TimeSpan remaining);

  // The climb from playerPositionStart to playerPositionTarget with the window's settings.
  LeaderboardClimb Climb() const;
  float CalculateMoveDuration() const;

  // The climb of the player's row: after `delay` the row grows to playerScale, and from 0.1 s
  // later the rank runs to the target (a short climb on the rank itself, a long one through
  // SetPlayerPosition01 over moveDuration).
  void StartLeaderboardAnimation(float delay);
  void SetPlayerScale(float value);
  void SetPlayerPosition01(float value);
  // Lays the rows out for the fractional rank and refreshes the podium; rows the step does not
  // visit keep what they showed.
  void SetPlayerPosition(float floatPosition);
  // Each kills its sequence, if running.
  void StopLeaderboardAnimation();
  void StopMainAnimation();

  // The report key "leaderboard": the top open leaderboard window's registry field (its object's
  // name when no field holds it), the rank it shows and the numbers of its eight rows in list
  // order; null while none is open.
  static void RegisterReport();
  static nlohmann::ordered_json Report();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("rewardSphere", &UILeaderboardWindow::rewardSphere),
                        engine::Field("podium1Name", &UILeaderboardWindow::podium1Name),
                        engine::Field("podium1Ball", &UILeaderboardWindow::podium1Ball),
                        engine::Field("podium2Name", &UILeaderboardWindow::podium2Name),
                        engine::Field("podium2Ball", &UILeaderboardWindow::podium2Ball),
                        engine::Field("podium3Name", &UILeaderboardWindow::podium3Name),
                        engine::Field("podium3Ball", &UILeaderboardWindow::podium3Ball),
                        engine::Field("timeLabel", &UILeaderboardWindow::timeLabel)),
        std::make_tuple(
            engine::Field("leaderboardContainer", &UILeaderboardWindow::leaderboardContainer),
            engine::Field("leaderboardItem", &UILeaderboardWindow::leaderboardItem),
            engine::Field("buttonChangePlayerName", &UILeaderboardWindow::buttonChangePlayerName),
            engine::Field("coinParticlesSmall", &UILeaderboardWindow::coinParticlesSmall),
            engine::Field("starParticlesSmall", &UILeaderboardWindow::starParticlesSmall),
            engine::Field("leaderboardHSpacing", &UILeaderboardWindow::leaderboardHSpacing),
            engine::Field("playerScale", &UILeaderboardWindow::playerScale),
            engine::Field("endPositions", &UILeaderboardWindow::endPositions),
            engine::Field("endDuration", &UILeaderboardWindow::endDuration)));
  }
};

// A name or ball list handed in by a caller may be shorter than the rows it fills: a missing
// entry shows as empty, and the first one of a call is logged with the window's tag.
template <class T>
T EntryOrEmpty(const std::vector<T>& list, size_t index, std::string_view tag,
               std::string_view what, bool& logged) {
  if (index < list.size()) return list[index];
  if (!logged) {
    logged = true;
    LogShortList(tag, what, list.size(), index);
  }
  return T{};
}

}  // namespace game
