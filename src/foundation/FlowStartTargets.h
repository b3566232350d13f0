#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SharedData;

// The start target "flow:<Name>": one reward or finish flow run at once, as a finish would run
// it, once start-up has finished. The kind is one target; each flow adds its name where its
// library registers its other parts:
//
//   FlowStartTargets::Add("KeyChests", [](SharedData& shared) { ... });
class FlowStartTargets {
 public:
  static constexpr std::string_view KIND = "flow";

  using Start = std::function<void(SharedData& shared)>;

  FlowStartTargets() = delete;

  // A name added again replaces the earlier flow. Registers the kind with the start targets when
  // it is missing there (the first flow to be added makes it).
  static void Add(std::string name, Start start);
  // In alphabetical order.
  static std::vector<std::string> Names();
  // The refusal of a name, or empty when a flow has it.
  static std::string Check(std::string_view name);
  // Runs the named flow; false (logged) when there is none.
  static bool Run(std::string_view name, SharedData& shared);

  // Where a started flow ends: the menu state entered afresh, so the home window shows again.
  // Logged and nothing else without a running controller or a menu state.
  static void BackToMenu();

  // Forgets every flow (tests); the start target stays registered while StartTargets has it.
  static void Clear();
};

}  // namespace game
