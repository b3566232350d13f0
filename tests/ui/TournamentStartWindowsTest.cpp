// The tournament start windows in their own layouts: the leaderboard around the player near the
// top and deep in the ranking, the podium, the time left, the search filling in the balls, the
// plain list sliding in, the ticket price, short name and ball lists, the advance timer, the
// climb of the player's row and the report of the open leaderboard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Random.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/RunReport.h"
#include "src/ui/Overlay.h"
#include "src/ui/ScreenStartRaces.h"
#include "src/ui/ScreenStartRacesLeaderboard.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UI.h"
#include "src/ui/UIWindowManager.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

using testing::Shown;

// Carries markup tags on purpose: the name has to appear with them, as plain text.
constexpr const char* PLAYER = "<b>Sky</b>";

// Provides what the windows reach through globals: a full icon registry, and a window manager with
// its underlay. Leaderboard names and pictures are global too, so they are cleared on the way in
// and on the way out.
class TournamentStartWindowsTest : public testing::MenuScreenTest {
 protected:
  TournamentStartWindowsTest() {
    LeaderboardData::ResetLeaderboardPlayers();
    // The windows pick their waiting times at random, so a fixed seed gives the same times on each
    // run. Tests still read the chosen time from the window instead of assuming it.
    engine::Random::InitState(38);
    auto* sprites = engine::GameObject::Create("SphereSprites")->AddComponent<SphereSprites>();
    // All skins share one sprite here, so sprite checks in these tests tell an icon from no icon,
    // not one skin from another.
    sprites->spritesSpheres.assign(SphereSprites::ICON_COUNT,
                                   engine::SpriteAtlas::Default().Get("ball"));
    auto* shade = ui.Fill("Underlay", nullptr);
    shade->GetGameObject()->AddComponent<engine::Image>();
    shade->GetGameObject()->AddComponent<engine::Button>();
    manager = engine::GameObject::Create("WindowManager")->AddComponent<UIWindowManager>();
    manager->underlay = shade->GetGameObject()->AddComponent<Overlay>();
  }
  ~TournamentStartWindowsTest() override { LeaderboardData::ResetLeaderboardPlayers(); }

  // Loads the window and hides it at once, so a test decides itself when the search starts. Gives
  // null if the window cannot be loaded, hence the ASSERT_NE in the tests before first use.
  ScreenStartRacesLeaderboard* Board() {
    auto* board = Load<ScreenStartRacesLeaderboard>("ScreenStartRacesLeaderboard");
    if (board) board->Hide(true);
    return board;
  }
  ScreenStartRaces* List() {
    auto* list = Load<ScreenStartRaces>("ScreenStartRaces");
    if (list) list->Hide(true);
    return list;
  }
  // Lists the numbers in row order, with the row waiting above the view first.
  static std::vector<int> Numbers(const UILeaderboardWindow& board) {
    std::vector<int> numbers;
    for (const UILeaderboardItem* row : board.leaderboardItems) numbers.push_back(row->GetNumber());
    return numbers;
  }
  static float Y(const UILeaderboardItem* row) { return row->Rect()->GetAnchoredPosition().y; }
  // Takes the parsed colour without a check, so it is meant for valid colour literals only.
  static engine::Color Hex(std::string_view hex) { return *ColorUtils::FromHex(hex); }

  UIWindowManager* manager = nullptr;
};

