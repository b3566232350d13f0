/*
 * Lays out and animates a tournament ranking as a short strip of rows around the player's rank.
 * Init builds the rows, SetLeaderboardDetails fills them for a resting rank, and
 * StartLeaderboardAnimation then moves the rank towards playerPositionTarget, which the caller has
 * to set beforehand. Each step of the rank ends in SetPlayerPosition, which asks a
 * LeaderboardClimb for numbers and heights and writes them into the rows. playerListIndex says
 * which row belongs to the player, and playerPositionCurrent, the rank shown at the moment,
 * decides what the podium and the report show.
 */
#include "src/ui/UILeaderboardWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/TimeUtils.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/TextTimer.h"
#include "src/ui/UI.h"
#include "src/ui/UIWindowManager.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[UILeaderboardWindow] ";

engine::Color Colour(std::string_view hex) {
  return ColorUtils::FromHex(hex).value_or(engine::Color{1, 1, 1, 1});
}

void SetY(engine::RectTransform* rect, float y) {
  if (rect) rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
}

void ShowOnPodium(engine::Label* name, engine::Image* ball, const std::string& text,
                  std::shared_ptr<engine::Sprite> sprite) {
  if (name) {
    // Rich text goes off before the text is set, so markup characters in a name show as typed.
    name->SetSupportRichText(false);
    name->SetText(text);
  }
  if (ball) ball->SetSprite(std::move(sprite));
}

}  // namespace

void LogShortList(std::string_view tag, std::string_view what, size_t size, size_t needed) {
  engine::Log::Error(std::string(tag) + " the " + std::string(what) + " list holds " +
                     std::to_string(size) + " entries, entry " + std::to_string(needed) +
                     " and later show empty");
}

void UILeaderboardWindow::Init() {
  UIWindow::Init();
  if (buttonChangePlayerName) {
    buttonChangePlayerName->AddListener(this, &UILeaderboardWindow::OnButtonChangePlayerName);
  }
  InitLeaderboardList();
}

void UILeaderboardWindow::Hide(bool instant) {
  StopLeaderboardAnimation();
  StopMainAnimation();
  if (coinParticlesSmall) coinParticlesSmall->Hide(false);
  if (starParticlesSmall) starParticlesSmall->Hide(false);
  UIWindow::Hide(instant);
}

void UILeaderboardWindow::Update() { WriteTimeLeft(); }

void UILeaderboardWindow::InitLeaderboardList() {
  leaderboardItems.clear();
  leaderboardItemsCount = ITEMS_COUNT;
  if (!leaderboardItem || !leaderboardContainer) {
    engine::Log::Error(std::string(TAG) + GetGameObject()->GetName() +
                       ": no row template or container; the leaderboard stays empty");
    // With the list left empty, PlayerItem returns null, and the layout and climb methods pass
    // through without touching a row.
    leaderboardItemsCount = 0;
    return;
  }
  engine::RectTransform* templateRect = leaderboardItem->Rect();
  leaderboardHItem = templateRect ? templateRect->GetSizeDelta().y : 0;
  engine::Transform* container = leaderboardContainer->GetTransform();
  for (int k = 0; k < leaderboardItemsCount; ++k) {
    // The template itself serves as row 0. Since it comes first, the copies are taken after it was
    // moved into the container and parked.
    UILeaderboardItem* row =
        k == 0 ? leaderboardItem.Get() : engine::Instantiate(leaderboardItem.Get(), container);
    row->GetTransform()->SetParent(container, false);
    row->GetTransform()->SetLocalScale({1, 1, 1});
    row->GetTransform()->SetLocalPosition({0, 0, 0});
    if (engine::RectTransform* rect = row->Rect()) {
      rect->SetAnchoredPosition({0, -2 * leaderboardHItem});
    }
    leaderboardItems.push_back(row);
  }
}

float UILeaderboardWindow::GetItemHPosition(float floatPosition) const {
  // With a pitch of 100, slot 0 gives 50, slot 1 gives -50, slot 3 gives -250 and the fractional
  // slot 2.5 gives -200.
  const float pitch = Pitch();
  return pitch / 2 - pitch * floatPosition;
}

