// The tournament's finish windows in their own layouts, on a manual clock: the race result's
// place, suffix, crown and stars; the ranking laid out deep in the tournament and near its top;
// the result animation's timeline (the ranking shifted before anything moves, streams, climb,
// callback) for a short and a long climb, with every row's number and rival checked against the
// ranking as it was recorded before the climb; a hide cancelling it; the buttons and the name
// tap; the countdown; the preview's climb as the report's "leaderboard" follows it; and the
// winners' window with its reward block and a short podium list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/TimeSpan.h"
#include "engine/effects/EffectComponents.h"
#include "engine/ui/Button.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/NameGenerator.h"
#include "src/foundation/SharedData.h"
#include "src/ui/Overlay.h"
#include "src/ui/ScreenFinishRacesLeaderboard.h"
#include "src/ui/ScreenFinishRacesStarsWinner.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "src/ui/UIWindowManager.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

using testing::Shown;

class FinishRacesLeaderboardTest : public testing::MenuScreenTest {
 protected:
  FinishRacesLeaderboardTest() {
    engine::EffectComponents::Register();
    LeaderboardData::ResetLeaderboardPlayers();
    // Every rival gets a picture of its own, so a row's ball tells who it is.
    LeaderboardData::pickSphere = [] { return std::make_shared<engine::Sprite>(); };
  }
  ~FinishRacesLeaderboardTest() override {
    LeaderboardData::ResetLeaderboardPlayers();
    LeaderboardData::pickSphere = nullptr;
  }

  // A tournament that has run a while: every rank down to 200 has a rival, except the player's
  // own (the last climb left it free).
  static void FillRanking(int playerRank) {
    for (int rank = 1; rank <= 200; ++rank) {
      if (rank != playerRank) LeaderboardData::GetPlayerNameForPosition(rank);
    }
  }

  ScreenFinishRacesLeaderboard* Open() {
    auto* window = Load<ScreenFinishRacesLeaderboard>("ScreenFinishRacesLeaderboard");
    if (!window) return nullptr;
    window->Show(true);
    return window;
  }

  // The ranking as the window left it after its layout (scrambled), before any climb: who sits
  // at each rank, by name and picture.
  struct Rival {
    std::string name;
    std::shared_ptr<engine::Sprite> ball;
  };
  static std::map<int, Rival> Record() {
    std::map<int, Rival> ranking;
    for (const auto& [rank, index] : LeaderboardData::playersNames) {
      ranking[rank] = {NorvexX::NameGenerator::GetNameByIndex(index),
                       LeaderboardData::playersSpheres[rank]};
    }
    return ranking;
  }

  // The numbers the eight rows show, in list order.
  static std::vector<int> Numbers(const ScreenFinishRacesLeaderboard& window) {
    std::vector<int> numbers;
    for (const UILeaderboardItem* row : window.leaderboardItems)
      numbers.push_back(row->GetNumber());
    return numbers;
  }

  static float Slot(const ScreenFinishRacesLeaderboard& window, float slot) {
    return window.GetItemHPosition(slot);
  }
  static float Y(const UILeaderboardItem& row) {
    return row.GetGameObject()->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y;
  }
};

TEST_F(FinishRacesLeaderboardTest, RaceResultShowsPlaceSuffixCrownAndStars) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  struct Case {
    int playerIndex;
    const char *place, *sufix;
    bool crown;
    const char* stars;
  };
  const Case cases[] = {{0, "1", "st", true, "40"},
                        {1, "2", "nd", false, "35"},
                        {2, "3", "rd", false, "30"},
                        {7, "8", "th", false, "5"},
                        {11, "12", "th", false, "5"}};
  for (const Case& c : cases) {
    window->SetDetails({}, {}, c.playerIndex, 150 + c.playerIndex, 3, 2, {}, {});
    EXPECT_EQ(window->resultsPlace->GetText(), c.place) << c.playerIndex;
    EXPECT_EQ(window->resultsPlaceSufix->GetText(), c.sufix) << c.playerIndex;
    EXPECT_EQ(Shown(window->resultsPlaceCrown.Get()), c.crown) << c.playerIndex;
    EXPECT_EQ(window->resultsStarsLabel->GetText(), c.stars) << c.playerIndex;
    EXPECT_EQ(window->resultsCoinsLabel->GetText(), std::to_string(150 + c.playerIndex));
    EXPECT_EQ(window->resultsTicketsLabel->GetText(), "3");
  }
  for (int place : {0, 4, 11, 12, 13, 21, 22, 101}) {
    EXPECT_EQ(ScreenFinishRacesLeaderboard::GetSufix(place), "th") << place;
  }
}

