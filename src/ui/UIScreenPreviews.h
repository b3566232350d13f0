#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SharedData;
class UI;

// How the start target "screen:<Name>" shows the registry's field "screen" + Name: each screen's
// own code registers a filler that gives the screen believable content and shows it, beside its
// template components. The target refuses names without a filler or without such a field.
class UIScreenPreviews {
 public:
  using Filler = std::function<void(UI& registry, SharedData& shared)>;

  UIScreenPreviews() = delete;

  // A name registered again replaces its filler.
  static void Register(std::string name, Filler filler);
  // A preview of elements that no one field holds (the in-game HUD is a set of displays): it
  // needs no field, and while `shown` says the set is on screen the report's "screen" reads the
  // preview's own name.
  using Shown = std::function<bool(const UI& registry)>;
  static void RegisterSet(std::string name, Filler filler, Shown shown);
  static std::vector<std::string> Names();
  // The start target's check: "" when the name can be shown, else the refusal.
  static std::string Check(std::string_view name);
  // Fills and shows the screen; false (logged) when it cannot.
  static bool Show(std::string_view name, SharedData& shared);
  // The registry field of the screen the target showed (a set's name); empty before.
  static const std::string& ShownField();

  // The start target and the report keys "uiLoaded", "screen" and "windows".
  static void RegisterStartTargetAndReport();
  // The report's "screen": the top open registered window's field, else the field of the screen
  // the target showed (or the set's name) while it is visible, else empty (null in the report).
  static std::string CurrentScreen();
  // The report's "windows": the open windows, bottom to top, by registry field (or by object
  // name for a window that has no field).
  static std::vector<std::string> OpenWindows();

  // Forgets every filler and what was shown (tests).
  static void Clear();
};

}  // namespace game