int UILeaderboardWindow::PlayerListIndexFor(int position) {
  // There is no lower bound here, so the caller has to clamp the rank first: rank 1 gives row 1,
  // rank 250 gives row 3.
  return std::min(position, MAX_PLAYER_LIST_INDEX);
}

int UILeaderboardWindow::RowNumber(int position, int row, int playerIndex) {
  // Rank 10 in row 3 numbers the eight rows 7 to 14; rank 2 in row 2 numbers them 0 to 7.
  return position + row - playerIndex;
}

void UILeaderboardWindow::SetLeaderboardDetails(const std::string& name,
                                                VantuSphereModels playerSphereModel,
                                                int playerPosition,
                                                engine::DateTime tournamentEnd) {
  // Without the clamp a negative rank would give a negative row index, for which PlayerItem
  // returns null, and rank 0 would put the player into row 0, outside the visible part.
  if (playerPosition < 1) {
    engine::Log::Error(std::string(TAG) + "rank " + std::to_string(playerPosition) +
                       " is not a place; shown as 1");
    playerPosition = 1;
  }
  playerName = name;
  playerSphere = SphereSprites::GetSprite(playerSphereModel);
  endTime = tournamentEnd;
  playerPositionStart = playerPosition;
  playerPositionCurrent = playerPosition;
  playerListIndex = PlayerListIndexFor(playerPosition);
  for (int k = 0; k < static_cast<int>(leaderboardItems.size()); ++k) {
    UILeaderboardItem& row = *leaderboardItems[static_cast<size_t>(k)];
    SetY(row.Rect(), GetItemHPosition(static_cast<float>(k)));
    const int number = RowNumber(playerPosition, k, playerListIndex);
    // The player's row is only placed here. ShowPlayer fills it after the loop, once its height is
    // set, because the change-name button copies that height.
    if (k == playerListIndex) continue;
    ShowOther(row, number, number);
  }
  if (UILeaderboardItem* player = PlayerItem()) ShowPlayer(*player, playerPosition);
  UpdatePodium();
  WriteTimeLeft();
}

void UILeaderboardWindow::UpdatePlayerName(const std::string& name) {
  playerName = name;
  if (UILeaderboardItem* player = PlayerItem()) player->SetOccupant(playerName, playerSphere);
  UpdatePodium();
}

void UILeaderboardWindow::UpdatePodium() {
  const std::pair<engine::Label*, engine::Image*> places[] = {
      {podium1Name.Get(), podium1Ball.Get()},
      {podium2Name.Get(), podium2Ball.Get()},
      {podium3Name.Get(), podium3Ball.Get()}};
  for (int place = 1; place <= 3; ++place) {
    const auto& [name, ball] = places[place - 1];
    // The rank shown now is compared, not the start or target. During a climb the player therefore
    // takes a place when the shown rank reaches it, and the data's occupant returns once the rank
    // moves on.
    if (playerPositionCurrent == place) {
      ShowOnPodium(name, ball, playerName, playerSphere);
    } else {
      ShowOnPodium(name, ball, LeaderboardData::GetPlayerNameForPosition(place),
                   LeaderboardData::GetPlayerSphereForPosition(place));
    }
  }
}

void UILeaderboardWindow::OnButtonChangePlayerName() {
  UILeaderboardItem* player = PlayerItem();
  if (!player || !OnChangePlayerName) return;
  // The copy keeps the running handler alive even if it replaces or clears OnChangePlayerName
  // during the call.
  const auto running = OnChangePlayerName;
  running(player->nameLabel.Get());
}

UILeaderboardItem* UILeaderboardWindow::PlayerItem() const {
  if (playerListIndex < 0 || playerListIndex >= static_cast<int>(leaderboardItems.size())) {
    return nullptr;
  }
  return leaderboardItems[static_cast<size_t>(playerListIndex)];
}

