/*
 * Turns the argument strings into an AppOptions value, or into no value plus a message in the
 * caller's error string. One pass from left to right fills the struct, and the first bad argument
 * ends it. Rules that tie two options together wait until the loop is over, because options may
 * come in any order. A repeated option that takes a value keeps the last one given. Nothing is
 * printed or applied here: RunGame acts on the finished struct.
 */
#include "app/AppOptions.h"

#include "engine/base/Text.h"

namespace vantu {

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
  AppOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    // This reference is bound before value() moves i, so arg still names the option afterwards and
    // can be used in error messages.
    const std::string& arg = args[i];
    // Fetches the argument after the option and moves i onto it, so the loop's own ++i then steps
    // past it. Whatever comes next is taken, even if it looks like an option: "--frames --bot"
    // hands "--bot" to the number check. With nothing left it sets error, and the caller only has
    // to return.
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      auto text = value("--frames");
      if (!text) return std::nullopt;
      auto frames = engine::Text::ParseInt64(*text);
      // Zero is accepted and makes RunGame's loop run no frames. Negative numbers are refused
      // because RunGame uses -1 to mean no limit.
      if (!frames || *frames < 0) {
        error = "--frames takes a whole number of frames, not '" + *text + "'";
        return std::nullopt;
      }
      options.frames = *frames;
    } else if (arg == "--data-dir") {
      auto text = value("--data-dir");
      if (!text) return std::nullopt;
      // RunGame takes an empty dataDir to mean the option was not given, so an empty value would
      // be silently ignored if it got through.
      if (text->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = *text;
    } else if (arg == "--seed") {
      auto text = value("--seed");
      if (!text) return std::nullopt;
      auto seed = engine::Text::ParseInt64(*text);
      // The number is parsed in 64 bits so that the range can be checked before narrowing.
      // 4294967295 passes, while 4294967296 would wrap to 0 in the cast below.
      if (!seed || *seed < 0 || *seed > UINT32_MAX) {
        error = "--seed takes a number from 0 to 4294967295, not '" + *text + "'";
        return std::nullopt;
      }
      options.seed = static_cast<uint32_t>(*seed);
    } else if (arg == "--screenshot") {
      auto text = value("--screenshot");
      if (!text) return std::nullopt;
      if (text->empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      options.screenshot = *text;
    } else if (arg == "--draw") {
      auto text = value("--draw");
      if (!text) return std::nullopt;
      // The words must match exactly, including case. Without this option draw stays unset, which
      // RunGame treats as Read in a headless run.
      if (*text == "all") {
        options.draw = engine::DrawMode::All;
      } else if (*text == "read") {
        options.draw = engine::DrawMode::Read;
      } else if (*text == "none") {
        options.draw = engine::DrawMode::None;
      } else {
        error = "--draw takes all, read or none, not '" + *text + "'";
        return std::nullopt;
      }
    } else if (arg == "--link") {
      auto text = value("--link");
      if (!text) return std::nullopt;
      // An empty link is kept, unlike the empty file names refused elsewhere. The optional is then
      // set, and RunGame installs a link service for it instead of leaving the default in place.
      options.link = *text;
    } else if (arg == "--input-script" || arg == "--record-input") {
      // Both options differ only in the field they fill, so the message and the target are picked
      // from arg.
      auto text = value(arg.c_str());
      if (!text) return std::nullopt;
      if (text->empty()) {
        error = arg + " needs a file name";
        return std::nullopt;
      }
      (arg == "--input-script" ? options.inputScript : options.recordInput) = *text;
    } else if (arg == "--report" || arg == "--start") {
      auto text = value(arg.c_str());
      if (!text) return std::nullopt;
      if (text->empty()) {
        error = arg + (arg == "--report" ? " needs a file name" : " needs a target");
        return std::nullopt;
      }
      (arg == "--report" ? options.report : options.start) = *text;
    } else if (arg == "--size") {
      auto text = value("--size");
      if (!text) return std::nullopt;
      // For "1080x1920" the x is at index 4, so the width is read from "1080" and the height from
      // "1920". Without an x both stay unset and fail the check below.
      const size_t x = text->find('x');
      std::optional<int32_t> w, h;
      if (x != std::string::npos) {
        w = engine::Text::ParseInt(std::string_view(*text).substr(0, x));
        h = engine::Text::ParseInt(std::string_view(*text).substr(x + 1));
      }
      // The tests for missing numbers come first, so w and h are read only when they hold a value.
      // Either both fields are set or neither is, which is what RunGame tests for.
      if (!w || !h || *w < 1 || *h < 1 || *w > MAX_SIZE || *h > MAX_SIZE) {
        error = "--size takes WIDTHxHEIGHT in pixels, 1 to " + std::to_string(MAX_SIZE) +
                " each (such as 1080x1920), not '" + *text + "'";
        return std::nullopt;
      }
      options.width = *w;
      options.height = *h;
    } else if (arg == "--keyboard") {
      options.keyboard = true;
    } else if (arg == "--editor") {
      options.editor = true;
    } else if (arg == "--bot") {
      options.bot = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad argument later on the line still gives an error
      // instead of the help text.
      options.showHelp = true;
    } else if (arg == "--version") {
      options.showVersion = true;
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop so that "--draw none --headless" is as good as the reverse order.
  // "--draw all" passes without --headless, since a window does that anyway.
  if (options.draw && *options.draw != engine::DrawMode::All && !options.headless) {
    error = "--draw read and --draw none need --headless: a window draws every frame";
    return std::nullopt;
  }
  if (options.bot && !options.inputScript.empty()) {
    error = "--bot and --input-script both play the ball: choose one";
    return std::nullopt;
  }
  // An unset draw does not compare equal to None, so --screenshot on its own passes.
  if (options.draw == engine::DrawMode::None && !options.screenshot.empty()) {
    error = "--screenshot needs a drawn frame, which --draw none never makes";
    return std::nullopt;
  }
  return options;
}

// The frame counts 720 and 120 and the size 1280x720 are typed into this text. They do not follow
// HEADLESS_DEMO_FRAMES or SCREENSHOT_FRAMES, so a change to those constants has to be repeated
// here.
std::string AppOptions::Usage() {
  return "Usage: vantu [options]\n"
         "  --headless        run without a window on a fixed 1/60 s clock\n"
         "  --frames N        quit after N frames (a headless run defaults to 720)\n"
         "  --screenshot FILE save the last frame as a PNG (after 120 frames unless --frames)\n"
         "  --draw MODE       frames a headless run draws: all, read (only those saved, the\n"
         "                    default) or none\n"
         "  --data-dir DIR    keep saved data in DIR (also VANTU_DATA_DIR)\n"
         "  --link TEXT       start as if opened from this link (also VANTU_LAUNCH_LINK)\n"
         "  --input-script F  replay the input events of the JSON file F\n"
         "  --record-input F  record this run's input events into the JSON file F\n"
         "  --seed N          seed the game's random generator\n"
         "  --keyboard        steer the ball with the arrow keys as well\n"
         "  --editor          a developer session: the developer menu is always drawn\n"
         "  --bot             the bot plays the level (--start level:... or sections:...) with a\n"
         "                    finger's drags and the program quits when it finishes or gives up\n"
         "  --size WxH        the window's size in pixels (not remembered), or the headless\n"
         "                    screen's (1280x720 by default)\n"
         "  --start K[:ARG]   start with the start target K (the targets are listed below)\n"
         "  --report FILE     write the run report (JSON) to FILE at exit\n"
         "  --version         print the version and exit\n"
         "  --help            print this text and exit\n";
}

}  // namespace vantu
