/*
 * Checks the table of on-screen texts: its English defaults, the single registered instance, and
 * its loading from a template. A table made directly just holds the defaults, while one added to a
 * game object registers itself if no other is registered. The tests that need registration create
 * an engine first, and those that load a template register the component types before that.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/FoundationComponents.h"
#include "src/foundation/Localization.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::GameObject;

TEST(Localization, HoldsTheEnglishDefaults) {
  const Localization table;
  // The set holds views, so it relies on the field names outliving the callback. Being a set, it
  // counts distinct names.
  std::set<std::string_view> names;
  int empty = 0;
  engine::ForEachField(table, [&](std::string_view name, const std::string& text) {
    names.insert(name);
    if (text.empty()) ++empty;
  });
  EXPECT_EQ(names.size(), 90u);
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(table.txtGo, "GO!");
  EXPECT_EQ(table.txtTryAgain, "TRY\nAGAIN");
  // The blanks after the line break are part of the text, so trimming it would change the table.
  EXPECT_EQ(table.txtSuperBonus, "SUPER\n    BONUS");
  EXPECT_EQ(table.txtPortalRun, "PORTAL\n      RUN");
  EXPECT_EQ(table.txtLevelNo, "LEVEL {0}");
  EXPECT_EQ(table.txtLetsSkipForward, "LET'S SKIP FORWARD!");
  EXPECT_EQ(table.txtKeepPlayingToUnlockTheTreasureChest,
            "KEEP PLAYING TO UNLOCK\nTHE TREASURE CHEST");
}

TEST(Localization, FirstTableRegistersAndADuplicateIsRefused) {
  engine::Engine engine;
  EXPECT_EQ(Localization::instance(), nullptr);
  auto* first = GameObject::Create("Localization")->AddComponent<Localization>();
  EXPECT_EQ(Localization::instance(), first);

  engine::LogCapture log;
  auto* second = GameObject::Create("Localization")->AddComponent<Localization>();
  EXPECT_EQ(Localization::instance(), first);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate Localization"));
  // The refused table is not destroyed: it stays on its object, just unregistered.
  EXPECT_NE(second->GetGameObject(), nullptr);

  // Once the registered table is gone, the next one takes its place.
  engine::DestroyImmediate(first->GetGameObject());
  // The second table is still alive here but does not move up; only a newly added one takes the
  // free place.
  EXPECT_EQ(Localization::instance(), nullptr);
  auto* third = GameObject::Create("Localization")->AddComponent<Localization>();
  EXPECT_EQ(Localization::instance(), third);
}

TEST(Localization, ATranslatedTemplateReplacesTheDefaults) {
  engine::testing::TempFolder folder;
  folder.Write("Prefabs/Localization.object.json", R"({
    "format": 1,
    "root": {"name": "Localization", "components": [
      {"type": "Localization", "txtGo": "LOS!", "txtTryAgain": "NOCH\nMAL"}
    ]}
  })");
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(folder.Path());
  FoundationComponents::Register();
  {
    // The inner scope ends the engine, and the instance with it, before the cache is emptied and
    // the root restored.
    engine::Engine engine;
    GameObject* prefab = engine::Resources::LoadTemplate("Prefabs/Localization");
    ASSERT_NE(prefab, nullptr);
    // The template itself stays dormant; only the instance registers.
    EXPECT_EQ(Localization::instance(), nullptr);
    engine::Instantiate(prefab);
    ASSERT_NE(Localization::instance(), nullptr);
    EXPECT_EQ(Localization::instance()->txtGo, "LOS!");
    EXPECT_EQ(Localization::instance()->txtTryAgain, "NOCH\nMAL");
    // The template does not mention this text, so it keeps the English default.
    EXPECT_EQ(Localization::instance()->txtPlay, "PLAY");
  }
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(previous);
}

// The template stores every text itself, so a translation replaces all of them and none falls
// back to English unnoticed.
TEST(Localization, TheShippedTemplateSpellsOutEveryEnglishText) {
  const auto file = engine::Resources::FileFor("Prefabs/Localization", ".object.json");
  ASSERT_TRUE(file);
  std::ifstream stream(*file);
  const nlohmann::json document = nlohmann::json::parse(stream);
  const nlohmann::json& entry = document["root"]["components"][0];
  EXPECT_EQ(entry["type"], "Localization");
  // One entry for each of the 90 texts, plus "type".
  EXPECT_EQ(entry.size(), 91u);
  const Localization defaults;
  engine::ForEachField(defaults, [&](std::string_view name, const std::string& text) {
    const std::string key(name);
    // Inside the lambda, ASSERT leaves only the current call, so the remaining texts are still
    // checked. It also guards the next line, because indexing a const JSON object with a missing
    // key is undefined.
    ASSERT_TRUE(entry.contains(key)) << key;
    EXPECT_EQ(entry[key], text) << key;
  });

  FoundationComponents::Register();
  engine::Engine engine;
  ASSERT_NE(engine::Resources::LoadTemplate("Prefabs/Localization"), nullptr);
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
