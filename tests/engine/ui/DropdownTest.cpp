// Opening a dropdown's list, picking an option and closing it by tapping elsewhere.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

// A 200 x 40 dropdown at (100, 500); its list template hangs below it with a 40-unit item at
// the top, so the open list's items lie at y 460, 420 and 380.
class DropdownTest : public testing::UiEventTestScene {
 protected:
  // The first test expects the caption to read Easy before anything is tapped, so captionText is
  // set before AddOptions hands over the texts. The list is switched off while it serves as the
  // template. Each value that onValueChanged sends lands in chosen.
  DropdownTest() {
    GameObject* go = Box("dropdown", canvas, 100, 500, 200, 40);
    dropdown = go->AddComponent<Dropdown>();
    caption = Area("caption", go, 0, 0, 200, 40)->AddComponent<Label>();
    GameObject* list = Box("Template", go, 0, -120, 200, 120);
    GameObject* item = Box("Item", list, 0, 80, 200, 40);
    item->AddComponent<Toggle>();
    dropdown->itemText = Area("Item Label", item, 0, 0, 200, 40)->AddComponent<Label>();
    list->SetActive(false);
    dropdown->listTemplate = list->GetComponent<RectTransform>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    dropdown->onValueChanged.Add([this](int v) { chosen.push_back(v); });
  }

  Dropdown* dropdown = nullptr;
  Label* caption = nullptr;
  std::vector<int> chosen;
};

TEST_F(DropdownTest, PickingAnItemChoosesItAndClosesTheList) {
  EXPECT_EQ(caption->GetText(), "Easy");
  // The point lies on the dropdown itself, which spans x 100 to 300 and y 500 to 540.
  PlayAll("[" + Tap(150, 520) + "]");
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->Items().size(), 3u);
  std::vector<std::string> labels;
  for (const Ref<GameObject>& item : dropdown->Items()) {
    labels.push_back(item->GetComponentInChildren<Label>()->GetText());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Easy", "Normal", "Hard"}));
  // The option in force, index 0 at the start, shows its toggle on.
  EXPECT_TRUE(dropdown->Items()[0]->GetComponent<Toggle>()->GetIsOn());

  // y 400 falls in the third row, 380 to 420, so index 2 is chosen and the caption turns to Hard.
  PlayAll("[" + Tap(150, 400) + "]");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(caption->GetText(), "Hard");
  // The closed list and its blocker are looked up one frame later, by path under the canvas.
  Frames(1);
  EXPECT_EQ(GameObject::Find("Canvas/Dropdown List"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
}

TEST_F(DropdownTest, TapOutsideClosesTheListUnchanged) {
  GameObject* behind = Box("behind", canvas, 600, 100, 100, 100);
  Record(behind);
  // The box spans x 600 to 700 and y 100 to 200, clear of the dropdown and its list. The same tap
  // at (650, 150) is played twice: the first closes the list, the second reaches the box and adds
  // its one click.
  PlayAll("[" + Tap(150, 520) + "]");
  // The blocker takes the tap, so nothing behind the list reacts.
  PlayAll("[" + Tap(650, 150) + "]");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "behind:click"), 0);
  PlayAll("[" + Tap(650, 150) + "]");
  EXPECT_EQ(std::count(log.begin(), log.end(), "behind:click"), 1);
}

TEST_F(DropdownTest, TemplateWithoutAnItemIsReported) {
  // The template has been inactive since the fixture was built, hence the true in the search for
  // its Toggle.
  DestroyImmediate(dropdown->listTemplate->GetGameObject()->GetComponentInChildren<Toggle>(true));
  LogCapture logs;
  dropdown->Show();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "needs a Toggle item"));
}

}  // namespace
}  // namespace engine
