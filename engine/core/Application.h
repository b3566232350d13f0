#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Facts about the running program.
class Application {
 public:
  static constexpr const char* PRODUCT_NAME = "Vantu Sphere";

  // The version players see; stored data compares against it.
  static std::string Version();
  // True while an engine is running and has not quit.
  static bool IsPlaying();
  // A developer session (`vantu --editor`): the desktop's stand-in for running inside a
  // development editor, off by default. Editor-only conveniences read this one switch.
  static bool IsEditor();
  static void SetEditor(bool value);
  // Set by the level tools: authoring items build their previews only in this mode.
  static bool IsAuthoringMode();
  static void SetAuthoringMode(bool value);
  // A development build (configured with VANTU_DEVELOPMENT_BUILD): tuned content takes effect as
  // it is edited. Tests switch it to check both kinds of build.
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool value);
  // No window: headless runs for tests and CI.
  static bool IsHeadless();
  static void SetHeadless(bool value);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static std::filesystem::path PersistentDataPath();
  // Asks the running engine to quit at the end of the frame.
  static void Quit();
};

}  // namespace engine
