// The respawn panel and its selector widgets over the shipped templates: the row a level gets
// (start, each spawnpoint, the finish as 1457), rebinding only while shown and only on a level
// change, cheatingUsed set by a press and cleared by a binding, the selection's tints and
// disabled button, and the level button's caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/devtools/DevtoolsComponents.h"
#include "src/devtools/menu/DebugRespawner.h"
#include "src/devtools/menu/Selector.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"

namespace game {
namespace {

using Captions = std::vector<std::string>;

// Builds the respawn panel and its buttons from the templates in the content folder and drives
// them with whole engine frames. The panel looks for its level during a frame, so a test changes
// the shared level or the object's active state first, runs a frame, and then reads the captions
// and flags. Presses are simulated by calling the handler or raising the click event directly. The
// singles are reset around each test, because the cheating flag lives there and would carry over.
class RespawnPanelTest : public ::testing::Test {
 protected:
  // The engine member already exists when this body runs. The content root and the component types
  // are set up here, before a test instantiates a template that depends on them.
  RespawnPanelTest() {
    Singles::ResetForTests();
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::path(VANTU_SOURCE_DIR) / "content");
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    DevtoolsComponents::Register();
  }
  // This body runs before the engine member is destroyed. The cache is emptied before the old root
  // returns, so resources loaded from the content folder don't outlive the test.
  ~RespawnPanelTest() override {
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
    Singles::ResetForTests();
  }