TEST_F(FinishRacesLeaderboardTest, RankingIsLaidOutAroundThePlayer) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->leaderboardItems.size(), 8u);
  EXPECT_GT(window->leaderboardHItem, 0);
  const engine::Color player = *ColorUtils::FromHex("7B01F6");
  const engine::Color other = *ColorUtils::FromHex("7091DC");

  struct Case {
    int rank;
    int playerRow;
    int firstNumber;
  };
  for (const Case c : {Case{57, 3, 54}, Case{2, 2, 0}, Case{1, 1, 0}, Case{4, 3, 1}}) {
    LeaderboardData::ResetLeaderboardPlayers();
    window->SetLeaderboardDetails("Skyroller", VantuSphereModels::Melon, c.rank, Now().AddHours(5));
    const std::string name = "rank " + std::to_string(c.rank);
    EXPECT_EQ(window->playerListIndex, c.playerRow) << name;
    // Near the top the first row stands for the rank above the leader: the data is asked for it.
    EXPECT_EQ(LeaderboardData::playersNames.contains(0), c.rank <= 3) << name;
    std::vector<int> expected;
    for (int s = 0; s < 8; ++s) expected.push_back(c.firstNumber + s);
    EXPECT_EQ(Numbers(*window), expected) << name;
    for (int s = 0; s < 8; ++s) {
      const UILeaderboardItem& row = *window->leaderboardItems[static_cast<size_t>(s)];
      EXPECT_FLOAT_EQ(Y(row), Slot(*window, static_cast<float>(s))) << name << ", row " << s;
      const int number = c.firstNumber + s;
      if (s == c.playerRow) {
        EXPECT_EQ(row.nameLabel->GetText(), "Skyroller") << name;
        EXPECT_EQ(row.bgImage->GetColor(), player) << name;
      } else {
        EXPECT_EQ(row.nameLabel->GetText(), LeaderboardData::GetPlayerNameForPosition(number))
            << name << ", row " << s;
        EXPECT_EQ(row.ballIcon->GetSprite(), LeaderboardData::GetPlayerSphereForPosition(number));
        EXPECT_EQ(row.bgImage->GetColor(), other) << name << ", row " << s;
      }
    }
    // The player's row is drawn over its neighbours, the name button over it and in its place.
    const auto* playerRow = window->leaderboardItems[static_cast<size_t>(c.playerRow)];
    const auto* button = window->buttonChangePlayerName->GetGameObject();
    EXPECT_GT(button->GetTransform()->GetSiblingIndex(),
              playerRow->GetTransform()->GetSiblingIndex());
    for (const UILeaderboardItem* row : window->leaderboardItems) {
      if (row != playerRow) {
        EXPECT_GT(playerRow->GetTransform()->GetSiblingIndex(),
                  row->GetTransform()->GetSiblingIndex());
      }
    }
    EXPECT_FLOAT_EQ(button->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y,
                    Y(*playerRow));
    // The podium shows the player on the player's own place.
    for (int place = 1; place <= 3; ++place) {
      engine::Label* podium = place == 1   ? window->podium1Name.Get()
                              : place == 2 ? window->podium2Name.Get()
                                           : window->podium3Name.Get();
      EXPECT_EQ(podium->GetText(), place == c.rank
                                       ? std::string("Skyroller")
                                       : LeaderboardData::GetPlayerNameForPosition(place))
          << name << ", place " << place;
    }
  }
}