TEST_F(TournamentStartWindowsTest, RowsAreNumberedAroundThePlayerNearTheTopAndDeepDown) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->leaderboardItems.size(), 8u);
  const float pitch = board->leaderboardHItem + board->leaderboardHSpacing;
  EXPECT_GT(board->leaderboardHItem, 0);
  struct Case {
    int rank;
    int playerRow;
    int firstNumber;
  };
  // Row 0 waits above the view with the number before the first shown: 0 near the top.
  const Case cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 3, 1}, {57, 3, 54}, {500, 3, 497}};
  // Up to rank 3 the player's row equals the rank and the numbers start at 0. Beyond that the
  // player stays in row 3 and the numbers move instead: rank 57 starts at 57 - 3 = 54 and the
  // eight rows run to 61.
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, c.rank, Now().AddDays(1));
    EXPECT_EQ(board->playerListIndex, c.playerRow);
    for (int k = 0; k < 8; ++k) {
      const UILeaderboardItem* row = board->leaderboardItems[static_cast<size_t>(k)];
      const int number = c.firstNumber + k;
      EXPECT_EQ(row->GetNumber(), number) << "row " << k;
      // Row 0 sits half a pitch above the zero line and each further row one pitch lower, so row 1
      // is at -0.5 and row 3 at -2.5 pitches.
      EXPECT_FLOAT_EQ(Y(row), pitch / 2 - pitch * static_cast<float>(k)) << "row " << k;
      if (k == c.playerRow) {
        EXPECT_EQ(row->nameLabel->GetText(), PLAYER);
        EXPECT_EQ(row->bgImage->GetColor(), Hex("7B01F6"));
      } else {
        // Asking again for a position gives the name it already has, so the row can be compared
        // with a fresh request.
        EXPECT_EQ(row->nameLabel->GetText(), LeaderboardData::GetPlayerNameForPosition(number));
        EXPECT_EQ(row->ballIcon->GetSprite(), LeaderboardData::GetPlayerSphereForPosition(number));
        EXPECT_EQ(row->bgImage->GetColor(), Hex("7091DC")) << "row " << k;
      }
    }
    EXPECT_TRUE(LeaderboardData::playersNames.contains(c.firstNumber)) << "the hidden row asks too";
  }
}

TEST_F(TournamentStartWindowsTest, ARankBelowOneIsShownAsTheLeaderAndSaidSo) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  for (int rank : {0, -5}) {
    // A new capture per rank, so each bad rank has to log a line of its own.
    engine::LogCapture log;
    board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, rank, Now().AddDays(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UILeaderboardWindow]")) << rank;
    // The rank is raised to 1 and laid out just like a real first place, with the player in row 1
    // under the hidden number 0.
    EXPECT_EQ(board->playerPositionCurrent, 1);
    EXPECT_EQ(board->playerListIndex, 1);
    EXPECT_EQ(Numbers(*board), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  }
}

TEST_F(TournamentStartWindowsTest, ThePlayersRowIsDrawnOnTopWithTheNameButtonOverIt) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  std::vector<engine::Label*> tapped;
  board->SetActions({}, {}, [&tapped](engine::Label* label) { tapped.push_back(label); });
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 120, Now().AddDays(1));
  UILeaderboardItem* player = board->PlayerItem();
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->nameLabel->GetSupportRichText()) << "a player's name is never markup";
  auto* button = board->buttonChangePlayerName->GetComponent<engine::RectTransform>();
  // The button is separate from the rows, so it has to be placed and sized over whichever row the
  // player holds.
  EXPECT_EQ(button->GetAnchoredPosition(), player->Rect()->GetAnchoredPosition());
  EXPECT_EQ(button->GetSizeDelta(), player->Rect()->GetSizeDelta());
  engine::Transform* parent = player->GetTransform()->GetParent();
  // Later children draw over earlier ones, so the last two places in the parent decide what covers
  // the rows.
  const int last = parent->GetChildCount() - 1;
  EXPECT_EQ(parent->GetChild(last), button->GetTransform()) << "the button above everything";
  EXPECT_EQ(parent->GetChild(last - 1), player->GetTransform()) << "the player above the rows";

  board->OnButtonChangePlayerName();
  ASSERT_EQ(tapped.size(), 1u);
  // The action receives the label of the player's row itself, not a copy of its text.
  EXPECT_EQ(tapped[0], player->nameLabel.Get());
}

