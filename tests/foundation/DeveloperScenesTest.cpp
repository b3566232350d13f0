// The developer scenes' registry: entries in registration order, a name registered again
// replaced in its place, building a known scene with its argument and remembering it as open,
// and an unknown name building nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "src/foundation/DeveloperScenes.h"

namespace game {
namespace {

class DeveloperScenesTest : public ::testing::Test {
 protected:
  void SetUp() override { DeveloperScenes::Clear(); }
  void TearDown() override { DeveloperScenes::Clear(); }
};

TEST_F(DeveloperScenesTest, RegistersBuildsAndRemembersTheOpenScene) {
  std::vector<std::string> built;
  DeveloperScenes::Register({.name = "Stats", .build = [&](engine::Scene&, std::string_view arg) {
                               built.push_back("stats:" + std::string(arg));
                             }});
  DeveloperScenes::Register({.name = "Sounds", .help = "first", .confirm = true});
  DeveloperScenes::Register({.name = "Sounds", .help = "second"});
  EXPECT_EQ(DeveloperScenes::Names(), (std::vector<std::string>{"Stats", "Sounds"}));
  ASSERT_NE(DeveloperScenes::Find("Sounds"), nullptr);
  EXPECT_EQ(DeveloperScenes::Find("Sounds")->help, "second");
  EXPECT_FALSE(DeveloperScenes::Find("Sounds")->confirm);

  engine::Engine engine;
  engine::Scene& scene = engine.GetLiveScene();
  EXPECT_FALSE(DeveloperScenes::Open());
  EXPECT_FALSE(DeveloperScenes::Build("Nope", scene, ""));
  EXPECT_FALSE(DeveloperScenes::Open());
  EXPECT_TRUE(DeveloperScenes::Build("Stats", scene, "x"));
  EXPECT_EQ(built, std::vector<std::string>{"stats:x"});
  EXPECT_EQ(DeveloperScenes::Open(), "Stats");
  EXPECT_TRUE(DeveloperScenes::Build("Sounds", scene, ""))
      << "an entry without a builder opens empty";
  EXPECT_EQ(DeveloperScenes::Open(), "Sounds");
}

}  // namespace
}  // namespace game
