#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawMode.h"

namespace vantu {

// What the game program was asked to do on its command line.
struct AppOptions {
  bool headless = false;
  // Frames to run before quitting; unset runs until quit (a headless run defaults to a short demo).
  std::optional<int64_t> frames;
  std::string dataDir;
  std::optional<uint32_t> seed;
  // Save the last frame of the run as a PNG here.
  std::string screenshot;
  // Which frames a headless run draws; unset draws only those read. A window draws every frame.
  std::optional<engine::DrawMode> draw;
  // The link the game was opened from (the environment's VANTU_LAUNCH_LINK otherwise).
  std::optional<std::string> link;
  // Replay these recorded input events / record this run's input events (JSON files).
  std::string inputScript;
  std::string recordInput;
  // Arrow keys steer the ball too.
  bool keyboard = false;
  // A developer session: the developer menu is always drawn, without its gesture.
  bool editor = false;
  // The bot plays the level run of the start target and the program quits when it is done.
  bool bot = false;
  // Write the run report (one JSON object) here at exit.
  std::string report;
  // What the run starts with: "<kind>[:<argument>]" of a registered start target.
  std::string start;
  // The window's size (not kept for later runs) or the headless screen's; unset keeps the
  // remembered window size, or 1280x720 headless.
  std::optional<int> width;
  std::optional<int> height;
  bool showHelp = false;
  bool showVersion = false;

  static constexpr int64_t HEADLESS_DEMO_FRAMES = 720;
  static constexpr int64_t SCREENSHOT_FRAMES = 120;
  // Beyond any display, small enough that a frame's pixels fit in memory.
  static constexpr int MAX_SIZE = 8192;

  // Parses argv[1..]; returns none and sets error for unknown options or bad values.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

}  // namespace vantu