TEST_F(TournamentStartWindowsTest, MedalsAndThePodiumFollowTheShownRank) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  // The window must be open, because Shown depends on the parents being visible as well as on the
  // part itself.
  board->Show(true);
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 1, Now().AddDays(1));
  // At rank 1 row k carries number k, since row 0 holds number 0. Rows 1 to 3 are therefore the
  // ones that can carry a medal in place of a number.
  const UILeaderboardItem* first = board->leaderboardItems[1];
  EXPECT_TRUE(Shown(first->number1.Get()));
  EXPECT_FALSE(Shown(first->number2.Get()));
  EXPECT_FALSE(Shown(first->numberLabel.Get()));
  EXPECT_TRUE(Shown(board->leaderboardItems[3]->number3.Get()));
  // Number 0 is no medal place, so the hidden row falls back to plain digits like row 4.
  EXPECT_TRUE(Shown(board->leaderboardItems[0]->numberLabel.Get()));
  EXPECT_EQ(board->leaderboardItems[0]->numberLabel->GetText(), "0");
  EXPECT_EQ(board->leaderboardItems[4]->numberLabel->GetText(), "4");
  EXPECT_FALSE(Shown(board->leaderboardItems[4]->number1.Get()));
  EXPECT_EQ(board->podium1Name->GetText(), PLAYER);
  EXPECT_EQ(board->podium1Ball->GetSprite(), SphereSprites::GetSprite(VantuSphereModels::Cat));
  EXPECT_EQ(board->podium2Name->GetText(), LeaderboardData::GetPlayerNameForPosition(2));
  EXPECT_EQ(board->podium3Ball->GetSprite(), LeaderboardData::GetPlayerSphereForPosition(3));

  // A new name reaches the row and the podium place the player holds.
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 2, Now().AddDays(1));
  // At rank 2 the new name belongs on the second place only. The first place, which held the
  // player a moment ago, must be back with its rival.
  board->UpdatePlayerName("Roller");
  EXPECT_EQ(board->PlayerItem()->nameLabel->GetText(), "Roller");
  EXPECT_EQ(board->podium2Name->GetText(), "Roller");
  EXPECT_EQ(board->podium1Name->GetText(), LeaderboardData::GetPlayerNameForPosition(1));

  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 4, Now().AddDays(1));
  // Rank 4 is just off the podium, so all three places have to go to rivals.
  for (engine::Label* name :
       {board->podium1Name.Get(), board->podium2Name.Get(), board->podium3Name.Get()}) {
    EXPECT_NE(name->GetText(), PLAYER);
  }
}

TEST_F(TournamentStartWindowsTest, TheTimeLeftReadsDaysHoursOrMinutesWithoutPrefix) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  board->Show(true);
  struct Case {
    engine::TimeSpan left;
    const char* text;
  };
  // No time left and a time already past both read as the idle text. The others use the largest
  // unit that fits: 29 h is 1d 5h, 127 min is 2h 7m and 245 s is 4:05.
  const Case cases[] = {
      {engine::TimeSpan::FromSeconds(-30), "-- : --"},
      {engine::TimeSpan::FromSeconds(0), "-- : --"},
      {engine::TimeSpan::FromHours(29), "1d 5h"},
      {engine::TimeSpan::FromMinutes(127), "2h 7m"},
      {engine::TimeSpan::FromSeconds(245), "4:05"},
      {engine::TimeSpan::FromSeconds(59), "0:59"},
  };
  for (const Case& c : cases) {
    board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 10, Now() + c.left);
    // The label is written during a frame, so it is read only after one has run.
    ui.Frames(1);
    EXPECT_EQ(board->timeLabel->GetText(), c.text);
  }
  // It counts down by itself.
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 10,
                               Now() + engine::TimeSpan::FromSeconds(61));
  // 61 - 2 leaves 59 s. The next 60 s go one second past the end, which brings up the idle text.
  Advance(engine::TimeSpan::FromSeconds(2));
  ui.Frames(1);
  EXPECT_EQ(board->timeLabel->GetText(), "0:59");
  Advance(engine::TimeSpan::FromSeconds(60));
  ui.Frames(1);
  EXPECT_EQ(board->timeLabel->GetText(), "-- : --");
}

