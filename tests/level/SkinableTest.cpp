// The skinable obstacles on small skins written by the test (so the handler is tested apart from
// the shipped looks): the skin handler's keep, replace, missing and destroy rules, the resource
// names, the next-skin cycle and draw, the level's skin setup at init (locked looks, the level's
// look per kind, the skip switch), the sizing call each kind makes, the rotating kinds' swing and
// open-close angles, the path kinds placed by the level, and the spike's clip plane.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Utils.h"
#include "src/level/Level.h"
#include "src/level/SkinBarrier.h"
#include "src/level/SkinHandler.h"
#include "src/level/SkinPropeller.h"
#include "src/level/SkinSpike.h"
#include "src/level/SkinableBarrier.h"
#include "src/level/SkinableBox.h"
#include "src/level/SkinableCrate.h"
#include "src/level/SkinableHammer.h"
#include "src/level/SkinablePropeller.h"
#include "src/level/SkinableSlider.h"
#include "src/level/SkinableSpike.h"
#include "src/level/SkinableWall.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// Holds the file builders and small checks that the tests below share. Skins and levels are
// written as JSON and then loaded through the game's own loading path, so a test changes a look by
// writing its file before it asks for the skin.
class SkinableTest : public LevelScene {
 public:
  // Runs before each test body, so the theme and these seven skins are on hand in every test.
  // Other looks, such as WallMetalFence or HammerToy, have to be written by the test that uses
  // them.
  SkinableTest() {
    folder.Write("Themes/T1.asset.json", R"({"description": "T1"})");
    // Each root carries its family's sizing component, as the shipped looks do.
    for (const char* name : {"BoxCase", "BoxCardbox", "BoxSafebox"}) {
      // The braces nest as array, object, pair: this is a component list with one object in it.
      // Dropping a level would give a bare object in place of the list.
      WriteSkin(name, {{{"type", "SkinBox"}}});
    }
    for (const char* name : {"CratePlaceHolder", "CrateSofa"}) {
      WriteSkin(name, {{{"type", "SkinCrate"}}});
    }
    for (const char* name : {"WallBrickwall", "WallRoadblock"}) {
      WriteSkin(name, {{{"type", "SkinWall"}}});
    }
  }

  // "Prefabs/_Level/Skinable/<name>": a root with these components and children (by default a
  // child "Piece" with a grandchild "Bolt"), all on the default layer.
  void WriteSkin(const std::string& name, const Json& components = Json::array(),
                 const Json& children = DefaultPieces()) {
    // The root's name differs from the file's on purpose of the checks: a test that expects
    // GetName() to be "BoxCase" passes only if the loaded object is named after the resource and
    // not after the root in the file.
    const Json file = {
        {"format", 1},
        {"root",
         {{"name", "Template of " + name}, {"components", components}, {"children", children}}}};
    // A second call with the same name replaces the earlier file. The standing-kinds sizing test
    // uses this to turn BoxCardbox into a skin without its SkinBox.
    folder.Write("Prefabs/_Level/Skinable/" + name + ".object.json", file.dump(2));
  }

  // Two levels deep, so that a layer change reaching only the direct children would still fail
  // AllOnLayer at "Bolt".
  static Json DefaultPieces() {
    return Json{{{"name", "Piece"}, {"children", {{{"name", "Bolt"}}}}}};
  }

  // Walks the whole tree depth first and stops at the first object on another layer. An object
  // without children passes on its own layer alone.
  static bool AllOnLayer(const GameObject& object, int layer) {
    if (object.GetLayer() != layer) return false;
    const engine::Transform* own = object.GetTransform();
    for (int i = 0; i < own->GetChildCount(); ++i) {
      if (!AllOnLayer(*own->GetChild(i)->GetGameObject(), layer)) return false;
    }
    return true;
  }

  // Builds one child entry for a level file. The skin is the enumeration's number, and the name is
  // what the level's lists refer to through Ref(name).
  static Json Obstacle(const std::string& name, const std::string& type, int skin, bool locked,
                       const Json& extra = Json::object()) {
    Json component = {{"type", type}, {"level", Ref(".")}, {"skin", skin}, {"skinLocked", locked}};
    // Applied after the defaults, so a key in `extra` with the same name as a default replaces it.
    for (const auto& [key, value] : extra.items()) component[key] = value;
    return Json{{"name", name}, {"components", {component}}};
  }

  // The level's fields that the tests here have in common: the theme written by the constructor
  // and a straight course of 40 along z. As in Obstacle, a key in `extra` wins over the default of
  // the same name.
  static Json Fields(const Json& extra = Json::object()) {
    Json fields = {{"id", 4},
                   {"levelTheme", {{"resource", "Themes/T1"}}},
                   {"pointStart", Pose({0, 0, 0})},
                   {"pointFinish", Pose({0, 0, 40})}};
    for (const auto& [key, value] : extra.items()) fields[key] = value;
    return fields;
  }

  // Gives "none" both for a null handler and for one that holds no skin, so callers can compare
  // names without checking pointers first.
  static std::string LoadedName(SkinHandler* handler) {
    GameObject* skin = handler ? handler->loadedSkin.Get() : nullptr;
    return skin ? skin->GetName() : "none";
  }
};

