/*
 * Keeps the registered scenes and the name of the open one in a single shared Registry. Register
 * fills it, Build looks an entry up through Find and runs its builder, and Clear resets both parts
 * together.
 */
#include "src/foundation/DeveloperScenes.h"

#include <algorithm>
#include <utility>

#include "src/foundation/Single.h"

namespace game {
namespace {

struct Registry {
  std::vector<DeveloperScenes::Entry> entries;
  std::optional<std::string> open;
};

Registry& S() { return Single<Registry>::State(); }

}  // namespace

void DeveloperScenes::Register(Entry entry) {
  auto& entries = S().entries;
  auto found = std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.name == entry.name; });
  if (found != entries.end()) {
    *found = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

// The pointer leads into the entries vector, so don't hold it across a Register or Clear: a
// push_back may move the entries.
const DeveloperScenes::Entry* DeveloperScenes::Find(std::string_view name) {
  for (const Entry& entry : S().entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::vector<std::string> DeveloperScenes::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : S().entries) names.push_back(entry.name);
  return names;
}

bool DeveloperScenes::Build(std::string_view name, engine::Scene& scene,
                            std::string_view argument) {
  const Entry* entry = Find(name);
  if (!entry) return false;
  // Set before the builder runs, so Open already names this scene inside it. An entry without a
  // builder still counts as opened.
  S().open = entry->name;
  if (entry->build) entry->build(scene, argument);
  return true;
}

const std::optional<std::string>& DeveloperScenes::Open() { return S().open; }

void DeveloperScenes::Clear() { S() = Registry{}; }

}  // namespace game
