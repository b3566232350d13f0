// The start target "flow:<Name>": one kind whatever library adds the names, the refusals naming
// the flows there are, and the chosen flow run once at the take-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "src/foundation/FlowStartTargets.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"

namespace game {
namespace {

// Both registries are static, so they are emptied on the way in and on the way out. A flow left
// behind would already have registered the kind, and the first check of the test below would fail.
class FlowStartTargetsTest : public ::testing::Test {
 protected:
  FlowStartTargetsTest() {
    StartTargets::Clear();
    FlowStartTargets::Clear();
  }
  ~FlowStartTargetsTest() override {
    StartTargets::Clear();
    FlowStartTargets::Clear();
  }
};

TEST_F(FlowStartTargetsTest, EachFlowAddsItsNameToTheOneKind) {
  std::string error;
  // The kind does not exist until a flow is added, so even a well-formed target is refused here,
  // with the kind blamed and not the name.
  EXPECT_FALSE(StartTargets::Parse("flow:KeyChests", error));
  EXPECT_NE(error.find("unknown start kind 'flow'"), std::string::npos) << error;

  std::vector<std::string> journal;
  FlowStartTargets::Add("KeyChests", [&journal](SharedData&) { journal.push_back("chests"); });
  FlowStartTargets::Add("GiftProgress", [&journal](SharedData&) { journal.push_back("gift"); });
  EXPECT_EQ(StartTargets::Kinds(), (std::vector<std::string>{"flow"}));
  // Names come back sorted, not in the order they were added: KeyChests went in first.
  EXPECT_EQ(FlowStartTargets::Names(), (std::vector<std::string>{"GiftProgress", "KeyChests"}));
  EXPECT_NE(StartTargets::KnownTargetsText().find("flow:<Name>"), std::string::npos);
  EXPECT_NE(StartTargets::KnownTargetsText().find("flows: GiftProgress, KeyChests"),
            std::string::npos)
      << StartTargets::KnownTargetsText();

  struct Case {
    const char* text;
    const char* error;  // empty: accepted
  };
  for (const Case& c : {Case{"flow:KeyChests", ""}, Case{"flow:GiftProgress", ""},
                        Case{"flow", "a flow name is needed; flows: GiftProgress, KeyChests"},
                        Case{"flow:", "a flow name is needed"},
                        Case{"flow:keychests", "no flow keychests; flows: GiftProgress, KeyChests"},
                        Case{"flow:Pachinko", "no flow Pachinko"}}) {
    // Cleared for each case, so a refusal cannot pass on the text left by the one before.
    error.clear();
    const auto request = StartTargets::Parse(c.text, error);
    // An accepted case has an empty expected error, which find matches in any text, so this check
    // is the one that decides it.
    EXPECT_EQ(request.has_value(), std::string(c.error).empty()) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
  }

  engine::Engine engine;
  SharedData shared;
  StartTargets::Choose({"flow", "GiftProgress"});
  // The choice is used up by the first take-over: the second finds nothing to run, and the journal
  // holds a single "gift".
  StartTargets::TakeOver(shared);
  StartTargets::TakeOver(shared);
  EXPECT_EQ(journal, (std::vector<std::string>{"gift"}));

  // A name added again replaces its flow.
  FlowStartTargets::Add("GiftProgress", [&journal](SharedData&) { journal.push_back("gift 2"); });
  EXPECT_TRUE(FlowStartTargets::Run("GiftProgress", shared));
  EXPECT_EQ(journal.back(), "gift 2");

  // The capture has to exist before the calls whose log lines are looked up in it.
  engine::LogCapture log;
  EXPECT_FALSE(FlowStartTargets::Run("Nope", shared));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no flow Nope"));
  FlowStartTargets::BackToMenu();  // no controller running: nothing to go back to
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no menu state to go back to"));
}

}  // namespace
}  // namespace game
