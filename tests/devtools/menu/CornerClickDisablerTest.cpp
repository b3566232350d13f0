// The top-middle tap switch: its first frame applies its state, a tap that begins and ends in the
// zone toggles the objects, taps leaving or entering the zone and two-finger frames do not, and
// the zone's edges are outside.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/devtools/menu/CornerClickDisabler.h"

namespace game {
namespace {

using engine::TouchPhase;
using engine::Vector2;

constexpr int SIZE = 1000;

void Tap(CornerClickDisabler& disabler, Vector2 begin, Vector2 end, int fingers = 1) {
  disabler.Step({fingers, TouchPhase::Began, begin}, SIZE, SIZE);
  disabler.Step({fingers, TouchPhase::Ended, end}, SIZE, SIZE);
}

TEST(CornerClickDisablerTest, ATapInTheTopMiddleTogglesTheObjects) {
  engine::Engine engine;
  engine::GameObject* item = engine::GameObject::Create("Item");
  auto* disabler = engine::GameObject::Create("Switch")->AddComponent<CornerClickDisabler>();
  disabler->active = false;
  disabler->affectedObjects.emplace_back(item);
  engine.RunFrame();
  EXPECT_FALSE(item->IsActiveSelf()) << "the first frame applies the state";

  const Vector2 inside{500, 950};
  const Vector2 outside{500, 800};
  Tap(*disabler, inside, inside);
  EXPECT_TRUE(item->IsActiveSelf());
  Tap(*disabler, inside, outside);
  Tap(*disabler, outside, inside);
  Tap(*disabler, inside, inside, 2);
  EXPECT_TRUE(item->IsActiveSelf()) << "no toggle";
  Tap(*disabler, inside, inside);
  EXPECT_FALSE(item->IsActiveSelf());
}

TEST(CornerClickDisablerTest, TheZoneEdgesAreOutside) {
  struct Case {
    Vector2 position;
    bool inside;
  };
  const std::vector<Case> cases = {{{401, 901}, true},  {{599, 999}, true},  {{400, 950}, false},
                                   {{600, 950}, false}, {{500, 900}, false}, {{100, 950}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CornerClickDisabler::IsInTheZone(c.position, SIZE, SIZE), c.inside)
        << c.position.x << ", " << c.position.y;
  }
}

}  // namespace
}  // namespace game
