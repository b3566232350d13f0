// Toggles flip on taps and show their check mark only while on.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

class ToggleTest : public testing::UiEventTestScene {};

TEST_F(ToggleTest, TapFlipsAndTheCheckShowsTheValue) {
  GameObject* go = Box("toggle", canvas, 0, 0, 50, 50);
  auto* toggle = go->AddComponent<Toggle>();
  Graphic* check = Box("check", go, 10, 10, 30, 30)->GetComponent<Graphic>();
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&seen](bool on) { seen.push_back(on); });
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FLOAT_EQ(check->GetTintColor().a, 0);
  // The check itself catches the tap; the toggle above it takes the click.
  PlayAll("[" + Tap(25, 25) + "]");
  EXPECT_TRUE(toggle->GetIsOn());
  EXPECT_FLOAT_EQ(check->GetTintColor().a, 1);
  PlayAll("[" + Tap(25, 25) + "]");
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  toggle->SetInteractable(false);
  PlayAll("[" + Tap(25, 25) + "]");
  EXPECT_FALSE(toggle->GetIsOn());
}

}  // namespace
}  // namespace engine
