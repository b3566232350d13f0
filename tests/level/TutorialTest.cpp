// Tutorial pieces in a real headless world: a zone handing its behaviour the level's preparation,
// starts and resets; zone and hint triggers heard only for the player's ball; the level's targets
// named, grouped, ordered and activated in order; the targets' trigger rule.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "src/foundation/Layers.h"
#include "src/level/TutorialTarget.h"
#include "src/level/TutorialZone.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A tutorial that writes what its zone hands it into the test's journal.
class RecordingTutorial : public engine::Component, public TutorialBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "RecordingTutorial";
  // Points at the test's list and must be set before the zone calls in, because each method writes
  // through it without a check.
  std::vector<std::string>* journal = nullptr;

  void PrepareForGame(Level& level) override {
    // Records the level's object name, so the entry also shows which level the zone passed on.
    journal->push_back("prepare " + level.GetGameObject()->GetName());
  }
  void OnLevelStart() override { journal->push_back("start"); }
  void OnLevelReset() override { journal->push_back("reset"); }
};

class TutorialTest : public LevelScene {
 public:
  Level* LoadLevel(const std::string& name, const Json& fields, const Json& children) {
    // Every level gets an id and a start point. The caller's fields are laid over them, so a field
    // with the same key replaces the default.
    Json all = {{"id", 1}, {"pointStart", Pose({0, 0, 0})}};
    for (const auto& [key, value] : fields.items()) all[key] = value;
    WriteLevel(name, all, children);
    Level* level = LoadAndInit(name);
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    return level;
  }

  // A trigger box of 4 m at the position carrying the component.
  template <class T>
  T* Volume(const Vector3& position) {
    // The box is centred on the object and reaches 2 m to each side, so a ball placed at the same
    // position starts inside it.
    engine::GameObject* volume = engine::GameObject::Create("Volume");
    volume->GetTransform()->SetPosition(position);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    return volume->AddComponent<T>();
  }

