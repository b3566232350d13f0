/*
 * Keeps the registered targets and the run's one choice in a single shared state. Parse checks a
 * text against the registered targets, so they must be registered before it runs; Choose then
 * stores a request, without checking it again. BuildScene and TakeOver look the chosen kind up at
 * the time of the call and run its callback, doing nothing for a callback that is unset.
 */
#include "src/foundation/StartTargets.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

struct State {
  std::vector<StartTargets::Target> targets;
  std::optional<StartTargets::Request> chosen;
  bool tookOver = false;
};

// Built on first call, so a registration made during static initialisation finds it ready whatever
// the order of the files.
State& Current() {
  static State state;
  return state;
}

}  // namespace

void StartTargets::Register(Target target) {
  for (Target& existing : Current().targets) {
    if (existing.kind == target.kind) {
      existing = std::move(target);
      return;
    }
  }
  Current().targets.push_back(std::move(target));
}

const StartTargets::Target* StartTargets::Find(std::string_view kind) {
  for (const Target& target : Current().targets) {
    // Points into the vector: registering a further kind can move the elements and Clear drops
    // them, so look the target up again rather than keep the pointer.
    if (target.kind == kind) return &target;
  }
  return nullptr;
}

std::vector<std::string> StartTargets::Kinds() {
  std::vector<std::string> kinds;
  for (const Target& target : Current().targets) kinds.push_back(target.kind);
  return kinds;
}

std::string StartTargets::KnownTargetsText() {
  std::string text = "Start targets (--start <kind>[:<argument>]):\n";
  if (Current().targets.empty()) return text + "  (none)\n";
  size_t width = 0;
  for (const Target& target : Current().targets) width = std::max(width, target.usage.size());
  for (const Target& target : Current().targets) {
    // Pads to the widest usage plus two: beside "camera:<mode>" (13 characters), "demo" (4) gets
    // 11 spaces, so the summaries line up.
    text += "  " + target.usage + std::string(width - target.usage.size() + 2, ' ') +
            target.summary + "\n";
  }
  return text;
}

std::optional<StartTargets::Request> StartTargets::Parse(std::string_view text,
                                                         std::string& error) {
  const size_t colon = text.find(':');
  Request request;
  // With no colon, find gives npos and substr takes the whole text. Only the first colon splits:
  // "a:b:c" is kind "a" with argument "b:c".
  request.kind = std::string(text.substr(0, colon));
  if (colon != std::string_view::npos) request.argument = std::string(text.substr(colon + 1));
  const Target* target = Find(request.kind);
  if (!target) {
    error = "unknown start kind '" + request.kind + "'";
    return std::nullopt;
  }
  // A check also sees the empty argument, so a kind can insist on one. "demo" and "demo:" both
  // arrive here with an empty argument.
  if (target->check) {
    const std::string refusal = target->check(request.argument);
    if (!refusal.empty()) {
      error = "start kind '" + request.kind + "' refuses '" + request.argument + "': " + refusal;
      return std::nullopt;
    }
  } else if (!request.argument.empty()) {
    error = "start kind '" + request.kind + "' takes no argument, not '" + request.argument + "'";
    return std::nullopt;
  }
  return request;
}

void StartTargets::Choose(Request request) {
  Current().chosen = std::move(request);
  Current().tookOver = false;
}

const std::optional<StartTargets::Request>& StartTargets::Chosen() { return Current().chosen; }

bool StartTargets::ChosenPlaysOwnCourse() {
  const std::optional<Request>& chosen = Current().chosen;
  const Target* target = chosen ? Find(chosen->kind) : nullptr;
  return target && target->ownCourse;
}

void StartTargets::BuildScene(engine::Scene& scene) {
  const std::optional<Request>& chosen = Current().chosen;
  if (!chosen) return;
  const Target* target = Find(chosen->kind);
  if (target && target->buildScene) target->buildScene(scene, chosen->argument);
}

void StartTargets::TakeOver(SharedData& shared) {
  State& state = Current();
  if (!state.chosen || state.tookOver) return;
  // Set before the callback runs, so a TakeOver called from within it returns at once.
  state.tookOver = true;
  // A copy, because a callback that calls Choose overwrites the stored request while its own
  // argument still views the text.
  const Request request = *state.chosen;
  engine::Log::Info("[StartTargets] frame " + std::to_string(engine::Time::FrameCount()) +
                    ": start-up finished; " + request.kind +
                    (request.argument.empty() ? "" : ":" + request.argument) + " takes over");
  const Target* target = Find(request.kind);
  if (target && target->takeOver) target->takeOver(shared, request.argument);
}

bool StartTargets::HasTakenOver() { return Current().tookOver; }

void StartTargets::Clear() { Current() = State{}; }

}  // namespace game
