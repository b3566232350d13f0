/*
 * Starts a level run with the ball placed just before a named tutorial's zone, and reports on the
 * tutorial in play. Begin checks the name and creates the strip object, whose Update waits for the
 * run and then moves the ball once. Track keeps the list of enabled tutorials that both Update and
 * the report search. That list and the current strip live in one shared State, so the static
 * methods work without a strip.
 */
#include "src/ui/tutorials/TutorialStrip.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/ball/Gameplay.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/level/LevelRun.h"
#include "src/ui/tutorials/TutorialBase.h"

namespace game {
namespace {

const std::string TAG = "[TutorialStrip] ";

struct State {
  std::vector<engine::Ref<engine::Component>> tracked;
  engine::Ref<TutorialStrip> strip;
};
State& S() { return Single<State>::State(); }

// A null component gives null, so emptied references can be passed straight in.
TutorialBase* AsTutorial(engine::Component* component) {
  return dynamic_cast<TutorialBase*>(component);
}

}  // namespace

const std::vector<std::string>& TutorialStrip::Names() {
  static const std::vector<std::string> names{
      "SwipeStart", "LeftRight", "SwipeUp", "SwipeMore", "SwipeDown", "SwipeTurn", "SwipeTurnBack"};
  return names;
}

// Returns an empty string for a known name, otherwise the error text with the full list. Matching
// is exact and without the prefix: "LeftRight" passes, "TutorialLeftRight" does not.
std::string TutorialStrip::Check(std::string_view name) {
  const std::vector<std::string>& names = Names();
  if (std::find(names.begin(), names.end(), name) != names.end()) return "";
  std::string known;
  for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
  return (name.empty() ? std::string("a tutorial name is needed")
                       : "no tutorial \"" + std::string(name) + "\"") +
         "; tutorials: " + known;
}

TutorialStrip* TutorialStrip::Begin(SharedData& shared, std::string_view name) {
  if (!Check(name).empty()) {
    engine::Log::Error(TAG + Check(name));
    return nullptr;
  }
  if (!LevelRun::Begin(shared, LEVEL_TEMPLATE)) return nullptr;
  engine::GameObject* object = engine::GameObject::Create("TutorialStrip");
  auto* strip = object->AddComponent<TutorialStrip>();
  // Has to equal what TutorialName() returns, so "LeftRight" becomes "TutorialLeftRight".
  strip->tutorialName = "Tutorial" + std::string(name);
  S().strip = strip;
  return strip;
}

void TutorialStrip::Track(TutorialBase* tutorial, bool enabled) {
  std::vector<engine::Ref<engine::Component>>& tracked = S().tracked;
  // Drops dead references and the tutorial itself before any adding, so enabling twice leaves one
  // entry and disabling is just the removal. A tutorial enabled again moves to the end of the
  // list.
  std::erase_if(tracked, [tutorial](const engine::Ref<engine::Component>& held) {
    return !held || held.Get() == tutorial;
  });
  if (enabled) tracked.emplace_back(tutorial);
}

std::vector<TutorialBase*> TutorialStrip::Tracked() {
  std::vector<TutorialBase*> found;
  for (const engine::Ref<engine::Component>& held : S().tracked) {
    if (TutorialBase* tutorial = AsTutorial(held.Get())) found.push_back(tutorial);
  }
  return found;
}

RunReport::Value TutorialStrip::Report(const TutorialBase* tutorial) {
  if (!tutorial) return nullptr;
  const std::string label = tutorial->ShownLabel();
  return {{"name", std::string(tutorial->TutorialName())},
          {"active", tutorial->tutorialActive},
          {"label", label.empty() ? RunReport::Value(nullptr) : RunReport::Value(label)},
          {"gestures", tutorial->gesturesCount}};
}

// The strip's chosen tutorial wins even while it isn't showing, so its gestures and state stay in
// the report after it finishes. Otherwise the first active tracked one is taken, or null.
TutorialBase* TutorialStrip::Reported() {
  if (const TutorialStrip* strip = S().strip.Get()) {
    if (TutorialBase* chosen = AsTutorial(strip->tutorial.Get())) return chosen;
  }
  for (TutorialBase* tutorial : Tracked()) {
    if (tutorial->tutorialActive) return tutorial;
  }
  return nullptr;
}

void TutorialStrip::Update() {
  if (placed) return;
  const LevelRun* run = LevelRun::Current();
  Gameplay* hub = run ? run->gameplay.Get() : nullptr;
  if (!run || !run->running || !hub) return;
  // Set before the search, so a missing tutorial is logged once instead of every frame.
  placed = true;
  for (TutorialBase* candidate : Tracked()) {
    if (candidate->TutorialName() == tutorialName && candidate->tutorialZoneTrigger) {
      tutorial = candidate;
      break;
    }
  }
  TutorialBase* chosen = AsTutorial(tutorial.Get());
  if (!chosen) {
    engine::Log::Error(TAG + LEVEL_TEMPLATE.data() + " has no " + tutorialName +
                       " with a zone; the ball stays on the strip's start");
    return;
  }
  const engine::Transform* zone = chosen->tutorialZoneTrigger->GetTransform();
  const engine::Transform* own = chosen->GetTransform();
  OrientedPoint pose(*own);
  // Steps back from the zone's centre against the tutorial's forward, not the zone's: facing +z
  // with the zone at z = 40, the ball lands at 40 - BALL_BEFORE_ZONE_CENTRE, turned the tutorial's
  // way.
  pose.position = zone->GetPosition() - own->Forward() * BALL_BEFORE_ZONE_CENTRE;
  // The zone's centre need not be at ball height, so the level's start point gives y when there is
  // a level.
  pose.position.y = run->level ? run->level->GetStartSpawnPoint(engine::Space::World).position.y
                               : pose.position.y;
  // The spawn point must be set before Respawn for the ball to come back at the new place.
  hub->SetSpawnPoint(pose);
  hub->Respawn(0);
  engine::Log::Info(TAG + "frame " + std::to_string(engine::Time::FrameCount()) +
                    ": the ball is at the mouth of " + tutorialName + "'s zone");
}

void TutorialStrip::OnDestroy() {
  // A later Begin may have put its own strip here already; that one must stay registered.
  if (S().strip.Get() == this) S().strip = nullptr;
}

// The summary lists the names by hand, so a change to Names() needs the same change there.
void TutorialStrip::RegisterStartTargetAndReport() {
  StartTargets::Register({
      .kind = "tutorial",
      .usage = "tutorial:<Name>",
      .summary = "the tutorial strip with the ball at the mouth of that tutorial's zone "
                 "(SwipeStart, LeftRight, SwipeUp, SwipeMore, SwipeDown, SwipeTurn, "
                 "SwipeTurnBack)",
      .check = [](std::string_view name) { return Check(name); },
      .takeOver = [](SharedData& shared, std::string_view name) { Begin(shared, name); },
      .ownCourse = true,
  });
  // The tutorial is looked up when the report asks for it, not at registration.
  RunReport::Add("tutorial", [] { return Report(Reported()); });
}

}  // namespace game
