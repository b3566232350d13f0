/*
 * Keeps a table of screen fillers by name and runs one on request, remembering what it showed so
 * that the run report can name the screen. Register and RegisterSet fill the table, Check vets a
 * name before an interface exists, and Show runs the filler against the live registry. A plain
 * name stands for the field "screen" plus that name, while a set's name stands for itself; Check,
 * Show and CurrentScreen each treat the two differently. All of them share one State, which Clear
 * empties.
 */
#include "src/ui/UIScreenPreviews.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/ui/UI.h"
#include "src/ui/UIWindow.h"
#include "src/ui/UIWindowManager.h"

namespace game {
namespace {

constexpr std::string_view FIELD_PREFIX = "screen";

struct State {
  // The transparent std::less<> lets find and contains take a string_view without building a
  // string first.
  std::map<std::string, UIScreenPreviews::Filler, std::less<>> fillers;
  std::map<std::string, UIScreenPreviews::Shown, std::less<>> sets;
  // A plain preview is kept here by its field, such as screenHome, and a set by its bare name.
  std::string shown;
};
State& S() { return Single<State>::State(); }

std::string FieldOf(std::string_view name) { return std::string(FIELD_PREFIX) + std::string(name); }

std::string NameOf(const UI* registry, const UIWindow* window) {
  std::string field = registry ? registry->FieldNameOf(window->GetGameObject()) : "";
  return field.empty() ? window->GetGameObject()->GetName() : field;
}

}  // namespace

void UIScreenPreviews::Register(std::string name, Filler filler) {
  // Turns a name that was a set back into a plain preview. It must precede the next line, which
  // moves name away.
  S().sets.erase(name);
  S().fillers[std::move(name)] = std::move(filler);
}

void UIScreenPreviews::RegisterSet(std::string name, Filler filler, Shown shown) {
  S().sets[name] = std::move(shown);
  S().fillers[std::move(name)] = std::move(filler);
}

std::vector<std::string> UIScreenPreviews::Names() {
  std::vector<std::string> names;
  for (const auto& [name, filler] : S().fillers) names.push_back(name);
  return names;
}

std::string UIScreenPreviews::Check(std::string_view name) {
  if (name.empty()) return "a screen name is needed, such as Home (the registry's screenHome)";
  if (!S().fillers.contains(name)) {
    std::string known;
    for (const std::string& n : Names()) known += (known.empty() ? "" : ", ") + n;
    return "no preview of " + FieldOf(name) +
           "; screens with previews: " + (known.empty() ? "none yet" : known);
  }
  if (S().sets.contains(name)) return "";
  // Asked before any registry exists: the fields are the class's.
  if (!UI::HasField(FieldOf(name))) return "the interface registry has no field " + FieldOf(name);
  return "";
}

bool UIScreenPreviews::Show(std::string_view name, SharedData& shared) {
  auto filler = S().fillers.find(name);
  if (filler == S().fillers.end()) {
    engine::Log::Error("[UIScreenPreviews] no preview of " + FieldOf(name));
    return false;
  }
  if (!shared.UI) {
    engine::Log::Error("[UIScreenPreviews] no interface registry to show " + FieldOf(name) + " on");
    return false;
  }
  // The name is recorded only after the filler has run, so the refusals above leave the previous
  // one in place.
  filler->second(*shared.UI, shared);
  S().shown = S().sets.contains(name) ? std::string(name) : FieldOf(name);
  return true;
}

const std::string& UIScreenPreviews::ShownField() { return S().shown; }

std::string UIScreenPreviews::CurrentScreen() {
  const UI* registry = UI::Instance();
  // An open window outranks the preview. Only the top one is asked: if it has no field, the search
  // goes on to the shown preview, not to the window beneath.
  if (const UIWindowManager* manager = UIWindowManager::Instance()) {
    if (const UIWindow* top = manager->Top()) {
      std::string field = registry ? registry->FieldNameOf(top->GetGameObject()) : "";
      if (!field.empty()) return field;
    }
  }
  if (registry && !S().shown.empty()) {
    if (auto set = S().sets.find(S().shown); set != S().sets.end()) {
      // Calling an empty std::function would throw, so a set registered without a Shown counts as
      // not on screen.
      return set->second && set->second(*registry) ? S().shown : std::string();
    }
    const UIItem* shown = registry->ElementOf(S().shown);
    // The hierarchy test also rules out an element whose parent object is switched off.
    if (shown && shown->isVisible && shown->GetGameObject()->IsActiveInHierarchy()) {
      return S().shown;
    }
  }
  return {};
}

std::vector<std::string> UIScreenPreviews::OpenWindows() {
  std::vector<std::string> names;
  const UIWindowManager* manager = UIWindowManager::Instance();
  if (!manager) return names;
  const UI* registry = UI::Instance();
  for (const engine::Ref<UIWindow>& window : manager->openedWindows) {
    if (window) names.push_back(NameOf(registry, window.Get()));
  }
  return names;
}

void UIScreenPreviews::RegisterStartTargetAndReport() {
  StartTargets::Register({
      .kind = "screen",
      .usage = "screen:<Name>",
      .summary = "the registry's screen<Name> filled by its preview once start-up has finished",
      .check = [](std::string_view name) { return Check(name); },
      .takeOver = [](SharedData& shared, std::string_view name) { Show(name, shared); },
  });
  RunReport::Add("uiLoaded", [] { return RunReport::Value(UI::isLoaded); });
  RunReport::Add("screen", [] {
    const std::string screen = CurrentScreen();
    return screen.empty() ? RunReport::Value(nullptr) : RunReport::Value(screen);
  });
  RunReport::Add("windows", [] { return RunReport::Value(OpenWindows()); });
}

void UIScreenPreviews::Clear() {
  S().fillers.clear();
  S().sets.clear();
  S().shown.clear();
}

}  // namespace game
