#pragma once

// The menu screens as content has them: each test loads a screen's own template (layout and code
// together) onto the harness canvas, on a frozen UTC clock that a test may move.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/ui/UiComponents.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {

class MenuScreenTest : public UiHarnessTest {
 protected:
  MenuScreenTest() {
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    UiComponents::Register();
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    now = engine::DateTime::FromCalendar(2026, 6, 15, 12, 0, 0, 0, engine::DateTimeKind::Utc)
              ->Ticks();
    engine::WallClock::SetSource([this] { return now; });
  }
  ~MenuScreenTest() override {
    engine::WallClock::Reset();
    engine::Resources::ClearCache();
  }

  // A live copy of "Prefabs/UI/<name>" on the canvas, woken and one frame old.
  template <class T>
  T* Load(const std::string& name) {
    engine::GameObject* prototype = engine::Resources::LoadTemplate("Prefabs/UI/" + name);
    EXPECT_NE(prototype, nullptr) << name;
    if (!prototype) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prototype, ui.Root()->GetTransform(), false);
    copy->SetActive(true);
    ui.Frames(1);
    T* screen = copy->GetComponent<T>();
    EXPECT_NE(screen, nullptr) << name;
    return screen;
  }

  engine::DateTime Now() const { return engine::DateTime(now, engine::DateTimeKind::Utc); }
  void Advance(engine::TimeSpan span) { now += span.ticks; }

  int64_t now = 0;
};

// Whether a part is on screen as far as its own object says.
inline bool Shown(const engine::Component* part) {
  return part && part->GetGameObject()->IsActiveInHierarchy();
}

}  // namespace game::testing