TEST_F(TournamentStartWindowsTest, TheSearchFillsInTheBallsThenOffersTheRace) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->oppsBalls.size(), 8u);
  auto shownBalls = [board] {
    int count = 0;
    for (const engine::Image* ball : board->oppsBalls) count += Shown(ball) ? 1 : 0;
    return count;
  };
  board->Show(true);
  // The show picks the length of the search, so it can be read only from here on.
  const float d = board->screenLoadingDuration;
  EXPECT_GE(d, 1);
  EXPECT_LE(d, 3);
  // The search time is split evenly over the eight balls.
  EXPECT_FLOAT_EQ(board->opponentShowInterval, d / 8);
  EXPECT_EQ(shownBalls(), 1) << "the first ball at once";
  EXPECT_FALSE(board->buttonRace->isVisible);
  EXPECT_FALSE(board->buttonBack->isVisible);
  EXPECT_EQ(board->opponentsStatusLabel->GetText(), "FINDING OPPONENTS");
  EXPECT_TRUE(Shown(board->opponentsStatusDots.Get()));

  // Ball i shows once the in-sine eased share reaches i / 8.
  ui.Seconds(d / 2);
  // In-sine starts slowly: at half the time its value is 1 - cos(45°), about 0.29, so about 0.29 *
  // 8 = 2.3 intervals have passed and three balls show rather than half of them.
  const float eased = engine::Ease::Evaluate(engine::EaseType::InSine, 0.5f);
  EXPECT_NEAR(board->loadingProgress, eased, 0.02f);
  // Counted from the progress the window really reached, as frames need not land exactly on half
  // the time. The 1 is ball 0, whose share is 0.
  EXPECT_EQ(shownBalls(), 1 + static_cast<int>(std::floor(board->loadingProgress * 8)));
  EXPECT_FALSE(board->buttonRace->isVisible);

  // A little past the end, so that the finishing step has run as well.
  ui.Seconds(d / 2 + 0.1);
  EXPECT_EQ(shownBalls(), 8);
  EXPECT_TRUE(board->buttonRace->isVisible);
  EXPECT_TRUE(board->buttonBack->isVisible);
  EXPECT_EQ(board->opponentsStatusLabel->GetText(), "OPPONENTS READY");
  EXPECT_FALSE(Shown(board->opponentsStatusDots.Get()));
  EXPECT_FALSE(Shown(board->rewardSphere.Get()));
}

TEST_F(TournamentStartWindowsTest, BallsShowByTheirShareOfTheSearch) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  board->Show(true);
  // Four opponents over 2 s: ball 2 once the eased value reaches a half.
  board->oppsBalls.resize(4);
  // These fields are set after Show, which fills them in itself. The interval has to match the new
  // count: 2 s over 4 balls is 0.5 s.
  board->screenLoadingDuration = 2;
  board->opponentShowInterval = 0.5f;
  struct Case {
    float v;
    std::vector<bool> shown;
  };
  // Ball i is due at i * 0.5 / 2, so at 0, 0.25, 0.5 and 0.75. The limit counts as reached: 0.49
  // shows two balls and 0.5 shows three.
  const Case cases[] = {{0, {true, false, false, false}},
                        {0.49f, {true, true, false, false}},
                        {0.5f, {true, true, true, false}},
                        {1, {true, true, true, true}}};
  for (const Case& c : cases) {
    // Progress is set directly and no frame runs in this loop, so the search started by Show
    // cannot change it in between.
    board->SetLoadingProgress(c.v);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown(board->oppsBalls[i]), c.shown[i]) << "v " << c.v << " ball " << i;
    }
  }
}

TEST_F(TournamentStartWindowsTest, HidingDuringTheSearchKeepsRaceAndBackHidden) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  board->Show(true);
  // Shorter than the shortest search of 1 s, so the hide falls in the middle of it.
  ui.Seconds(0.5);
  board->Hide(true);
  // Longer than the longest search of 3 s, so a search that had survived the hide would have
  // brought the buttons back by now.
  ui.Seconds(4);
  EXPECT_FALSE(board->buttonRace->isVisible);
  EXPECT_FALSE(board->buttonBack->isVisible);
  EXPECT_EQ(board->opponentsStatusLabel->GetText(), "FINDING OPPONENTS");

  board->Show(true);
  // The second show starts a whole new search, and its length is read only after that show.
  ui.Seconds(board->screenLoadingDuration + 0.1);
  EXPECT_TRUE(board->buttonRace->isVisible);
}