// A climb step supplies the number and the occupant's rank separately; in a resting layout they
// are equal. The background is written each time because a row that held the player in an earlier
// layout can become an ordinary one.
void UILeaderboardWindow::ShowOther(UILeaderboardItem& row, int number, int occupantRank) const {
  row.SetNumber(number);
  row.SetOccupant(LeaderboardData::GetPlayerNameForPosition(occupantRank),
                  LeaderboardData::GetPlayerSphereForPosition(occupantRank));
  row.SetBackground(Colour(OTHER_ROW_COLOUR));
}

void UILeaderboardWindow::ShowPlayer(UILeaderboardItem& row, int number) {
  row.SetNumber(number);
  row.SetOccupant(playerName, playerSphere);
  row.SetBackground(Colour(PLAYER_ROW_COLOUR));
  row.GetTransform()->SetAsLastSibling();
  FollowPlayerRow();
}

void UILeaderboardWindow::FollowPlayerRow() {
  UILeaderboardItem* player = PlayerItem();
  if (!player || !buttonChangePlayerName) return;
  engine::RectTransform* row = player->Rect();
  auto* button = buttonChangePlayerName->GetComponent<engine::RectTransform>();
  if (!row || !button) return;
  // The button lives beside the rows, so the row's own placement carries over as it is.
  if (button->GetTransform()->GetParent() != row->GetTransform()->GetParent()) {
    button->GetTransform()->SetParent(row->GetTransform()->GetParent(), false);
  }
  // Size and anchored position are relative to the anchors, the pivot and the parent, so all of
  // them have to match the row for the button to cover the same rectangle.
  button->SetAnchorMin(row->GetAnchorMin());
  button->SetAnchorMax(row->GetAnchorMax());
  button->SetPivot(row->GetPivot());
  button->SetSizeDelta(row->GetSizeDelta());
  button->SetAnchoredPosition(row->GetAnchoredPosition());
  button->GetTransform()->SetLocalScale(row->GetTransform()->GetLocalScale());
  button->GetTransform()->SetAsLastSibling();
}

void UILeaderboardWindow::WriteTimeLeft() {
  if (timeLabel) timeLabel->SetText(FormatTimeLeft(endTime - TimeUtils::CurrentTime()));
}

std::string UILeaderboardWindow::FormatTimeLeft(engine::TimeSpan remaining) {
  if (remaining.ticks <= 0) return std::string(TIME_OVER);
  return TextTimer::FormatRemaining("", remaining);
}

float UILeaderboardWindow::CalculateMoveDuration() const { return Climb().CalculateMoveDuration(); }

LeaderboardClimb UILeaderboardWindow::Climb() const {
  LeaderboardClimb climb;
  climb.start = playerPositionStart;
  climb.target = playerPositionTarget;
  // playerListIndex is -1 before the first layout. The climb then gets row 0, but PlayerItem still
  // returns null, so no row is written.
  climb.playerRow = std::max(playerListIndex, 0);
  climb.pitch = Pitch();
  climb.playerScale = playerScale;
  climb.endPositions = endPositions;
  climb.endDuration = endDuration;
  climb.moveDuration = moveDuration;
  return climb;
}