TEST_F(FinishRacesLeaderboardTest, ShortClimbRunsOnItsTimelineAndEndsWithTheRivalsMovedDown) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  FillRanking(57);
  window->SetLeaderboardDetails("Skyroller", VantuSphereModels::Melon, 57, Now().AddHours(5));
  const std::map<int, Rival> before = Record();
  int finished = 0;
  window->AdvancePlayer(55, 57, [&finished] { ++finished; });
  // The ranking makes room at once: the rival of 55 is now at 56, the one of 56 at 57.
  EXPECT_FALSE(LeaderboardData::playersNames.contains(55));
  EXPECT_EQ(LeaderboardData::GetPlayerSphereForPosition(56), before.at(55).ball);
  EXPECT_EQ(LeaderboardData::GetPlayerSphereForPosition(57), before.at(56).ball);
  EXPECT_EQ(LeaderboardData::GetPlayerSphereForPosition(58), before.at(58).ball);

  UILeaderboardItem& player = *window->leaderboardItems[3];
  ui.Seconds(0.6);
  EXPECT_TRUE(Shown(window->coinParticlesSmall.Get())) << "the coins fly first";
  EXPECT_FALSE(Shown(window->starParticlesSmall.Get()));
  ui.Seconds(0.1);  // 0.7 s: the stars fly to the player's row
  EXPECT_TRUE(Shown(window->starParticlesSmall.Get()));
  EXPECT_EQ(window->starParticlesSmall->target.Get(),
            player.starIcon->GetGameObject()->GetComponent<engine::RectTransform>());
  ui.Seconds(1.05);  // 1.75 s: growing, not moving yet
  EXPECT_GT(player.GetTransform()->GetLocalScale().x, 1.0f);
  EXPECT_EQ(window->playerPositionCurrent, 57);
  ui.Seconds(0.3);  // 2.05 s: out-sine: past the first rank within 0.3 s of 1 s
  EXPECT_EQ(window->playerPositionCurrent, 56);
  EXPECT_EQ(player.GetGameObject()->GetName(), "Player Position 56");
  ui.Seconds(0.8);  // 2.85 s: arrived
  EXPECT_EQ(window->playerPositionCurrent, 55);
  EXPECT_NEAR(player.GetTransform()->GetLocalScale().x, 1.0f, 1e-4) << "back to size on arrival";
  EXPECT_EQ(finished, 0);

  // Top to bottom: 52, 53, 54, the player, then the two overtaken rivals one rank lower.
  const std::vector<int> numbers = Numbers(*window);
  EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + 7),
            (std::vector<int>{52, 53, 54, 55, 56, 57, 58}));
  struct Expected {
    int row, rivalBefore;
  };
  for (const Expected e :
       {Expected{0, 52}, Expected{2, 54}, Expected{4, 55}, Expected{5, 56}, Expected{6, 58}}) {
    const UILeaderboardItem& row = *window->leaderboardItems[static_cast<size_t>(e.row)];
    EXPECT_EQ(row.nameLabel->GetText(), before.at(e.rivalBefore).name) << "row " << e.row;
    EXPECT_EQ(row.ballIcon->GetSprite(), before.at(e.rivalBefore).ball) << "row " << e.row;
    EXPECT_FLOAT_EQ(Y(row), Slot(*window, static_cast<float>(e.row))) << "row " << e.row;
  }
  EXPECT_EQ(window->leaderboardItems[4]->GetGameObject()->GetName(), "Position 56");

  ui.Seconds(0.75);  // 3.6 s
  EXPECT_EQ(finished, 0);
  ui.Seconds(0.1);  // past 0.666 + 2 + 1 s
  EXPECT_EQ(finished, 1);
  ui.Seconds(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(FinishRacesLeaderboardTest, LongClimbRushesThenSlowsAndNamesEveryRowByItsRival) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  FillRanking(100);
  window->SetLeaderboardDetails("Skyroller", VantuSphereModels::Melon, 100, Now().AddHours(5));
  const std::map<int, Rival> before = Record();
  int finished = 0;
  window->AdvancePlayer(80, 100, [&finished] { ++finished; });
  EXPECT_FLOAT_EQ(window->CalculateMoveDuration(), 3.0f);

  // The climb starts at 0.666 + 1 + 0.1 s and the far ranks take the first third of its 3 s.
  ui.Seconds(1.766 + 1.0);
  EXPECT_NEAR(window->playerPositionCurrent, 84, 1);
  // The callback comes a second after the move time from the stars, which is just before the
  // row lands.
  ui.Seconds(1.85);  // 4.616 s
  EXPECT_EQ(finished, 0);
  ui.Seconds(0.1);
  EXPECT_EQ(finished, 1);
  ui.Seconds(0.2);  // past the end of the climb
  EXPECT_EQ(window->playerPositionCurrent, 80);
  EXPECT_EQ(Numbers(*window), (std::vector<int>{77, 78, 79, 80, 81, 82, 83, 84}));
  for (int s : {0, 1, 2, 4, 5, 6, 7}) {
    const UILeaderboardItem& row = *window->leaderboardItems[static_cast<size_t>(s)];
    const int number = 80 + s - 3;
    // The rivals from 80 on were moved down one rank before the climb: the row of number n
    // shows whoever was at n - 1.
    const int rivalBefore = number > 80 ? number - 1 : number;
    EXPECT_EQ(row.ballIcon->GetSprite(), before.at(rivalBefore).ball) << "row " << s;
    EXPECT_FLOAT_EQ(Y(row), Slot(*window, static_cast<float>(s))) << "row " << s;
  }
  ui.Seconds(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(FinishRacesLeaderboardTest, HideCancelsTheResultWithoutCallingBack) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  window->SetLeaderboardDetails("Skyroller", VantuSphereModels::Melon, 30, Now().AddHours(5));
  int finished = 0;
  window->AdvancePlayer(20, 30, [&finished] { ++finished; });
  ui.Seconds(2.0);
  const int shownRank = window->playerPositionCurrent;
  window->Hide(true);
  ui.Seconds(6);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(window->playerPositionCurrent, shownRank);
  EXPECT_FALSE(window->mainAnimation.IsActive());
  EXPECT_FALSE(window->leaderboardAni.IsActive());
}

TEST_F(FinishRacesLeaderboardTest, ButtonsReportTheirChoiceAndTheNameTapGivesThePlayersLabel) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  window->SetLeaderboardDetails("Skyroller", VantuSphereModels::Melon, 57, Now().AddHours(5));
  std::string log;
  engine::Label* tapped = nullptr;
  window->SetActions([&log] { log += "claim "; }, [&log] { log += "continue "; },
                     [&log] { log += "exit "; },
                     [&tapped](engine::Label* label) { tapped = label; });
  window->OnButtonClaim();
  window->OnButtonContinue();
  window->OnButtonExit();
  ui.TapOn(window->buttonRace->rectTransform());
  EXPECT_EQ(log, "claim continue exit continue ");
  ui.TapOn(window->buttonChangePlayerName->rectTransform());
  EXPECT_EQ(tapped, window->leaderboardItems[3]->nameLabel.Get());

  window->UpdatePlayerName("Roller<b>2</b>");
  EXPECT_EQ(window->leaderboardItems[3]->nameLabel->GetText(), "Roller<b>2</b>");
  EXPECT_FALSE(window->leaderboardItems[3]->nameLabel->GetSupportRichText());
  EXPECT_FALSE(window->podium1Name->GetSupportRichText());

  window->SetActions({}, {}, {}, {});
  window->OnButtonClaim();
  window->OnButtonChangePlayerName();
  EXPECT_EQ(log, "claim continue exit continue ");
}