TEST_F(TournamentStartWindowsTest, ThePlainListParksItsRowsAndSlidesThemIn) {
  auto* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->oppsNames.size(), 8u);
  // The resting places, which the window holds separately from the rows' positions. They are what
  // the slide has to return to.
  const float namesX = list->oppsNamesX;
  const float ballsX = list->oppsBallsX;
  auto nameX = [list](size_t i) { return list->oppsNames[i]->GetAnchoredPosition().x; };
  auto ballX = [list](size_t i) {
    return list->oppsBalls[i]->GetComponent<engine::RectTransform>()->GetAnchoredPosition().x;
  };
  list->Show(true);
  const float w = list->waitDuration;
  EXPECT_GE(w, 1);
  EXPECT_LE(w, 3);
  EXPECT_TRUE(Shown(list->containerLoading.Get()));
  EXPECT_FALSE(Shown(list->containerContent.Get()));
  EXPECT_FALSE(list->buttonRace->isVisible);
  for (size_t i = 0; i < 8; ++i) {
    // Names are parked to the left and balls to the right, so each row closes in from both sides.
    EXPECT_FLOAT_EQ(nameX(i), -1000);
    EXPECT_FLOAT_EQ(ballX(i), 1000);
  }

  // Half-way through row 0's slide; row 7 has not started.
  ui.Seconds(w + 0.15);
  EXPECT_TRUE(Shown(list->containerContent.Get()));
  EXPECT_FALSE(Shown(list->containerLoading.Get()));
  // Out-sine is quick at first: at half the time it is about 0.71. For a resting place of 0 a name
  // would be at 0.71 * 1000 - 1000, about -290. The tolerance of 20 allows for where the frame
  // falls.
  const float v = engine::Ease::Evaluate(engine::EaseType::OutSine, 0.5f);
  EXPECT_NEAR(nameX(0), v * (namesX + 1000) - 1000, 20);
  EXPECT_NEAR(ballX(0), v * (ballsX - 1000) + 1000, 20);
  EXPECT_FLOAT_EQ(nameX(7), -1000);
  EXPECT_FALSE(list->buttonRace->isVisible);

  // The last row has finished by then, about 1.45 s after the wait, and the buttons come back too.
  ui.Seconds(1.3);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(nameX(i), namesX) << "row " << i;
    EXPECT_FLOAT_EQ(ballX(i), ballsX) << "row " << i;
  }
  EXPECT_TRUE(list->buttonRace->isVisible);
  EXPECT_TRUE(list->buttonBack->isVisible);
}

TEST_F(TournamentStartWindowsTest, TheTicketPriceMovesTheRaceCaptionOnBothWindows) {
  auto* list = List();
  auto* board = Board();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(board, nullptr);
  auto captionX = [](engine::Label* caption) {
    return caption->GetComponent<engine::RectTransform>()->GetAnchoredPosition().x;
  };
  // The price sits on the race button, hidden until the search ends: its own switch counts.
  auto On = [](const engine::Component* part) { return part->GetGameObject()->IsActiveSelf(); };
  // The same numbers go to both windows: 30 of 50 tickets in the title, and a price of 10 on the
  // button.
  list->SetTickets(true, 30, 50, 10);
  board->SetTickets(true, 30, 50, 10);
  // Both windows go through one set of checks, so their layouts have to treat the price alike.
  for (auto [title, price, caption] :
       {std::tuple{list->ticketsDisplayTitle.Get(), list->buttonRaceTickets.Get(),
                   list->buttonRaceLabel.Get()},
        std::tuple{board->ticketsDisplayTitle.Get(), board->buttonRaceTickets.Get(),
                   board->buttonRaceLabel.Get()}}) {
    EXPECT_TRUE(On(title));
    EXPECT_TRUE(On(price));
    EXPECT_EQ(title->text->GetText(), "30/50");
    EXPECT_EQ(price->text->GetText(), "10");
    // The caption moves 55 to the left while the price is on, and goes back to the middle when it
    // is off.
    EXPECT_FLOAT_EQ(captionX(caption), -55);
  }
  // Only the switch differs from the first call, so turning tickets off has to undo both the parts
  // and the caption's shift.
  list->SetTickets(false, 30, 50, 10);
  board->SetTickets(false, 30, 50, 10);
  for (auto [title, price, caption] :
       {std::tuple{list->ticketsDisplayTitle.Get(), list->buttonRaceTickets.Get(),
                   list->buttonRaceLabel.Get()},
        std::tuple{board->ticketsDisplayTitle.Get(), board->buttonRaceTickets.Get(),
                   board->buttonRaceLabel.Get()}}) {
    EXPECT_FALSE(On(title));
    EXPECT_FALSE(On(price));
    EXPECT_FLOAT_EQ(captionX(caption), 0);
  }
}

