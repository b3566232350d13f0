// The level group in its home layout: the title and colour of plain and bonus levels, the group
// a level falls in (level 0 included), the state of each of the four cells, and the pulse of the
// current cell: its range, that a new pulse puts the old cell back, and that disabling stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/foundation/Localization.h"
#include "src/ui/LevelsGroupDisplay.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/UIStyle.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

using testing::Shown;

// Drives the level group found inside the loaded home screen and reads the outcome back from its
// four cells. SetCurrentLevel is the input of each test; CellState turns what a cell shows into
// one string, while Scale and PulseRange follow the size of a cell's bgContainer. SetUp loads a
// new screen for each test, but the calls within a test share one group, so a call must also clear
// what the one before it left.
class LevelsGroupDisplayTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    ScreenHome* home = Load<ScreenHome>("ScreenHome");
    ASSERT_NE(home, nullptr);
    group = home->GetGameObject()->GetComponentInChildren<LevelsGroupDisplay>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->levels.size(), 4u);
  }

  // "number/check" and the one background shown, e.g. "5 current".
  std::string CellState(int i) const {
    const LevelsGroupLevel& cell = *group->levels[i];
    std::string state = Shown(cell.iconCheck.Get()) ? "check" : "";
    if (Shown(cell.labelNumber.Get())) state += cell.labelNumber->GetText();
    // Each background that is shown adds its name, so two at once give a string such as "5 current
    // next" and fail the comparison.
    for (auto [part, name] :
         {std::pair{cell.bgDone.Get(), " done"}, std::pair{cell.bgCurrent.Get(), " current"},
          std::pair{cell.bgNext.Get(), " next"}, std::pair{cell.bgCoin.Get(), " coin"}}) {
      if (Shown(part)) state += name;
    }
    return state;
  }
  float Scale(int i) const {
    return group->levels[i]->bgContainer->GetTransform()->GetLocalScale().x;
  }
  // The cell scales seen over one whole pulse.
  std::pair<float, float> PulseRange(int i) {
    // Both bounds start outside the expected scales, so the first frame replaces them.
    float low = 10, high = 0;
    for (int frame = 0; frame < 60; ++frame) {
      ui.Frames(1);
      low = std::min(low, Scale(i));
      high = std::max(high, Scale(i));
    }
    return {low, high};
  }

  LevelsGroupDisplay* group = nullptr;
};

TEST_F(LevelsGroupDisplayTest, TitleAndCellsFollowTheLevel) {
  struct Case {
    int level;
    bool finished, bonus, animate;
    std::string title;
    bool yellow;
    std::vector<std::string> cells;
    int pulsed;  // -1: none
  };
  // Cells are counted from 0 in groups of four: level 14 is cell (14 - 1) % 4 = 1 of the group 13
  // to 16. Level 0 has no cell of its own, so it shows 1 to 4 with none current and none pulsing,
  // although animate is true.
  const Case cases[] = {
      {4,
       false,
       true,
       true,
       "BONUS LEVEL 4",
       true,
       {"check done", "check done", "check done", "4 coin"},
       3},
      {5, false, false, true, "LEVEL 5", false, {"5 current", "6 next", "7 next", "8 coin"}, 0},
      {8,
       true,
       true,
       false,
       "BONUS LEVEL 8",
       true,
       {"check done", "check done", "check done", "check done"},
       -1},
      {0, false, false, true, "LEVEL 0", false, {"1 next", "2 next", "3 next", "4 coin"}, -1},
      {14,
       true,
       false,
       true,
       "LEVEL 14",
       false,
       {"check done", "check done", "15 next", "16 coin"},
       1},
  };
  // The cases run in order on one group, so level 8, which asks for no animation, also checks that
  // the pulse started for level 5 is dropped.
  for (const Case& c : cases) {
    group->SetCurrentLevel(c.level, c.finished, c.bonus, c.animate);
    const std::string at = "level " + std::to_string(c.level);
    EXPECT_EQ(group->label->GetText(), c.title) << at;
    EXPECT_EQ(group->label->GetColor(), c.yellow ? UIStyle::EMPHASIS : engine::Color(1, 1, 1, 1))
        << at;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CellState(i), c.cells[i]) << at << ", cell " << i;
    const engine::RectTransform* pulsed =
        c.pulsed < 0 ? nullptr : group->levels[c.pulsed]->bgContainer.Get();
    EXPECT_EQ(group->tweenTarget.Get(), pulsed) << at;
    if (c.pulsed >= 0) {
      const auto [low, high] = PulseRange(c.pulsed);
      EXPECT_NEAR(low, 1.0f, 0.01f) << at;
      EXPECT_NEAR(high, 1.2f, 0.01f) << at;
    }
  }
}

TEST_F(LevelsGroupDisplayTest, TheLocalisedTitleKeepsTheNumberAndItsColour) {
  // The group is not handed this component; it has to find the words itself when SetCurrentLevel
  // runs, so they are set first.
  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  texts->txtLevel = "NIVEAU";
  texts->txtBonusLevel = "NIVEAU BONUS";
  group->SetCurrentLevel(7, false, false, false);
  EXPECT_EQ(group->label->GetText(), "NIVEAU 7");
  group->SetCurrentLevel(12, false, true, false);
  EXPECT_EQ(group->label->GetText(), "NIVEAU BONUS 12");
  EXPECT_EQ(group->label->GetColor(), UIStyle::EMPHASIS);
}

TEST_F(LevelsGroupDisplayTest, ANewPulsePutsTheOldCellBackAndDisablingStopsIt) {
  group->SetCurrentLevel(6, false, false, true);
  ui.Seconds(0.2);
  // Level 6 is cell 1 of the group 5 to 8. It must have visibly grown here, or the return to scale
  // 1 below would prove nothing.
  ASSERT_GT(Scale(1), 1.01f);
  group->SetCurrentLevel(7, false, false, true);
  // No frame runs between the call and this check, so the old cell has to be put back by
  // SetCurrentLevel itself.
  EXPECT_FLOAT_EQ(Scale(1), 1);
  ui.Seconds(0.2);
  ASSERT_GT(Scale(2), 1.01f);
  group->GetGameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(Scale(2), 1);
  EXPECT_EQ(group->tweenTarget.Get(), nullptr);
}

}  // namespace
}  // namespace game