TEST_F(SkinableTest, TheHandlerKeepsAMatchingSkinAndOnlyPutsItsLayerBack) {
  GameObject* obstacle = GameObject::Create("Box A");
  auto* handler = obstacle->AddComponent<SkinHandler>();
  handler->skinName = "BoxCase";
  GameObject* skin = handler->UpdateSkin();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetName(), "BoxCase");
  EXPECT_EQ(skin->GetTransform()->GetParent(), obstacle->GetTransform());
  EXPECT_TRUE(AllOnLayer(*skin, Layers::Obstacle));
  EXPECT_FALSE(handler->skinMissing);

  // Takes the skin off its layer by hand. Without this the second update would find the layer
  // already right, and the last layer check would prove nothing.
  Utils::SetLayerWithChildren(skin->GetTransform(), Layers::Default);
  EXPECT_EQ(handler->UpdateSkin(), skin);
  // Lets a frame end, so a destroy wrongly queued by the second update would show as a lost skin.
  // The child count of 1 also rules out a second copy beside the first.
  Step();
  EXPECT_EQ(handler->loadedSkin.Get(), skin);
  EXPECT_EQ(obstacle->GetTransform()->GetChildCount(), 1);
  EXPECT_TRUE(AllOnLayer(*skin, Layers::Obstacle));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SkinableTest, TheHandlerReplacesAnotherSkinAtTheEndOfTheFrameInPlay) {
  GameObject* obstacle = GameObject::Create("Box A");
  auto* handler = obstacle->AddComponent<SkinHandler>();
  handler->skinName = "BoxCase";
  // Held as an engine Ref because the object is destroyed later in the test: Get() then gives
  // null, where a raw pointer would dangle.
  engine::Ref<GameObject> first = handler->UpdateSkin();
  handler->skinName = "BoxCardbox";
  GameObject* second = handler->UpdateSkin();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(handler->loadedSkin.Get(), second);
  EXPECT_EQ(second->GetName(), "BoxCardbox");
  // Something may still read the old look this frame; it no longer shows.
  ASSERT_TRUE(first.Get());
  // Between the replacement and the end of the frame both skins are children of the obstacle.
  // Switching the old one off is what keeps the two from showing together.
  EXPECT_FALSE(first->IsActiveSelf());
  Step();
  EXPECT_FALSE(first.Get());
  EXPECT_EQ(obstacle->GetTransform()->GetChildCount(), 1);
}

TEST_F(SkinableTest, AMissingSkinIsNamedWithItsObstacleAndLeavesTheObstacleBare) {
  GameObject* obstacle = GameObject::Create("Hammer 3");
  auto* handler = obstacle->AddComponent<SkinHandler>();
  handler->skinName = "BoxCase";
  // Starts from a loaded skin, so the test also shows that a failed load still removes the look
  // before it, and not only that nothing new appears.
  engine::Ref<GameObject> old = handler->UpdateSkin();
  ASSERT_TRUE(old.Get());

  handler->skinName = "HammerGold";
  EXPECT_EQ(handler->UpdateSkin(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no skin \"HammerGold\" for Hammer 3"));
  EXPECT_TRUE(handler->skinMissing);
  // The handler lets go of the old skin at once, while the object itself is checked as gone only
  // after the frame has ended.
  EXPECT_FALSE(handler->loadedSkin.Get());
  Step();
  EXPECT_FALSE(old.Get());
  EXPECT_EQ(obstacle->GetTransform()->GetChildCount(), 0);

  // The next skin that loads clears the mark.
  handler->skinName = "BoxSafebox";
  // skinMissing tells of the last update only: a failed load sets it and a good one resets it, so
  // it can be read after each UpdateSkin.
  ASSERT_NE(handler->UpdateSkin(), nullptr);
  EXPECT_FALSE(handler->skinMissing);
}

TEST_F(SkinableTest, DestroySkinWithoutASkinSaysSoAndOtherwiseForgetsIt) {
  GameObject* obstacle = GameObject::Create("Wall 2");
  auto* handler = obstacle->AddComponent<SkinHandler>();
  // Nothing has been loaded yet, so this call must return after its log line and not touch a null
  // skin.
  handler->DestroySkin(true);
  EXPECT_TRUE(log.Contains("SkinHandler->DestroySkin: no skin found for Wall 2"));

  handler->skinName = "WallBrickwall";
  engine::Ref<GameObject> now = handler->UpdateSkin();
  // The argument chooses the time of the destroy. With true the object is gone on the next line,
  // with no Step between; with false, further down, it lives until the frame ends. The handler
  // forgets it at once in both cases.
  handler->DestroySkin(true);
  EXPECT_FALSE(now.Get());
  EXPECT_FALSE(handler->loadedSkin.Get());

  // The name is still WallBrickwall, and since the handler holds no skin any more, the same name
  // loads a fresh object.
  engine::Ref<GameObject> later = handler->UpdateSkin();
  handler->DestroySkin(false);
  EXPECT_FALSE(handler->loadedSkin.Get());
  EXPECT_TRUE(later.Get());
  Step();
  EXPECT_FALSE(later.Get());
}

TEST_F(SkinableTest, TheResourceNameIsThePrefixAndTheValuesName) {
  struct Case {
    std::string expected;
    std::function<std::string()> name;
  };
  // The resource name is put together inside UpdateSkin, so setting `skin` alone would leave the
  // old name in the handler. The name is read right after the update because the next kind on this
  // object overwrites it.
  auto nameOf = [](auto& obstacle, auto skin) {
    obstacle.skin = skin;
    obstacle.UpdateSkin();
    return obstacle.skinable()->skinName;
  };
  GameObject* object = GameObject::Create("Obstacle");
  auto* box = object->AddComponent<SkinableBox>();
  auto* crate = object->AddComponent<SkinableCrate>();
  auto* wall = object->AddComponent<SkinableWall>();
  // The names are lambdas so that each one runs inside the loop, in order. Evaluated while the
  // table is built, they would still work on the same handler, but a failure could not be tied to
  // its row.
  const Case cases[] = {
      {"BoxSafebox", [&] { return nameOf(*box, SkinsBox::Safebox); }},
      {"CratePlaceHolder", [&] { return nameOf(*crate, SkinsCrate::PlaceHolder); }},
      {"WallRoadblock", [&] { return nameOf(*wall, SkinsWall::Roadblock); }},
      // A value outside the enumeration names a skin that cannot exist.
      {"Box9", [&] { return nameOf(*box, static_cast<SkinsBox>(9)); }},
  };
  // The last row asks for a look with no file. Only the composed name matters here, so the result
  // of the load is not looked at.
  for (const Case& c : cases) EXPECT_EQ(c.name(), c.expected);
  // The three kinds on one object share its one handler.
  EXPECT_EQ(object->GetComponents<SkinHandler>().size(), 1u);
}