TEST_F(TournamentStartWindowsTest, ShortListsLeaveTheMissingEntriesEmptyAndSaySo) {
  auto* list = List();
  auto* board = Board();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(board, nullptr);
  const std::vector<std::string> names = {"<i>Ann</i>", "Bo", "Cy"};
  const std::vector<VantuSphereModels> balls = {VantuSphereModels::Cat, VantuSphereModels::Melon};
  engine::LogCapture log;
  // Fills all eight rows first. Otherwise rows that were blank from the start would pass without
  // having been cleared.
  list->SetDetails(std::vector<std::string>(8, "old"), std::vector(8, VantuSphereModels::Cat));
  // Three names and two balls for eight rows: row 2 gets a name without a ball, and rows 3 to 7
  // get neither.
  list->SetDetails(names, balls);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(list->oppsNamesLabels[i]->GetText(), i < 3 ? names[i] : "") << "row " << i;
    EXPECT_EQ(list->oppsBalls[i]->GetSprite() != nullptr, i < 2) << "row " << i;
  }
  EXPECT_FALSE(list->oppsNamesLabels[0]->GetSupportRichText());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ScreenStartRaces]"));

  // Drops the list's errors, so the count below covers the board alone.
  log.Clear();
  board->SetDetails(names, balls);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(board->oppsBalls[i]->GetSprite() != nullptr, i < 2) << "ball " << i;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ScreenStartRacesLeaderboard]"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "one line per call";
}

TEST_F(TournamentStartWindowsTest, AdvancingOpensThePlaceAtOnceAndCallsBackAfterTheClimbsTime) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  board->Show(true);
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 20, Now().AddDays(1));
  // Names are given out when first asked for, so ranks 10 to 20 are filled before the advance and
  // there is something to shift.
  const std::string atTen = LeaderboardData::GetPlayerNameForPosition(10);
  for (int rank = 11; rank <= 20; ++rank) LeaderboardData::GetPlayerNameForPosition(rank);
  int finished = 0;
  // The new rank comes first, then the old one. Opening place 10 pushes its holder down to 11.
  board->AdvancePlayer(10, 20, [&finished] { ++finished; });
  EXPECT_EQ(LeaderboardData::GetPlayerNameForPosition(11), atTen) << "shifted before any wait";
  EXPECT_FLOAT_EQ(board->CalculateMoveDuration(), 2.5f);
  // 0.666 s, then the climb's 2.5 s and one more.
  ui.Seconds(0.666 + 2.5 + 1 - 0.05);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(board->playerPositionCurrent, 20) << "the timer moves no row";
  ui.Seconds(0.1);
  EXPECT_EQ(finished, 1);

  // A hide cancels a pending advance.
  board->AdvancePlayer(5, 10, [&finished] { ++finished; });
  // The 6 s that follow are longer than the 4.166 s of the ten-place climb, so an advance that had
  // not been cancelled would have raised the count.
  board->Hide(true);
  ui.Seconds(6);
  EXPECT_EQ(finished, 1);
}