TEST_F(FinishRacesLeaderboardTest, CountdownShowsTheTimeLeftWithoutPrefix) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  struct Case {
    engine::TimeSpan left;
    const char* text;
  };
  const Case cases[] = {
      {engine::TimeSpan::FromHours(27), "1d 3h"},
      {engine::TimeSpan::FromMinutes(127), "2h 7m"},
      {engine::TimeSpan::FromSeconds(59), "0:59"},
      {engine::TimeSpan::FromSeconds(245), "4:05"},
      {engine::TimeSpan::FromSeconds(0), "-- : --"},
      {engine::TimeSpan::FromSeconds(-30), "-- : --"},
  };
  for (const Case& c : cases) {
    window->SetLeaderboardDetails("Skyroller", VantuSphereModels::Melon, 10, Now().Add(c.left));
    ui.Frames(1);
    EXPECT_EQ(window->timeLabel->GetText(), c.text);
  }
}

// The start target's preview as the report sees it: rank 60 to 45, then the rows around 45.
TEST_F(FinishRacesLeaderboardTest, PreviewClimbsFromSixtyToFortyFiveAndTheReportFollows) {
  auto* shade = ui.Fill("Underlay", nullptr);
  shade->GetGameObject()->AddComponent<engine::Image>();
  shade->GetGameObject()->AddComponent<engine::Button>();
  auto* manager = engine::GameObject::Create("WindowManager")->AddComponent<UIWindowManager>();
  manager->underlay = shade->GetGameObject()->AddComponent<Overlay>();
  auto* registry = engine::GameObject::Create("UI")->AddComponent<UI>();
  registry->Init();
  registry->screenFinishRacesLeaderboard =
      Load<ScreenFinishRacesLeaderboard>("ScreenFinishRacesLeaderboard");
  ASSERT_TRUE(registry->screenFinishRacesLeaderboard);
  // Hidden, as the start-up's settling pass leaves it.
  registry->screenFinishRacesLeaderboard->Hide(true);
  ui.Frames(4);
  EXPECT_TRUE(UILeaderboardWindow::Report().is_null()) << "no leaderboard open yet";

  SharedData shared;
  shared.UI = registry;
  ASSERT_TRUE(UIScreenPreviews::Show("FinishRacesLeaderboard", shared));
  ScreenFinishRacesLeaderboard& window = *registry->screenFinishRacesLeaderboard;
  auto report = UILeaderboardWindow::Report();
  EXPECT_EQ(report["window"], "screenFinishRacesLeaderboard");
  EXPECT_EQ(report["playerRank"], 60);
  EXPECT_EQ(report["rows"], nlohmann::ordered_json({57, 58, 59, 60, 61, 62, 63, 64}));
  EXPECT_FALSE(Shown(window.buttonClaim.Get())) << "the choices wait for the result";

  ui.Seconds(5);
  report = UILeaderboardWindow::Report();
  EXPECT_EQ(report["playerRank"], 45);
  EXPECT_EQ(report["rows"], nlohmann::ordered_json({42, 43, 44, 45, 46, 47, 48, 49}));
  EXPECT_EQ(window.resultsPlace->GetText(), "3");
  for (UIButton* button : {window.buttonClaim.Get(), window.buttonContinue.Get(),
                           window.buttonRace.Get(), window.buttonExit.Get()}) {
    EXPECT_TRUE(Shown(button)) << button->GetGameObject()->GetName();
  }
  window.Hide(true);
  EXPECT_TRUE(UILeaderboardWindow::Report().is_null());
  UIScreenPreviews::Clear();
  UI::isLoaded = false;
}