TEST_F(SkinableTest, TheNextSkinCyclesOverTheNamedLooksAndTheDrawNeverGivesTheNeutralOne) {
  GameObject* object = GameObject::Create("Obstacle");
  auto* box = object->AddComponent<SkinableBox>();
  auto* wall = object->AddComponent<SkinableWall>();
  struct Case {
    int skin;
    int expected;
    bool onWall;
  };
  // Boxes have looks 1 to 3 and walls 1 to 4, with 0 as the neutral one. The step is one up, and
  // past the last look it goes back to 1 and not to 0: a wall goes from 3 to 4 and from 4 to 1,
  // while a box already goes from 3 to 1.
  const Case cases[] = {{4, 1, true},  {0, 1, true},  {1, 2, true}, {3, 4, true},
                        {0, 1, false}, {2, 3, false}, {3, 1, false}};
  for (const Case& c : cases) {
    int next = 0;
    if (c.onWall) {
      wall->skin = static_cast<SkinsWall>(c.skin);
      next = static_cast<int>(wall->GetNextSkin(false));
    } else {
      box->skin = static_cast<SkinsBox>(c.skin);
      next = static_cast<int>(box->GetNextSkin(false));
    }
    EXPECT_EQ(next, c.expected) << (c.onWall ? "wall " : "box ") << c.skin;
  }

  // The random state is shared by the whole process, so it is saved here and put back after the
  // draws. Otherwise the fixed seed would leak into whatever runs next.
  const engine::RandomState saved = engine::Random::GetState();
  engine::Random::InitState(23);
  std::set<int> drawn;
  for (int i = 0; i < 400; ++i) drawn.insert(static_cast<int>(wall->GetNextSkin(true)));
  engine::Random::SetState(saved);
  // Comparing whole sets checks two things at once: 0 was not drawn, and each of the four named
  // looks came up at least once in the 400 draws. The fixed seed makes the outcome the same in
  // each run.
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(SkinableTest, EachStandingKindSizesItsSkinThroughTheSkinsComponent) {
  // These two looks have an initial size other than 1, so that the expected scales show a division
  // by it and not just a copy of the obstacle's size.
  WriteSkin("CrateTire", {{{"type", "SkinCrate"}, {"initialSize", {{"x", 2}, {"y", 1}}}}});
  WriteSkin("WallMetalFence", {{{"type", "SkinWall"}, {"initialSize", {{"x", 1.5}, {"y", 1}}}}});
  GameObject* object = GameObject::Create("Obstacles");
  // Away from the origin, so the zero local position checked below means that the skin sits on its
  // obstacle and not at the world's origin.
  object->GetTransform()->SetPosition({3, 0, 1});
  auto* box = object->AddComponent<SkinableBox>();
  auto* crate = object->AddComponent<SkinableCrate>();
  auto* wall = object->AddComponent<SkinableWall>();
  box->size = 2.5f;
  crate->size = {1, 1};
  wall->size = 3;

  // Without a skin this gives a scale that no row expects, so the check fails with a readable
  // value instead of reading through a null pointer.
  auto scaleOf = [](auto& obstacle) {
    GameObject* skin = obstacle.skinable()->loadedSkin.Get();
    return skin ? skin->GetTransform()->GetLocalScale() : Vector3(-1, -1, -1);
  };
  // The three kinds share one handler, so each SetSkin replaces the look of the kind before it.
  // Every scale must therefore be read before the next SetSkin.
  box->SetSkin(SkinsBox::Case);
  EXPECT_EQ(scaleOf(*box), Vector3(2.5f, 2.5f, 2.5f));
  EXPECT_EQ(box->skinable()->loadedSkin->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0));
  crate->SetSkin(SkinsCrate::Tire);
  // The look is 2 wide and the crate 1, and 1 / 2 = 0.5 is applied to all three axes, so the crate
  // keeps its proportions.
  EXPECT_EQ(scaleOf(*crate), Vector3(0.5f, 0.5f, 0.5f));
  wall->SetSkin(SkinsWall::MetalFence);
  // A wall is stretched along its width only: 3 / 1.5 = 2 on x, with y and z left at 1.
  EXPECT_EQ(scaleOf(*wall), Vector3(2, 1, 1));

  // A skin without its family's component is loaded but left unsized, and says so.
  box->size = 4;
  WriteSkin("BoxCardbox");
  box->SetSkin(SkinsBox::Cardbox);
  // The size was raised to 4 just before, so a scale of 1 can only mean that no sizing took place.
  EXPECT_EQ(scaleOf(*box), Vector3(1, 1, 1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "skin BoxCardbox of Obstacles carries no SkinBox"));
}

