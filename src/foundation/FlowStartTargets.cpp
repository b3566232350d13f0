/*
 * Holds the named flows in a shared map and offers them to StartTargets as a single target kind.
 * Add stores a flow and registers the kind; the registered callbacks pass a name to Check and Run,
 * which look it up at the time of the call. BackToMenu is separate: Run doesn't call it, so a flow
 * has to do so when it ends.
 */
#include "src/foundation/FlowStartTargets.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "src/foundation/MainController.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/foundation/StateMachine.h"

namespace game {
namespace {

struct State {
  // The transparent comparison lets a string_view be looked up without building a string; the
  // map's order makes the names alphabetical.
  std::map<std::string, FlowStartTargets::Start, std::less<>> flows;
};
State& S() { return Single<State>::State(); }

std::string KnownText() {
  std::string known;
  for (const auto& [name, flow] : S().flows) known += (known.empty() ? "" : ", ") + name;
  return known.empty() ? "none yet" : known;
}

std::string Summary() {
  return "that finish or reward flow at once, as a finish would run it, then back to the menu "
         "(flows: " +
         KnownText() + ")";
}

// The summary is text fixed at this moment, so a flow must be in the map before this runs.
void RegisterKind() {
  StartTargets::Register({
      .kind = std::string(FlowStartTargets::KIND),
      .usage = "flow:<Name>",
      .summary = Summary(),
      .check = [](std::string_view name) { return FlowStartTargets::Check(name); },
      .takeOver = [](SharedData& shared,
                     std::string_view name) { FlowStartTargets::Run(name, shared); },
  });
}

}  // namespace

void FlowStartTargets::Add(std::string name, Start start) {
  S().flows[std::move(name)] = std::move(start);
  // Registered again so the listed summary names every flow.
  RegisterKind();
}

std::vector<std::string> FlowStartTargets::Names() {
  std::vector<std::string> names;
  for (const auto& [name, flow] : S().flows) names.push_back(name);
  return names;
}

std::string FlowStartTargets::Check(std::string_view name) {
  if (name.empty()) return "a flow name is needed; flows: " + KnownText();
  if (!S().flows.contains(name)) return "no flow " + std::string(name) + "; flows: " + KnownText();
  return "";
}

bool FlowStartTargets::Run(std::string_view name, SharedData& shared) {
  auto flow = S().flows.find(name);
  // An entry holding an empty function is refused like an unknown name, since calling it would
  // throw.
  if (flow == S().flows.end() || !flow->second) {
    engine::Log::Error("[FlowStartTargets] no flow " + std::string(name));
    return false;
  }
  engine::Log::Info("[FlowStartTargets] running the flow " + std::string(name));
  flow->second(shared);
  return true;
}

void FlowStartTargets::BackToMenu() {
  const MainController* controller = MainController::Running();
  StateMachine* machine = controller ? controller->GetStateMachine() : nullptr;
  IState* menu = machine ? machine->FindStateNamed("StateMenu") : nullptr;
  if (!menu) {
    engine::Log::Warning("[FlowStartTargets] no menu state to go back to");
    return;
  }
  // Taking typeid of the object rather than the pointer passes on the found state's own class, so
  // this code needs no header for it.
  machine->ChangeState(typeid(*menu), true);
}

void FlowStartTargets::Clear() { S().flows.clear(); }

}  // namespace game
