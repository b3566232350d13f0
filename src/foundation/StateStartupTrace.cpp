/*
 * Logs the frame number on entry, on exit and at the first update after an entry, each time after
 * the BaseState call.
 */
#include "src/foundation/StateStartupTrace.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

std::string FrameText() { return "frame " + std::to_string(engine::Time::FrameCount()); }

}  // namespace

void StateStartupTrace::Enter() {
  BaseState::Enter();
  // Cleared on every entry, so a state entered a second time logs its first update again.
  updated = false;
  engine::Log::Info("[StateStartupTrace] " + FrameText() + ": Enter");
}

void StateStartupTrace::Exit() {
  BaseState::Exit();
  engine::Log::Info("[StateStartupTrace] " + FrameText() + ": Exit");
}

void StateStartupTrace::Update() {
  BaseState::Update();
  if (updated) return;
  updated = true;
  engine::Log::Info("[StateStartupTrace] " + FrameText() + ": first Update");
}

}  // namespace game