  // A target with its trigger child, in the level's list.
  static Json Target(const std::string& name, int group, int index, float z) {
    // The trigger sits on a child and is referred to by path, such as "A/Trigger", so the name
    // must be unique among the level's targets for the reference to find its own collider.
    return Json{{"name", name},
                {"position", {0, 0.5, z}},
                {"components",
                 {{{"type", "TutorialTarget"},
                   {"level", Ref(".")},
                   {"group", group},
                   {"index", index},
                   {"triggerCollider", Ref(name + "/Trigger")}}}},
                {"children",
                 {{{"name", "Trigger"},
                   {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}};
  }
};

TEST_F(TutorialTest, AZoneHandsItsBehaviourThePreparationStartsAndResetsOfItsLevel) {
  Level* level = LoadLevel("zone", {}, Json::array());
  ASSERT_NE(level, nullptr);
  auto zoneObject = [&](const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(level->GetTransform());
    return object;
  };
  engine::GameObject* taught = zoneObject("Taught");
  taught->AddComponent<RecordingTutorial>()->journal = &journal;
  auto* zone = taught->AddComponent<TutorialZone>();
  // The zone learns of starts and resets through this level, so it is set before the level is
  // started.
  zone->SetLevel(level);
  // A zone with nothing to teach hears the same level beside it.
  auto* bare = zoneObject("Bare")->AddComponent<TutorialZone>();
  bare->SetLevel(level);
  ASSERT_NE(zone->GetTutorialBehaviour(), nullptr);
  EXPECT_EQ(bare->GetTutorialBehaviour(), nullptr);

  zone->PrepareForGame();
  bare->PrepareForGame();
  PlayOwnersOrder(*level);
  level->ResetLevel();
  // The first entry comes from the direct call, "reset" then "start" from starting the level in
  // its owner's order, and the last "reset" from ResetLevel. The bare zone goes through the same
  // calls and adds nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"prepare zone", "reset", "start", "reset"}));

  // A behaviour that is gone is no longer called.
  engine::DestroyImmediate(taught->GetComponent<RecordingTutorial>());
  level->StartLevel();
  EXPECT_EQ(zone->GetTutorialBehaviour(), nullptr);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TutorialTest, ZoneAndHintTriggersHearOnlyThePlayersBallEnteringAndLeaving) {
  // The volumes are 20 m apart and reach 2 m each way, so a ball in one is well clear of the
  // other.
  auto* zone = Volume<TutorialZoneTrigger>({0, 1, 0});
  Volume<TutorialHintTrigger>({20, 1, 0});
  std::vector<std::string> heard;
  zone->OnEnter.Add([&] { heard.push_back("zone enter"); });
  zone->OnExit.Add([&] { heard.push_back("zone exit"); });
  // The hint events are static, unlike the zone's, and the handlers write to a local list. The
  // tokens are kept so that the handlers can be removed before that list goes away.
  const engine::EventToken hintEnter =
      TutorialHintTrigger::OnTutorialHintTriggerEnter.Add([&] { heard.push_back("hint enter"); });
  const engine::EventToken hintExit =
      TutorialHintTrigger::OnTutorialHintTriggerExit.Add([&] { heard.push_back("hint exit"); });

  struct Case {
    const char* what;
    int layer;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"the player's ball",
       Layers::VantuSphere,
       {"zone enter", "zone exit", "hint enter", "hint exit"}},
      {"an obstacle", Layers::Obstacle, {}},
      {"a ghost", Layers::VantuSphereGhost, {}},
      {"an opponent", Layers::Enemy, {}},
  };
  for (const Case& c : cases) {
    heard.clear();
    engine::GameObject* body = Ball({0, 1, 0});
    body->SetLayer(c.layer);
    // Without gravity the body stays at the height where it is placed, so it enters and leaves
    // only when the test moves it.
    body->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    Step(2);
    // The stop at z 50 is outside both volumes. It separates leaving the zone from entering the
    // hint, which makes the order of the four entries certain.
    body->GetTransform()->SetPosition({0, 1, 50});
    Step(2);
    body->GetTransform()->SetPosition({20, 1, 0});
    Step(2);
    body->GetTransform()->SetPosition({20, 1, 50});
    Step(2);
    EXPECT_EQ(heard, c.expected) << c.what;
    // The body is already outside both volumes, so switching it off leaves nothing inside a
    // trigger for the next case.
    body->SetActive(false);
  }
  TutorialHintTrigger::OnTutorialHintTriggerEnter.Remove(hintEnter);
  TutorialHintTrigger::OnTutorialHintTriggerExit.Remove(hintExit);
}

TEST_F(TutorialTest, TheLevelOrdersItsTargetsByGroupAndIndexAndActivatesThemInOrder) {
  // The list and the children are both out of index order, and one target belongs to another
  // group, so a sorted answer cannot come from the order in the data.
  Level* level =
      LoadLevel("targets", {{"tutorialTargets", {Ref("C"), Ref("A"), Ref("Other"), Ref("B")}}},
                {Target("C", 1, 2, 6), Target("A", 1, 0, 2), Target("Other", 2, 0, 10),
                 Target("B", 1, 1, 4)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  auto names = [&](int group) {
    std::vector<std::string> found;
    for (TutorialTarget* target : level->GetTutorialTargets(group)) {
      found.push_back(target->GetGameObject()->GetName());
    }
    return found;
  };
  // The objects no longer carry the names from the data: A, with group 1 and index 0, is now
  // "Tutorial 1 Target 0". B and C follow as 1 and 2.
  EXPECT_EQ(names(1), (std::vector<std::string>{"Tutorial 1 Target 0", "Tutorial 1 Target 1",
                                                "Tutorial 1 Target 2"}));
  EXPECT_EQ(names(2), std::vector<std::string>{"Tutorial 2 Target 0"});
  // A group without targets answers with an empty list.
  EXPECT_TRUE(names(3).empty());

  const std::vector<TutorialTarget*> first = level->GetTutorialTargets(1);
  TutorialTarget* other = level->GetTutorialTargets(2).at(0);
  for (TutorialTarget* target : first) {
    EXPECT_FALSE(target->isActivated);
    EXPECT_TRUE(target->triggerCollider->IsEnabled());
  }
  // The middle one, through its trigger: the first comes with it, the last is next.
  EXPECT_EQ(level->SetTutorialTargetActivated(first[1]->triggerCollider.Get()), first[2]);
  EXPECT_TRUE(first[0]->isActivated && first[1]->isActivated);
  EXPECT_FALSE(first[2]->isActivated || other->isActivated);
  EXPECT_FALSE(first[0]->triggerCollider->IsEnabled() || first[1]->triggerCollider->IsEnabled());
  EXPECT_TRUE(first[2]->triggerCollider->IsEnabled());
  // The last answers none; so does a collider that is no target's.
  EXPECT_EQ(level->SetTutorialTargetActivated(first[2]), nullptr);
  EXPECT_TRUE(first[2]->isActivated);
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(level->SetTutorialTargetActivated(stranger), nullptr);

  // A reset brings every target back; physics off takes their triggers away.
  level->ResetLevel();
  for (TutorialTarget* target : first) {
    EXPECT_FALSE(target->isActivated);
    EXPECT_TRUE(target->triggerCollider->IsEnabled());
  }
  // The reset has just turned this trigger on, so finding it off is the effect of the physics
  // switch and not of an earlier activation.
  level->SetEnablePhysics(false);
  EXPECT_FALSE(first[0]->triggerCollider->IsEnabled());
}

TEST_F(TutorialTest, TargetsCompareByIndexAndAfterAMissingOne) {
  auto make = [&](int index) {
    auto* target = engine::GameObject::Create("T")->AddComponent<TutorialTarget>();
    target->index = index;
    target->group = index * 7;  // the group plays no part
    return target;
  };
  const TutorialTarget* low = make(1);
  const TutorialTarget* high = make(4);
  const TutorialTarget* same = make(4);
  // Only the sign matters: negative puts the left one first, and zero means the same index even
  // for two different targets.
  EXPECT_LT(low->CompareTo(high), 0);
  EXPECT_GT(high->CompareTo(low), 0);
  EXPECT_EQ(high->CompareTo(same), 0);
  // A missing target sorts first, so any existing one compares as greater.
  EXPECT_GT(low->CompareTo(nullptr), 0);
}

}  // namespace
}  // namespace game::testing