void UILeaderboardWindow::StartLeaderboardAnimation(float delay) {
  StopLeaderboardAnimation();
  aniSpeed = 0;
  moveDuration = CalculateMoveDuration();
  // Climb copies the fields, so it is built again after moveDuration is stored; a copy made
  // earlier would carry the previous duration.
  const LeaderboardClimb climb = Climb();
  leaderboardAni = engine::Tweens::CreateSequence();
  leaderboardAni.AppendInterval(delay);
  // The getter returns 1 whatever scale the row has now, so the growth starts from 1 on each
  // climb.
  leaderboardAni.Append(engine::Tweens::To([] { return 1.0f; },
                                           [this](const float& v) { SetPlayerScale(v); },
                                           playerScale, SCALE_UP_DURATION)
                            .SetEase(engine::EaseType::OutSine));
  engine::Tween move;
  // A short climb eases the rank itself from start to target. A long one runs from 0 to 1 at
  // constant speed and leaves the mapping from progress to rank to PositionAt01.
  if (climb.IsShort()) {
    const auto from = static_cast<float>(playerPositionStart);
    move = engine::Tweens::To([from] { return from; },
                              [this](const float& p) { SetPlayerPosition(p); },
                              static_cast<float>(playerPositionTarget), climb.ShortDuration())
               .SetEase(engine::EaseType::OutSine);
  } else {
    move =
        engine::Tweens::To([] { return 0.0f; }, [this](const float& v) { SetPlayerPosition01(v); },
                           1.0f, moveDuration)
            .SetEase(engine::EaseType::Linear);
  }
  // Insert takes a time within the sequence, so the move overlaps the growth: with a delay of 0.5
  // the row grows from 0.5 to 0.7 and the rank starts moving at 0.6.
  leaderboardAni.Insert(delay + MOVE_DELAY, move);
  // The setters capture this, so the sequence is tied to the window's object.
  leaderboardAni.SetLink(GetGameObject());
}

void UILeaderboardWindow::SetPlayerScale(float value) {
  UILeaderboardItem* player = PlayerItem();
  if (!player) return;
  player->GetTransform()->SetLocalScale({value, value, 1});
  FollowPlayerRow();
}

void UILeaderboardWindow::SetPlayerPosition01(float value) {
  SetPlayerPosition(Climb().PositionAt01(value));
}

void UILeaderboardWindow::SetPlayerPosition(float floatPosition) {
  UILeaderboardItem* player = PlayerItem();
  if (!player) return;
  const LeaderboardClimb::Step step = Climb().At(floatPosition);
  playerPositionCurrent = step.current;
  player->SetNumber(step.current);
  player->GetGameObject()->SetName("Player Position " + std::to_string(step.current));
  SetY(player->Rect(), step.playerY);
  // A step without a scale leaves the row at the one last set, for example by the growth tween.
  if (step.playerScale) SetPlayerScale(*step.playerScale);
  for (int k = 0; k < step.placeCount; ++k) {
    const LeaderboardClimb::Place& place = step.places[static_cast<size_t>(k)];
    if (place.row < 0 || place.row >= static_cast<int>(leaderboardItems.size())) continue;
    UILeaderboardItem& row = *leaderboardItems[static_cast<size_t>(place.row)];
    SetY(row.Rect(), place.y);
    ShowOther(row, place.number, place.occupant);
    row.GetGameObject()->SetName("Position " + std::to_string(place.occupant));
  }
  FollowPlayerRow();
  UpdatePodium();
}

void UILeaderboardWindow::StopLeaderboardAnimation() {
  leaderboardAni.Kill();
  leaderboardAni = engine::Sequence();
}

void UILeaderboardWindow::StopMainAnimation() {
  mainAnimation.Kill();
  mainAnimation = engine::Sequence();
}

nlohmann::ordered_json UILeaderboardWindow::Report() {
  const UIWindowManager* manager = UIWindowManager::Instance();
  if (!manager) return nullptr;
  // Searched from the back, so the last matching entry of openedWindows wins. The cast also
  // accepts windows derived from this class.
  for (auto it = manager->openedWindows.rbegin(); it != manager->openedWindows.rend(); ++it) {
    const auto* board = dynamic_cast<const UILeaderboardWindow*>(it->Get());
    if (!board) continue;
    const UI* registry = UI::Instance();
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const UILeaderboardItem* row : board->leaderboardItems) rows.push_back(row->GetNumber());
    std::string field = registry ? registry->FieldNameOf(board->GetGameObject()) : "";
    if (field.empty()) field = board->GetGameObject()->GetName();
    return {{"window", field}, {"playerRank", board->playerPositionCurrent}, {"rows", rows}};
  }
  return nullptr;
}

void UILeaderboardWindow::RegisterReport() {
  // The lambda captures no window; Report looks up the open one at each call, so a single
  // registration also serves windows opened later.
  RunReport::Add("leaderboard", [] { return Report(); });
}

}  // namespace game
