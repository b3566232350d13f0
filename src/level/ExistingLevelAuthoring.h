#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace game {

class Level;

// What the catalogue's LoadExistingLevel asks of the level authoring (the bake sets the
// hook from its own registration; authoring ranks above the level). The hook looks for the
// authoring root of the level open in the scene: with none it answers none; otherwise it prepares
// the level for play, removes the root component (its object stays) and answers the level with
// the root's setup switches and what the bake reported.
struct ExistingLevelAuthoring {
  struct Prepared {
    Level* level = nullptr;
    // The root's isActiveSetup1 ... isActiveSetup5.
    std::array<bool, 5> isActiveSetup{};
    // The bake's warning and error lines, one per line; empty when it went clean.
    std::string bakeProblems;
  };

  std::function<std::optional<Prepared>()> prepareAuthoredLevel;

  static ExistingLevelAuthoring& Hooks();
};

}  // namespace game
