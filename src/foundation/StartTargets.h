#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class SharedData;

// What a run starts with, chosen on the command line as "<kind>[:<argument>]" (`--start`). Each
// kind is registered by the subsystem that owns what it starts, where that subsystem registers
// its other parts:
//
//   StartTargets::Register({.kind = "camera", .usage = "camera:<mode>",
//                           .summary = "the game camera in that mode",
//                           .check = [](std::string_view mode) { ... "" or the refusal ... },
//                           .takeOver = [](SharedData& shared, std::string_view mode) { ... }});
//
// The chosen target may build the start scene's content, and takes over once the start-up
// sequence has finished (after the change to the menu state); a target that must act earlier
// reads Chosen() where it acts.
class StartTargets {
 public:
  struct Target {
    std::string kind = {};
    // As listed for the player: "demo", "camera:<mode>".
    std::string usage = {};
    std::string summary = {};
    // The refusal of an argument, or empty when it is accepted (an empty argument is "none
    // given"). Unset: the kind takes no argument.
    std::function<std::string(std::string_view argument)> check = {};
    // Builds the start scene's content for this target.
    std::function<void(engine::Scene& scene, std::string_view argument)> buildScene = {};
    // Runs once the start-up sequence has finished.
    std::function<void(SharedData& shared, std::string_view argument)> takeOver = {};
    // It plays a course of its own: start-up loads no campaign window beside it.
    bool ownCourse = false;
  };

  struct Request {
    std::string kind;
    std::string argument;
  };

  StartTargets() = delete;

  // A kind registered again replaces the earlier target in its place.
  static void Register(Target target);
  static const Target* Find(std::string_view kind);
  static std::vector<std::string> Kinds();
  // One line per target, "  <usage>  <summary>", under a heading naming the option.
  static std::string KnownTargetsText();

  // "<kind>[:<argument>]" as a request a registered target accepts; none with the error set to
  // what is wrong (an unknown kind or an argument its target refuses).
  static std::optional<Request> Parse(std::string_view text, std::string& error);

  // The target of this run; a later choice replaces it and may take over again.
  static void Choose(Request request);
  static const std::optional<Request>& Chosen();
  // The chosen target plays a course of its own.
  static bool ChosenPlaysOwnCourse();
  // The chosen target's content, when it has any.
  static void BuildScene(engine::Scene& scene);
  // Once per choice: logs the take-over and runs the chosen target's part.
  static void TakeOver(SharedData& shared);
  static bool HasTakenOver();

  // Forgets every target and the choice (tests).
  static void Clear();
};

}  // namespace game