  // A failed load is recorded but the null pointer is still returned, since ASSERT_NE can't be
  // used in a function that returns a value. The caller has to stop the test itself.
  DebugRespawner* Panel() {
    DebugRespawner* panel = ResourceHandler::InstantiateWith<DebugRespawner>(
        DebugRespawner::TEMPLATE_PATH, DebugRespawner::OBJECT_NAME);
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  // The name matters when the panel has no shared data: it then finds the level by the object name
  // "LEVEL". With no spawnpoints added, such a level gives the row 0, 1457.
  Level* BareLevel(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Level>();
  }
  SelectorButton* Button(int id) {
    auto* button = ResourceHandler::InstantiateWith<SelectorButton>(DebugRespawner::BUTTON_TEMPLATE,
                                                                    "B" + std::to_string(id));
    button->SetId(id);
    return button;
  }

  engine::Engine engine;
  std::filesystem::path previousRoot;
};

TEST_F(RespawnPanelTest, ALevelWithThreeSpawnpointsGetsFiveButtonsEndingWithTheFinish) {
  DebugRespawner* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // Bound already, without a shared context: its frames keep the row.
  panel->level = BareLevel("Bound");
  // The argument counts the spawnpoints alone: 3 gives the start 0, then 1 to 3, then 1457, five
  // buttons in all.
  panel->AddSpawnPointsButtons(3);
  engine.RunFrame();
  EXPECT_EQ(panel->Captions(), (Captions{"0", "1", "2", "3", "1457"}));
  // Each caption as the button draws it, from its first frame on.
  Captions shown;
  for (const auto& button : panel->spawnSelector->buttons)
    shown.push_back(button->textfield->GetText());
  EXPECT_EQ(shown, panel->Captions());
  EXPECT_EQ(panel->spawnSelector->GetGameObject()->GetTransform()->GetChildCount(), 5);
  // A rebuild replaces the row.
  panel->AddSpawnPointsButtons(1);
  EXPECT_EQ(panel->Captions(), (Captions{"0", "1", "1457"}));
  // No frame runs between the rebuild and this check, so the old buttons must leave the parent at
  // once rather than at the end of a frame.
  EXPECT_EQ(panel->spawnSelector->GetGameObject()->GetTransform()->GetChildCount(), 3);
}

TEST_F(RespawnPanelTest, BindsToTheSharedLevelOnlyWhileShownAndClearsCheatingUsed) {
  SharedData shared;
  DebugRespawner* panel = Panel();
  panel->SetSharedData(&shared);
  Level* first = BareLevel("First");
  shared.currentLevel = first;
  engine.RunFrame();
  EXPECT_EQ(panel->level.Get(), first);
  EXPECT_EQ(panel->Captions(), (Captions{"0", "1457"})) << "no spawnpoints: start and finish";

  // A press without a gameplay hub only marks the run.
  panel->OnSpawnButtonSelected(0);
  EXPECT_TRUE(DeveloperFlags::Get().cheatingUsed);
  // The shared level is unchanged, so this frame must not bind again; a binding would clear the
  // flag that the press has just set.
  engine.RunFrame();
  EXPECT_TRUE(DeveloperFlags::Get().cheatingUsed) << "the same level: no new binding";

  // Hidden: the level change waits.
  Level* second = BareLevel("Second");
  shared.currentLevel = second;
  panel->GetGameObject()->SetActive(false);
  engine.RunFrame();
  EXPECT_EQ(panel->level.Get(), first);
  EXPECT_TRUE(DeveloperFlags::Get().cheatingUsed);
  // Nothing sets the level again here. The panel has to notice on its first shown frame that the
  // shared level differs from the one it holds.
  panel->GetGameObject()->SetActive(true);
  engine.RunFrame();
  EXPECT_EQ(panel->level.Get(), second);
  EXPECT_FALSE(DeveloperFlags::Get().cheatingUsed);
}

TEST_F(RespawnPanelTest, WithoutASharedContextItLooksForTheLevelObjectAndLogsItsAbsence) {
  engine::LogCapture log;
  DebugRespawner* panel = Panel();
  engine.RunFrame();
  EXPECT_TRUE(log.Contains("DebugRespawner: Level not found"));
  EXPECT_TRUE(panel->Captions().empty());
  // The failed search is not final: the panel looks again in the next frame and binds once an
  // object of that name exists.
  Level* level = BareLevel("LEVEL");
  engine.RunFrame();
  EXPECT_EQ(panel->level.Get(), level);
  EXPECT_EQ(panel->Captions(), (Captions{"0", "1457"}));
}

TEST_F(RespawnPanelTest, SelectingGreysOneButtonAndDisablesItUntilAnotherIsSelected) {
  auto* row = engine::GameObject::Create("Row")->AddComponent<Selector>();
  std::vector<SelectorButton*> buttons;
  // The ids differ from the positions 0 to 2 on purpose, so a mix-up of the two shows: Select(7)
  // must pick buttons[1], and GetSelectedIndex gives back the id 7.
  for (int id : {4, 7, 9}) {
    buttons.push_back(Button(id));
    row->AddButton(buttons.back());
  }
  engine.RunFrame();
  std::vector<int> heard;
  // The handlers are attached before the Select calls, yet only the click at the end is heard.
  // Selecting from code therefore must not raise this event.
  for (SelectorButton* button : buttons)
    button->OnButtonSelected.Add([&](int id) { heard.push_back(id); });

  row->Select(7);
  EXPECT_EQ(row->GetSelectedIndex(), 7);
  EXPECT_EQ(buttons[1]->image->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(buttons[1]->button->GetInteractable());
  EXPECT_EQ(buttons[0]->image->GetColor(), engine::Color(1, 1, 1, 1));
  EXPECT_TRUE(buttons[0]->button->GetInteractable());

  row->Select(9);
  EXPECT_TRUE(buttons[1]->button->GetInteractable());
  EXPECT_FALSE(buttons[2]->button->GetInteractable());

  // An unknown id doesn't keep the old selection: button 9 is released and can be pressed again.
  row->Select(5);
  EXPECT_EQ(row->GetSelectedIndex(), -1) << "no button carries 5";
  for (SelectorButton* button : buttons) EXPECT_TRUE(button->button->GetInteractable());

  // A click of the toolkit button reaches the selector button's event with its id.
  buttons[0]->button->onClick.Raise();
  EXPECT_EQ(heard, std::vector<int>{4});
  // Caption: the id plus the template's offset of 1.
  EXPECT_EQ(buttons[0]->textfield->GetText(), "5");
}

TEST_F(RespawnPanelTest, ALevelButtonShowsItsLevelAndReportsIt) {
  auto* button = ResourceHandler::InstantiateWith<SelectorButtonLevel>(
      "Prefabs/_Playtest/SelectorButtonLevel", "Level button");
  ASSERT_NE(button, nullptr);
  button->SetId(2);
  button->SetLevelID(31);
  button->SetLevelVersion(4);
  button->SetLevelPrefix("demo_");
  std::vector<std::string> heard;
  button->OnButtonLevelSelected.Add([&](int id, int level, int version, std::string prefix) {
    heard.push_back(std::to_string(id) + " " + std::to_string(level) + " " +
                    std::to_string(version) + " " + prefix);
  });
  engine.RunFrame();
  // The caption is the level id as it stands, neither the button id 2 nor a number with an offset
  // added.
  EXPECT_EQ(button->textfield->GetText(), "31");
  button->button->onClick.Raise();
  EXPECT_EQ(heard, std::vector<std::string>{"2 31 4 demo_"});
}

}  // namespace
}  // namespace game