TEST_F(SkinableTest, ALockedObstacleLoadsItsOwnLookAtInitAndTheLevelThenGivesEachKindItsLook) {
  // The numbers choose looks that differ from the level's where a change has to show: the boxes
  // carry 2 (Cardbox) and 3 (Safebox) against the level's 1 (Case). The wall carries 4, the same
  // as the level's, to show the case where nothing is replaced.
  const Json children = {
      Obstacle("Box locked", "SkinableBox", 2, true), Obstacle("Box free", "SkinableBox", 3, false),
      Obstacle("Crate", "SkinableCrate", 0, false), Obstacle("Wall", "SkinableWall", 4, true)};
  WriteLevel("skins",
             Fields({{"skinBoxes", 1},
                     {"skinCrates", 1},
                     {"skinWalls", 4},
                     {"skinableBoxes", {Ref("Box locked"), Ref("Box free")}},
                     {"skinableCrates", {Ref("Crate")}},
                     {"skinableWalls", {Ref("Wall")}}}),
             children);
  Level* level = LoadAndInit("skins");
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->skinableBoxes.size(), 2u);
  SkinableBox* locked = level->skinableBoxes[0].Get();
  SkinableBox* free = level->skinableBoxes[1].Get();
  SkinableCrate* crate = level->skinableCrates[0].Get();
  SkinableWall* wall = level->skinableWalls[0].Get();

  // Until the level's init event the obstacles stand bare; there the locked ones load theirs.
  while (LoadedName(locked->skinable()) == "none" && !level->initialized) Step();
  // The wait above also ends when the level reports itself initialized, so a look that fails to
  // load ends in a failed check here and not in an endless loop.
  EXPECT_EQ(LoadedName(locked->skinable()), "BoxCardbox");
  EXPECT_EQ(LoadedName(free->skinable()), "none");
  // Kept to compare identity later. Equal names would not tell a kept skin from one destroyed and
  // loaded again.
  engine::Ref<GameObject> lockedWall = wall->skinable()->loadedSkin;
  EXPECT_EQ(LoadedName(wall->skinable()), "WallRoadblock");

  ASSERT_TRUE(RunUntilLoaded(*level));
  EXPECT_EQ(LoadedName(locked->skinable()), "BoxCase");
  EXPECT_EQ(LoadedName(free->skinable()), "BoxCase");
  EXPECT_EQ(LoadedName(crate->skinable()), "CrateSofa");
  // Handing out the level's look also clears the lock and writes the new value into `skin`, so the
  // obstacle no longer remembers the look it was baked with.
  EXPECT_FALSE(locked->skinLocked);
  EXPECT_EQ(locked->skin, SkinsBox::Case);
  // The level's look of walls is the one already loaded: the same object stays.
  EXPECT_EQ(wall->skinable()->loadedSkin.Get(), lockedWall.Get());
  // A replaced skin stays a child until its frame ends. This step makes sure that the child count
  // of 1 is read after the old Cardbox is gone.
  Step();
  EXPECT_EQ(locked->GetTransform()->GetChildCount(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SkinableTest, TheLevelGivesEveryKindItsLookOfThatKind) {
  // The hammer, propeller and barrier components point at parts of the skin by name, so these
  // children must exist for the references below to resolve.
  const Json pieces = {{{"name", "Handle"}}, {{"name", "Head"}}, {{"name", "Body"}}};
  WriteSkin(
      "HammerToy",
      Json::array({Json{{"type", "SkinHammer"}, {"handle", Ref("Handle")}, {"head", Ref("Head")}}}),
      pieces);
  WriteSkin("PropellerSweeper",
            Json::array(
                {Json{{"type", "SkinPropeller"}, {"blades", {Ref("Body")}}, {"hub", Ref("Head")}}}),
            pieces);
  WriteSkin("BarrierBaseballBat",
            Json::array({Json{{"type", "SkinBarrier"}, {"barrier", Ref("Body")}}}), pieces);
  WriteSkin("SliderNinjaStar", {{{"type", "SkinSlider"}}});
  WriteSkin("SpikeRoadcone", {{{"type", "SkinSpike"}}});
  struct Case {
    std::string kind;
    std::string list;
    std::string choice;
    int look;
    std::string expected;
  };
  const Case cases[] = {
      {"SkinableBox", "skinableBoxes", "skinBoxes", 2, "BoxCardbox"},
      {"SkinableCrate", "skinableCrates", "skinCrates", 1, "CrateSofa"},
      {"SkinableWall", "skinableWalls", "skinWalls", 1, "WallBrickwall"},
      {"SkinableSpike", "skinableSpikes", "skinSpikes", 2, "SpikeRoadcone"},
      {"SkinableSlider", "skinableSliders", "skinSliders", 3, "SliderNinjaStar"},
      {"SkinableHammer", "skinableHammers", "skinHammers", 3, "HammerToy"},
      {"SkinablePropeller", "skinablePropellers", "skinPropellers", 1, "PropellerSweeper"},
      {"SkinableBarrier", "skinableBarriers", "skinBarriers", 2, "BarrierBaseballBat"},
  };
  Json fields = Fields();
  Json children = Json::array();
  // Each row gives an obstacle named after its kind, an entry in that kind's list, and the level's
  // choice for it. A list read with another kind's choice would show up as a wrong name, because
  // the row's expected look carries the kind's prefix.
  for (const Case& c : cases) {
    // Each baked with the neutral look, one of them locked on it.
    children.push_back(Obstacle(c.kind, c.kind, 0, c.kind == "SkinableHammer"));
    fields[c.list] = {Ref(c.kind)};
    fields[c.choice] = c.look;
  }
  // The locked hammer loads its own look, number 0, before the level gives it HammerToy. Its
  // neutral look therefore has to exist, or the missing skin would be logged and break the error
  // count at the end.
  WriteSkin(
      "HammerPlaceHolder",
      Json::array({Json{{"type", "SkinHammer"}, {"handle", Ref("Handle")}, {"head", Ref("Head")}}}),
      pieces);
  WriteLevel("eight", fields, children);
  Level* level = LoadAndInit("eight");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  for (const Case& c : cases) {
    engine::Transform* obstacle = level->GetTransform()->Find(c.kind);
    ASSERT_NE(obstacle, nullptr) << c.kind;
    auto* handler = obstacle->GetGameObject()->GetComponent<SkinHandler>();
    EXPECT_EQ(LoadedName(handler), c.expected) << c.kind;
    // The locked hammer's own look is gone.
    EXPECT_EQ(obstacle->GetChildCount(), 1) << c.kind;
  }
  // No missing look and no missing family component was reported for any of the eight kinds.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SkinableTest, TheSkipSwitchLeavesTheBakedLooks) {
  const Json children = {Obstacle("Box locked", "SkinableBox", 2, true),
                         Obstacle("Box free", "SkinableBox", 3, false)};
  // The level still names look 1 for its boxes, so the switch is the only thing that keeps Case
  // from replacing the baked looks.
  WriteLevel("skip",
             Fields({{"skinBoxes", 1},
                     {"skipSkinablesSetupAtInit", true},
                     {"skinableBoxes", {Ref("Box locked"), Ref("Box free")}}}),
             children);
  Level* level = LoadAndInit("skip");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  // The switch stops the level's handing out of looks but not the locked obstacle's own load at
  // init. The free box keeps its value 3 yet stays bare, since nothing asks for its skin.
  EXPECT_EQ(LoadedName(level->skinableBoxes[0]->skinable()), "BoxCardbox");
  EXPECT_TRUE(level->skinableBoxes[0]->skinLocked);
  EXPECT_EQ(LoadedName(level->skinableBoxes[1]->skinable()), "none");
  EXPECT_EQ(level->skinableBoxes[1]->skin, SkinsBox::Safebox);
}

TEST_F(SkinableTest, PrepareForGameEmptiesTheSkinableLists) {
  WriteLevel("lists",
             Fields({{"skinableBoxes", {Ref("B")}},
                     {"skinableCrates", {Ref("C")}},
                     {"skinableWalls", {Ref("W")}}}),
             {Obstacle("B", "SkinableBox", 1, false), Obstacle("C", "SkinableCrate", 1, false),
              Obstacle("W", "SkinableWall", 1, false)});
  // Loaded but not initialized, so the lists are still as the file filled them when PrepareForGame
  // is called directly.
  Level* level = ResourceHandler::LoadLevel("lists", "");
  ASSERT_NE(level, nullptr);
  // Makes sure that the walls list was filled by the file; otherwise it would be found empty below
  // without PrepareForGame having done anything.
  ASSERT_EQ(level->skinableWalls.size(), 1u);
  level->PrepareForGame();
  EXPECT_TRUE(level->skinableBoxes.empty());
  EXPECT_TRUE(level->skinableCrates.empty());
  EXPECT_TRUE(level->skinableWalls.empty());
}

// The turn about the up axis from rest to now, in (-180, 180] degrees.
float YawFrom(const engine::Quaternion& rest, const engine::Quaternion& now) {
  // Multiplying by the inverse of the rest rotation leaves only the turn made since then. It is
  // read as an angle about y, so it holds only for turns about the up axis.
  float degrees = 0;
  Vector3 axis{0, 1, 0};
  engine::Quat::ToAngleAxis(engine::Quat::Inverse(rest) * now, degrees, axis);
  // The same turn can come back in two forms. A turn of -60 is either 60 about the downward axis,
  // which this sign change mends, or 300 about the upward one, which the next line brings to 300 -
  // 360 = -60.
  if (axis.y < 0) degrees = -degrees;
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

// A kinematic obstacle of kind T on its own object, turned `restYaw` degrees about up.
template <class T>
T* MovingObstacle(const std::string& name, float restYaw = 0) {
  // Sets up by hand what a level file would otherwise provide: the pose, a collider, a body and
  // the link to that body. No skin and no level are involved, so tests on it see the motion alone.
  GameObject* object = GameObject::Create(name);
  object->GetTransform()->SetRotation(engine::Quat::Euler(0, restYaw, 0));
  object->AddComponent<engine::BoxCollider>();
  auto* body = object->AddComponent<engine::Rigidbody>();
  // The obstacle drives its body through kinematic moves, which take effect in the physics step.
  // That is why the tests call Step() before they read the transform.
  body->SetIsKinematic(true);
  auto* obstacle = object->AddComponent<T>();
  obstacle->rigidbody = body;
  return obstacle;
}

TEST_F(SkinableTest, TheBarrierOpensOnForwardLegsAndClosesOnBackwardOnes) {
  struct Case {
    float t;
    int direction;
    float angle;
  };
  // Forward the angle is 90 * t, backward 90 * (1 - t), so 0.25 on the way back gives 67.5. Values
  // of t outside 0 to 1 are held at the nearer end: 1.02 forward and -0.1 backward both give 90.
  const Case cases[] = {{0, 1, 0},   {0.5f, 1, 45},      {1, 1, 90}, {1.02f, 1, 90},
                        {0, -1, 90}, {0.25f, -1, 67.5f}, {1, -1, 0}, {-0.1f, -1, 90}};
  SkinableBarrier* barrier = MovingObstacle<SkinableBarrier>("Barrier", 30);
  barrier->rotationAngle = 90;
  // Called while the object still stands at its 30 degrees, so this is the rest pose that the
  // opening is added to.
  barrier->OnLevelReset();
  for (const Case& c : cases) {
    barrier->UpdateObject(c.t, c.direction);
    // The angle is known as soon as UpdateObject returns, whereas the transform follows only after
    // the step below.
    EXPECT_FLOAT_EQ(barrier->debugCurrAngle, c.angle) << "t " << c.t << " d " << c.direction;
    Step();
    // The body is turned through its kinematic move, from its rest rotation.
    EXPECT_NEAR(YawFrom(engine::Quat::Euler(0, 30, 0), barrier->GetTransform()->GetRotation()),
                c.angle, 0.01f)
        << "t " << c.t << " d " << c.direction;
  }
}

TEST_F(SkinableTest, HammersAndPropellersSwingBetweenPlusAndMinusTheirAngle) {
  struct Case {
    float t;
    int direction;
    float angle;
  };
  // Forward the angle runs as 60 - 120 * t and backward as -60 + 120 * t. Halfway is therefore 0,
  // the rest pose, and a quarter of the way back is -60 + 30 = -30.
  const Case cases[] = {{0, 1, 60},   {0.5f, 1, 0},     {1, 1, -60},
                        {0, -1, -60}, {0.25f, -1, -30}, {1, -1, 60}};
  SkinableHammer* hammer = MovingObstacle<SkinableHammer>("Hammer", -45);
  SkinablePropeller* propeller = MovingObstacle<SkinablePropeller>("Propeller");
  hammer->rotationAngle = 60;
  propeller->rotationAngle = 60;
  // A curve that overshoots is held at the end of the swing.
  hammer->backwardsCurve = CurveType::Linear;
  hammer->OnLevelReset();
  propeller->OnLevelReset();
  for (const Case& c : cases) {
    // Both kinds get the same values and move in the same step, which shows that they share one
    // rule. They differ only in their rest: at 60 the hammer has a world yaw of 15, the propeller
    // one of 60.
    hammer->UpdateObject(c.t, c.direction);
    propeller->UpdateObject(c.t, c.direction);
    Step();
    EXPECT_NEAR(YawFrom(engine::Quat::Euler(0, -45, 0), hammer->GetTransform()->GetRotation()),
                c.angle, 0.01f)
        << "hammer t " << c.t << " d " << c.direction;
    EXPECT_NEAR(YawFrom(engine::Quaternion(1, 0, 0, 0), propeller->GetTransform()->GetRotation()),
                c.angle, 0.01f)
        << "propeller t " << c.t << " d " << c.direction;
  }
}

TEST_F(SkinableTest, RotatingKindsTakeTheirOwnCollidersOnceAndSwitchThemWithPhysics) {
  SkinableHammer* hammer = MovingObstacle<SkinableHammer>("Hammer", 10);
  GameObject* child = GameObject::Create("Head");
  // Gives the hammer a collider further down its tree, as a loaded look might have. The obstacle
  // must leave it out of its own list and not switch it.
  child->GetTransform()->SetParent(hammer->GetTransform(), false);
  auto* childCollider = child->AddComponent<engine::BoxCollider>();
  EXPECT_FALSE(hammer->initialized);

  // The first call does the set-up: it gathers the colliders on the obstacle's own object and
  // marks it initialized, and then switches them. Later calls work on the same list.
  hammer->OnLevelEnablePhysics(false);
  EXPECT_TRUE(hammer->initialized);
  ASSERT_EQ(hammer->colliders.size(), 1u);
  EXPECT_FALSE(hammer->colliders[0]->IsEnabled());
  EXPECT_TRUE(childCollider->IsEnabled());
  hammer->OnLevelEnablePhysics(true);
  EXPECT_TRUE(hammer->colliders[0]->IsEnabled());

  // The rest rotation is the one at the first call, not the swung one.
  hammer->rotationAngle = 20;
  // A reset puts the hammer at the start of its forward swing, which is the plus end: 20 from
  // rest, or a world yaw of 30.
  hammer->OnLevelReset();
  Step();
  EXPECT_NEAR(YawFrom(engine::Quat::Euler(0, 10, 0), hammer->GetTransform()->GetRotation()), 20,
              0.01f);
  // The hammer now stands at 20 from rest. If the rest were taken again from the current pose,
  // this second reset would end at 40.
  hammer->OnLevelReset();
  Step();
  EXPECT_NEAR(YawFrom(engine::Quat::Euler(0, 10, 0), hammer->GetTransform()->GetRotation()), 20,
              0.01f);
}

TEST_F(SkinableTest, InARunTheBarrierOpensOnTheTimingOfItsLegs) {
  // The level names no look for barriers, so its neutral one is loaded and must exist. The default
  // child "Piece" serves as the part that the component turns to for sizing.
  WriteSkin("BarrierPlaceHolder",
            Json::array({Json{{"type", "SkinBarrier"}, {"barrier", Ref("Piece")}}}));
  // The two legs have different lengths so that a barrier using one duration for both would be
  // caught on the way back.
  const Json barrierPart = {{"type", "SkinableBarrier"},   {"level", Ref(".")},
                            {"rigidbody", Ref("Barrier")}, {"rotationAngle", 90},
                            {"forwardDuration", 1},        {"backwardsDuration", 2}};
  const Json barrierObject = {
      {"name", "Barrier"},
      {"rotation", {0, 30, 0}},
      {"components",
       Json::array({Json{{"type", "BoxCollider"}},
                    Json{{"type", "Rigidbody"}, {"isKinematic", true}}, barrierPart})}};
  WriteLevel("run", Fields({{"skinableBarriers", {Ref("Barrier")}}}), Json::array({barrierObject}));
  Level* level = LoadAndInit("run");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  SkinableBarrier* barrier = level->skinableBarriers[0].Get();
  PlayOwnersOrder(*level);
  // Half the forward second, then three quarters of the way into the two-second way back.
  Step(31);
  // The half second takes 30 steps and the run one more to get going, hence 31. At 90 degrees a
  // second, one step is 1.5 degrees, so being a single step off fails this tolerance.
  EXPECT_NEAR(barrier->debugCurrAngle, 45, 0.01f);
  // 30 steps finish the forward second, and 90 steps are 1.5 of the 2 seconds back. That is t =
  // 0.75, so the angle is 90 * (1 - 0.75) = 22.5.
  Step(30 + 90);
  EXPECT_NEAR(barrier->debugCurrAngle, 22.5f, 0.01f);
  EXPECT_NEAR(YawFrom(engine::Quat::Euler(0, 30, 0), barrier->GetTransform()->GetRotation()), 22.5f,
              0.01f);
  EXPECT_EQ(barrier->skinable()->skinName, "BarrierPlaceHolder");
}

TEST_F(SkinableTest, PathKindsFollowTheirPathPlacedByTheLevel) {
  // Two segments of equal length with a corner between them, so that equal shares of t cover equal
  // distances. Only the last pose is turned, which lets the heading checks at the end tell the two
  // ends apart.
  const Json path = {Pose({0, 0, 0}), Pose({0, 0, 4}), Pose({4, 0, 4}, {0, 90, 0})};
  // Each part's rigidbody field refers to the part's own object by name, so the name passed in has
  // to match the one in the level's list and be unique among the children.
  auto part = [&](const std::string& name, const std::string& type) {
    return Json{
        {"name", name},
        {"components",
         {{{"type", "BoxCollider"}},
          {{"type", "Rigidbody"}, {"isKinematic", true}},
          {{"type", type}, {"level", Ref(".")}, {"rigidbody", Ref(name)}, {"path", path}}}}};
  };
  // The looks are skipped because this test is about motion only, and no slider or spike skins are
  // written for it.
  WriteLevel("paths",
             Fields({{"skipSkinablesSetupAtInit", true},
                     {"skinableSliders", {Ref("Slider")}},
                     {"skinableSpikes", {Ref("Spike")}}}),
             {part("Slider", "SkinableSlider"), part("Spike", "SkinableSpike")});
  Level* level = ResourceHandler::LoadLevel("paths", "");
  ASSERT_NE(level, nullptr);
  // The level is both moved and turned, so a path followed in world space would miss. For example,
  // the local point (0, 0, 2) lands at (12, 0, 0).
  const OrientedPoint placement({10, 0, 0}, engine::Quat::Euler(0, 90, 0));
  // The path kinds need the level's placement to turn their local poses into world ones. It is
  // given here, before the first update.
  level->Init(placement.position, placement.rotation, false);
  ASSERT_TRUE(RunUntilLoaded(*level));
  SkinableSlider* slider = level->skinableSliders[0].Get();
  SkinableSpike* spike = level->skinableSpikes[0].Get();
  EXPECT_EQ(slider->levelLocation.position, placement.position);

  struct Case {
    float t;
    int direction;
    Vector3 local;
  };
  // Linear legs: a quarter of the way is half the first segment; backwards runs last to first.
  const Case cases[] = {{0, 1, {0, 0, 0}}, {0.25f, 1, {0, 0, 2}}, {0.75f, 1, {2, 0, 4}},
                        {1, 1, {4, 0, 4}}, {1.1f, 1, {4, 0, 4}},  {0.25f, -1, {2, 0, 4}},
                        {1, -1, {0, 0, 0}}};
  for (const Case& c : cases) {
    slider->UpdateObject(c.t, c.direction);
    spike->UpdateObject(c.t, c.direction);
    Step();
    const Vector3 world = placement.TransformPoint(c.local);
    const Vector3 at = slider->GetTransform()->GetPosition();
    EXPECT_NEAR(engine::Vec3::Distance(at, world), 0, 1e-4f) << "t " << c.t << " d " << c.direction;
    EXPECT_NEAR(engine::Vec3::Distance(spike->GetTransform()->GetPosition(), world), 0, 1e-4f)
        << "spike t " << c.t << " d " << c.direction;
  }
  // The last pose's heading, carried by the level's.
  EXPECT_NEAR(YawFrom(engine::Quaternion(1, 0, 0, 0), slider->GetTransform()->GetRotation()), 90,
              0.01f);
  // The loop ended on the first pose, with no turn of its own, so only the level's 90 showed. At
  // the far end the pose's own 90 is added to it, giving 180.
  slider->UpdateObject(1, 1);
  Step();
  EXPECT_NEAR(YawFrom(engine::Quaternion(1, 0, 0, 0), slider->GetTransform()->GetRotation()), 180,
              0.01f);
}

TEST_F(SkinableTest, TheSpikesClipPlaneGoesThroughItsFirstPathPoseAndReachesTheLevelsLook) {
  GameObject* bare = GameObject::Create("Bare spike");
  auto* empty = bare->AddComponent<SkinableSpike>();
  // All zeros stands for "no plane" here, since a real plane has a normal with a length.
  EXPECT_EQ(empty->GetClipPlane(), engine::Vector4(0, 0, 0, 0));
  // Without a path it stays where it stands, and says so once.
  empty->UpdateObject(0.5f, 1);
  empty->UpdateObject(0.6f, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SkinableSpike] Bare spike: no path"));
  // Two updates without a path leave one warning, so an obstacle set up this way does not fill the
  // log on every frame.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

  WriteSkin("SpikePillar", {{{"type", "SkinSpike"}}});
  // The first pose looks up from (0, 1, 3); the level stands 5 m up and turned about y.
  const Json path = {Pose({0, 1, 3}, {-90, 0, 0}), Pose({0, 3, 3}, {-90, 0, 0})};
  WriteLevel(
      "clip", Fields({{"skinSpikes", 1}, {"skinableSpikes", {Ref("Spike")}}}),
      {{{"name", "Spike"},
        {"components", {{{"type", "SkinableSpike"}, {"level", Ref(".")}, {"path", path}}}}}});
  Level* level = ResourceHandler::LoadLevel("clip", "");
  ASSERT_NE(level, nullptr);
  // The pose's forward is pitched up to (0, 1, 0), and the level's turn about y leaves it so. The
  // point (0, 1, 3) turns to (3, 1, 0) and is lifted by 5 to (3, 6, 0).
  level->Init({0, 5, 0}, engine::Quat::Euler(0, 90, 0), false);
  ASSERT_TRUE(RunUntilLoaded(*level));
  SkinableSpike* spike = level->skinableSpikes[0].Get();
  // Up through the world point (3, 6, 0): the plane y = 6.
  const engine::Vector4 plane = spike->GetClipPlane();
  // The first three numbers are the plane's normal and the fourth is minus the normal's dot
  // product with a point on the plane, here -(1 * 6) = -6.
  EXPECT_NEAR(plane.x, 0, 1e-5f);
  EXPECT_NEAR(plane.y, 1, 1e-5f);
  EXPECT_NEAR(plane.z, 0, 1e-5f);
  EXPECT_NEAR(plane.w, -6, 1e-4f);
  // The look the level gave at init is cut there.
  GameObject* skin = spike->skinable()->loadedSkin.Get();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetName(), "SpikePillar");
  // The plane has to be worked out after the level is placed and before the look is given, because
  // the skin's component and the obstacle's own field both hold the world-space value.
  EXPECT_EQ(skin->GetComponent<SkinSpike>()->clipPlane, plane);
  EXPECT_EQ(spike->clipPlane, plane);
}

TEST_F(SkinableTest, EachMovingKindSizesItsSkinThroughTheSkinsComponent) {
  const Json pieces = {{{"name", "Handle"}}, {{"name", "Head"}}, {{"name", "Body"}}};
  WriteSkin(
      "HammerNordic",
      Json::array({Json{{"type", "SkinHammer"}, {"handle", Ref("Handle")}, {"head", Ref("Head")}}}),
      pieces);
  WriteSkin("PropellerSausage",
            Json::array(
                {Json{{"type", "SkinPropeller"}, {"blades", {Ref("Body")}}, {"hub", Ref("Head")}}}),
            pieces);
  WriteSkin("BarrierBaseballBat",
            Json::array({Json{{"type", "SkinBarrier"}, {"barrier", Ref("Body")}}}), pieces);
  WriteSkin("SliderSunDisk", {{{"type", "SkinSlider"}}});
  WriteSkin("SpikeRoadcone", {{{"type", "SkinSpike"}}});

  auto* hammer = GameObject::Create("Hammer")->AddComponent<SkinableHammer>();
  // The handle's length leaves out half of the head: 3 - 1 / 2 = 2.5 along z.
  hammer->lenght = 3;
  hammer->headSize = 1;
  hammer->SetSkin(SkinsHammer::Nordic);
  GameObject* hammerSkin = hammer->skinable()->loadedSkin.Get();
  ASSERT_NE(hammerSkin, nullptr);
  EXPECT_EQ(hammerSkin->GetTransform()->Find("Handle")->GetLocalScale(), Vector3(1, 1, 2.5f));

  auto* propeller = GameObject::Create("Propeller")->AddComponent<SkinablePropeller>();
  propeller->bladesCount = 3;
  propeller->length = 4;
  propeller->hubSize = 0.5f;
  propeller->SetSkin(SkinsPropeller::Sausage);
  GameObject* propellerSkin = propeller->skinable()->loadedSkin.Get();
  ASSERT_NE(propellerSkin, nullptr);
  const auto* fan = propellerSkin->GetComponent<SkinPropeller>();
  // The skin file lists a single blade. The component makes up the rest to reach bladesCount, so
  // the list has three entries after sizing.
  ASSERT_EQ(fan->blades.size(), 3u);
  EXPECT_EQ(fan->blades[0]->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 4));

  auto* barrier = GameObject::Create("Barrier")->AddComponent<SkinableBarrier>();
  barrier->scale = 2;
  barrier->length = 3;
  barrier->SetSkin(SkinsBarrier::BaseballBat);
  GameObject* barrierSkin = barrier->skinable()->loadedSkin.Get();
  ASSERT_NE(barrierSkin, nullptr);
  // The scale of 2 goes to the two cross axes and the length of 3 to z, both on the part named in
  // the component and not on the skin's root.
  EXPECT_EQ(barrierSkin->GetTransform()->Find("Body")->GetLocalScale(), Vector3(2, 2, 3));

  auto* slider = GameObject::Create("Slider")->AddComponent<SkinableSlider>();
  slider->size = 2;
  slider->SetSkin(SkinsSlider::SunDisk);
  ASSERT_TRUE(slider->skinable()->loadedSkin.Get());
  EXPECT_EQ(slider->skinable()->loadedSkin->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));

  auto* spike = GameObject::Create("Spike")->AddComponent<SkinableSpike>();
  spike->size = 1.5f;
  // This spike has no path, so working the plane out anew would give all zeros. That the value set
  // here reaches the skin shows that SetSkin hands over the stored field.
  spike->clipPlane = {0, 1, 0, -2};
  spike->SetSkin(SkinsSpike::Roadcone);
  GameObject* spikeSkin = spike->skinable()->loadedSkin.Get();
  ASSERT_NE(spikeSkin, nullptr);
  EXPECT_EQ(spikeSkin->GetTransform()->GetLocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  // Every update in play hands the look the stored plane again.
  EXPECT_EQ(spikeSkin->GetComponent<SkinSpike>()->clipPlane, engine::Vector4(0, 1, 0, -2));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The shipped looks, untouched by the test.
class ShippedSkinsTest : public LevelScene {};

TEST_F(ShippedSkinsTest, EveryLookALevelCanChooseLoadsThroughItsKind) {
  int loaded = 0;
  // Goes through one kind's whole enumeration, taking the type and the number of looks from the
  // class itself. A look added to an enumeration is therefore tried without a change here.
  auto every = [&](auto* obstacle) {
    using Skins = typename std::remove_pointer_t<decltype(obstacle)>::SkinsType;
    // Starts at 0, so the neutral look is loaded as well as the named ones.
    for (int32_t value = 0; value < OBSTACLE_SKIN_COUNT<Skins>; ++value) {
      obstacle->SetSkin(static_cast<Skins>(value));
      GameObject* skin = obstacle->skinable()->loadedSkin.Get();
      const std::string expected =
          std::string(obstacle->skinNamePrefix) + ObstacleSkinName(static_cast<Skins>(value));
      // A failed ASSERT leaves only this lambda, so the remaining kinds still run. The looks not
      // reached are then missing from the total below.
      ASSERT_NE(skin, nullptr) << expected;
      EXPECT_EQ(skin->GetName(), expected);
      ++loaded;
    }
  };
  every(GameObject::Create("Box")->AddComponent<SkinableBox>());
  every(GameObject::Create("Crate")->AddComponent<SkinableCrate>());
  every(GameObject::Create("Wall")->AddComponent<SkinableWall>());
  every(GameObject::Create("Hammer")->AddComponent<SkinableHammer>());
  every(GameObject::Create("Propeller")->AddComponent<SkinablePropeller>());
  every(GameObject::Create("Barrier")->AddComponent<SkinableBarrier>());
  every(GameObject::Create("Slider")->AddComponent<SkinableSlider>());
  every(GameObject::Create("Spike")->AddComponent<SkinableSpike>());
  // The sum of the looks of all eight kinds. It has to be changed by hand whenever a look is added
  // or removed.
  EXPECT_EQ(loaded, 31);
  // Each SetSkin left the look before it to be destroyed at the end of the frame. The step lets
  // that happen before the errors are counted.
  Step();
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game::testing