TEST_F(TournamentStartWindowsTest, AShortClimbEndsWithThePassedRowsOneRankLower) {
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  board->Show(true);
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 57, Now().AddDays(1));
  // Read before the advance, which moves these two names down to ranks 56 and 57.
  const std::string was55 = LeaderboardData::GetPlayerNameForPosition(55);
  const std::string was56 = LeaderboardData::GetPlayerNameForPosition(56);
  board->AdvancePlayer(55, 57, {});
  // AdvancePlayer shifts the names but moves no row, so the visible climb is started on its own.
  board->StartLeaderboardAnimation(1);
  ui.Seconds(1.05);
  EXPECT_EQ(board->playerPositionCurrent, 57) << "the rank waits for the scale-up";
  ui.Seconds(0.1 + 1 + 0.1);
  EXPECT_EQ(board->playerPositionCurrent, 55);
  const UILeaderboardItem* player = board->PlayerItem();
  EXPECT_EQ(player->GetNumber(), 55);
  EXPECT_EQ(player->GetGameObject()->GetName(), "Player Position 55");
  // The player ends in row 3 again, the same row as before the climb: the list has moved past, not
  // the player's place in the view.
  EXPECT_FLOAT_EQ(Y(player), board->GetItemHPosition(3));
  EXPECT_NEAR(player->GetTransform()->GetLocalScale().x, 1, 1e-4) << "settled back to 1";
  // Rows 0..6 show the ranks around 55 with the two passed rivals at 56 and 57; row 7 keeps
  // its number out of sight below.
  EXPECT_EQ(Numbers(*board), (std::vector<int>{52, 53, 54, 55, 56, 57, 58, 61}));
  // Row 4 lies right under the player, so it holds the rival who was at 55 and is now at 56.
  const UILeaderboardItem* passed = board->leaderboardItems[4];
  EXPECT_EQ(passed->nameLabel->GetText(), was55);
  EXPECT_EQ(board->leaderboardItems[5]->nameLabel->GetText(), was56);
  EXPECT_EQ(passed->GetGameObject()->GetName(), "Position 56");
  EXPECT_NEAR(Y(passed), board->GetItemHPosition(4), 1e-3);
  EXPECT_NEAR(Y(board->leaderboardItems[6]), board->GetItemHPosition(6), 1e-3);
  EXPECT_NEAR(Y(board->leaderboardItems[7]), board->GetItemHPosition(7), 1e-3);
}

TEST_F(TournamentStartWindowsTest, TheReportNamesTheOpenLeaderboardItsRankAndRows) {
  // The report's sections are global, so they are cleared before the test and again at its end.
  RunReport::Clear();
  UILeaderboardWindow::RegisterReport();
  // The section exists once registered, but stays null while no leaderboard is open.
  EXPECT_TRUE(RunReport::Collect()["leaderboard"].is_null());
  auto* board = Board();
  ASSERT_NE(board, nullptr);
  auto* registry = engine::GameObject::Create("UI")->AddComponent<UI>();
  registry->Init();
  // The report finds the window through this registry and names it after the field, so the loaded
  // board has to be entered here.
  registry->screenStartRacesLeaderboard = board;
  board->Show(true);
  board->SetLeaderboardDetails(PLAYER, VantuSphereModels::Cat, 500, Now().AddDays(1));
  const RunReport::Value report = RunReport::Collect()["leaderboard"];
  EXPECT_EQ(report["window"], "screenStartRacesLeaderboard");
  EXPECT_EQ(report["playerRank"], 500);
  // The rows start with the hidden one: 500 - 3 = 497, and eight rows run to 504.
  EXPECT_EQ(report["rows"], RunReport::Value::array({497, 498, 499, 500, 501, 502, 503, 504}));
  board->Hide(true);
  // The board is still in the registry, so being hidden is enough to empty the section.
  EXPECT_TRUE(RunReport::Collect()["leaderboard"].is_null());
  RunReport::Clear();
}

}  // namespace
}  // namespace game
