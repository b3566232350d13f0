// The two registries a run is driven by: start targets (what --start accepts, the choice, the
// scene content and the one take-over) and the run report (keys in order, replaced writers, the
// file).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// The registry is static, so it is emptied on both sides of each test. The camera target's
// callbacks capture this fixture, and the Clear in the destructor drops them before the journal
// they write to is destroyed.
class StartTargetsTest : public ::testing::Test {
 protected:
  StartTargetsTest() {
    StartTargets::Clear();
    // This target has no check, no scene part and no take-over part. Without a check it accepts no
    // argument at all.
    StartTargets::Register({.kind = "demo", .usage = "demo", .summary = "the demo course"});
    StartTargets::Register({
        .kind = "camera",
        .usage = "camera:<mode>",
        .summary = "the camera in a mode",
        .check = [](std::string_view mode) -> std::string {
          // An empty string means the mode is accepted; other text is the reason for refusal,
          // which Parse puts behind its own prefix. For "camera:orbit" the result is "start kind
          // 'camera' refuses 'orbit': no camera mode 'orbit' (menu, game)".
          if (mode == "menu" || mode == "game") return "";
          return "no camera mode '" + std::string(mode) + "' (menu, game)";
        },
        .buildScene =
            [this](engine::Scene&, std::string_view mode) {
              journal.push_back("build " + std::string(mode));
            },
        .takeOver =
            [this](SharedData&, std::string_view mode) {
              journal.push_back("take over " + std::string(mode));
            },
    });
  }
  ~StartTargetsTest() override { StartTargets::Clear(); }

  std::vector<std::string> journal;
};

TEST_F(StartTargetsTest, ParsesKindsAndArgumentsTheirTargetsAccept) {
  struct Case {
    const char* text;
    bool ok;
    const char* error;
  };
  // The error column holds a fragment to be searched for, not the whole message, so rows may stop
  // before the list of modes. Kinds are case-sensitive, and "camera" without a colon is checked
  // with an empty argument.
  const Case cases[] = {
      {"demo", true, ""},
      {"camera:menu", true, ""},
      {"camera:orbit", false, "start kind 'camera' refuses 'orbit': no camera mode 'orbit'"},
      {"camera", false, "start kind 'camera' refuses '': no camera mode ''"},
      {"demo:fast", false, "start kind 'demo' takes no argument, not 'fast'"},
      {"bogus", false, "unknown start kind 'bogus'"},
      {"", false, "unknown start kind ''"},
      {"Demo", false, "unknown start kind 'Demo'"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto request = StartTargets::Parse(c.text, error);
    EXPECT_EQ(request.has_value(), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
  std::string error;
  const auto request = StartTargets::Parse("camera:game", error);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->kind, "camera");
  EXPECT_EQ(request->argument, "game");

  EXPECT_EQ(StartTargets::Kinds(), (std::vector<std::string>{"demo", "camera"}));
  // The summaries line up behind the widest usage: "camera:<mode>" has 13 characters plus two
  // spaces, so "demo" with 4 is followed by 11 spaces.
  EXPECT_EQ(StartTargets::KnownTargetsText(),
            "Start targets (--start <kind>[:<argument>]):\n"
            "  demo           the demo course\n"
            "  camera:<mode>  the camera in a mode\n");
}

TEST_F(StartTargetsTest, TheChosenTargetBuildsItsContentAndTakesOverOnce) {
  engine::Engine engine;
  SharedData shared;
  StartTargets::TakeOver(shared);  // nothing chosen yet
  EXPECT_FALSE(StartTargets::HasTakenOver());

  StartTargets::Choose({"camera", "menu"});
  StartTargets::BuildScene(engine.GetLiveScene());
  engine::LogCapture log;
  // The second call must do nothing: the journal below holds a single "take over menu" for the two
  // calls.
  StartTargets::TakeOver(shared);
  StartTargets::TakeOver(shared);
  EXPECT_TRUE(StartTargets::HasTakenOver());
  EXPECT_EQ(journal, (std::vector<std::string>{"build menu", "take over menu"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "start-up finished; camera:menu takes over"));

  // A target with neither part still takes over, with its log line.
  StartTargets::Choose({"demo", ""});
  // Choosing again makes a new take-over possible although one has already happened. The journal
  // stays at two entries because demo has no callbacks to write to it.
  StartTargets::BuildScene(engine.GetLiveScene());
  StartTargets::TakeOver(shared);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "demo takes over"));
  EXPECT_EQ(journal.size(), 2u);

  // Registering a kind again replaces it in its place.
  StartTargets::Register({.kind = "demo", .usage = "demo", .summary = "another course"});
  EXPECT_EQ(StartTargets::Kinds(), (std::vector<std::string>{"demo", "camera"}));
  EXPECT_EQ(StartTargets::Find("demo")->summary, "another course");
}

TEST(RunReport, CollectsEveryKeyInOrderAndWritesOneObject) {
  // The report's writers are static too, so the test starts from an empty list and empties it
  // again at the end.
  RunReport::Clear();
  int frames = 3;
  // The writer is stored and not run here. It reads the variable when the report is collected, so
  // later changes count.
  RunReport::Add("frames", [&frames] { return RunReport::Value(frames); });
  RunReport::Add("state", [] { return RunReport::Value(nullptr); });
  // The same key again replaces the writer but keeps the key's first place. With frames at 4 when
  // collected, the new writer gives 40 and "frames" still comes before "state".
  RunReport::Add("frames", [&frames] { return RunReport::Value(frames * 10); });
  RunReport::Add("list", [] { return RunReport::Value::array({1, 2}); });
  EXPECT_EQ(RunReport::Keys(), (std::vector<std::string>{"frames", "state", "list"}));
  frames = 4;
  EXPECT_EQ(RunReport::Collect().dump(), R"({"frames":40,"state":null,"list":[1,2]})");

  engine::testing::TempFolder folder;
  ASSERT_TRUE(RunReport::Write(folder.Path() / "r.json"));
  std::ifstream file(folder.Path() / "r.json");
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Both sides are parsed before comparing, so the file's indentation and line breaks are free to
  // change.
  EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(R"({"frames":40,"state":null,
                                                                    "list":[1,2]})"));

  engine::LogCapture log;
  // The parent folder does not exist and is not created by Write; the call returns false and logs
  // the system's reason.
  EXPECT_FALSE(RunReport::Write(folder.Path() / "missing" / "r.json"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "cannot write the run report to " +
                                                (folder.Path() / "missing" / "r.json").string() +
                                                ": No such file or directory"));
  // /dev/full takes the open and refuses the bytes: the reason still comes through.
  EXPECT_FALSE(RunReport::Write("/dev/full"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "cannot write the run report to /dev/full: No space left on device"));

  RunReport::Remove("state");
  EXPECT_EQ(RunReport::Keys(), (std::vector<std::string>{"frames", "list"}));
  // The "frames" writer holds a reference to a local variable of this test, so it must be gone
  // before the test returns.
  RunReport::Clear();
}

}  // namespace
}  // namespace game