TEST_F(FinishRacesLeaderboardTest, WinnersPlaceTheirRewardsByTheRingsAndSurviveAShortList) {
  auto* window = Load<ScreenFinishRacesStarsWinner>("ScreenFinishRacesStarsWinner");
  ASSERT_NE(window, nullptr);
  window->Show(true);
  EXPECT_FALSE(Shown(window->rewardSphere.Get()));
  EXPECT_FALSE(Shown(window->rewardSphereCollect.Get()));
  const auto a = std::make_shared<engine::Sprite>();
  const auto b = std::make_shared<engine::Sprite>();
  const auto c = std::make_shared<engine::Sprite>();

  window->SetDetails({"Ann", "Bo", "Cy", "Dee"}, {a, b, c}, 5000, 5, 3, true);
  EXPECT_EQ(window->rewardsContainer->GetAnchoredPosition(), (engine::Vector2{0, -16}));
  EXPECT_EQ(window->rewardCoinsLabel->GetText(), "5000");
  EXPECT_EQ(window->rewardTicketsLabel->GetText(), "5");
  EXPECT_EQ(window->rewardRVTicketsLabel->GetText(), "3");
  EXPECT_EQ(window->podium1Name->GetText(), "Ann");
  EXPECT_EQ(window->podium3Name->GetText(), "Cy");
  EXPECT_EQ(window->podium2Ball->GetSprite(), b);
  EXPECT_FALSE(window->podium2Name->GetSupportRichText());

  engine::LogCapture log;
  window->SetDetails({"Ann", "Bo"}, {a}, 1200, 2, 1, false);
  EXPECT_EQ(window->rewardsContainer->GetAnchoredPosition(), (engine::Vector2{0, 16}));
  EXPECT_EQ(window->podium2Name->GetText(), "Bo");
  EXPECT_EQ(window->podium3Name->GetText(), "");
  EXPECT_EQ(window->podium1Ball->GetSprite(), a);
  EXPECT_EQ(window->podium2Ball->GetSprite(), nullptr);
  EXPECT_EQ(window->podium3Ball->GetSprite(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScreenFinishRacesStarsWinner"));

  int continued = 0;
  window->SetActions([&continued] { ++continued; });
  ui.TapOn(window->buttonContinue->rectTransform());
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace game
