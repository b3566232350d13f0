// The skull bridge on real physics: a ball resting on a plank shrinks it away in about four
// seconds while it glows, respawns leave the gap and the level's reset restores every plank; the
// eye rays follow the plank under the ball and spread once one was shortened below 3; a quick
// crossing starts one shrink per plank; the authoring layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/Layers.h"
#include "src/level/SkullBridge.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Writes its body's position into the ball's record every frame, as the player's body does.
class RecordFollower : public engine::Component {
 public:
  // The body moves while the record is a separate component, so without this copy the hub's target
  // would stay at the spawn point. A record that reads as null skips the frame.
  engine::Ref<VantuTarget> record;
  void Update() override {
    if (VantuTarget* target = record.Get()) target->position = GetTransform()->GetPosition();
  }
};

// Authored as every plank's tintColorTop and used again as the far end of the colour blend
// expected in the re-hit test, so the two cannot drift apart.
const engine::Color TINT{1, 0.2f, 0.1f, 1};

// A vector field as templates spell it.
Json V(float x, float y, float z) { return Json{{"x", x}, {"y", y}, {"z", z}}; }

// MakeBridge must run first, because it fills container_, which PlankOf, Length and the ray
// helpers dereference. MakeBall fills hub. RaySpread and RaysShown also need the head, so they do
// not work after MakeBridge(false).
class SkullBridgeTest : public LevelScene {
 public:
  // Plank centres run from 0.6 to 0.6 + 7 × 1.2 = 9 along the bridge. The trigger box in
  // MakeBridge, centred at 5 and 9.8 long, spans 0.1 to 9.9 and so covers all of those centres.
  // Adding planks means widening that box.
  static constexpr int PLANKS = 8;
  static constexpr float STEP = 1.2f;  // plank width 1 + gap 0.2

  // The bridge's planks, laid along world +z from the origin; the head stands to its side.
  static Json Plank(int i) {
    // Pads to two digits: 3 gives "Plank_03", 12 gives "Plank_12". The authoring test looks the
    // children up by these exact names.
    const std::string name = "Plank_" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    const std::string path = "Bridge/" + name;
    return Json{{"name", name},
                {"layer", "Terrain Static"},
                {"components",
                 {{{"type", "MeshFilter"}, {"mesh", {{"resource", "Meshes/SkullBridgePlank"}}}},
                  {{"type", "MeshRenderer"},
                   {"materials",
                    {{{"resource", "Prefabs/_Level/Materials/SkullPlankTop"}},
                     {{"resource", "Prefabs/_Level/Materials/SkullPlankSides"}}}}},
                  {{"type", "BoxCollider"}, {"size", V(1, 0.25f, 1)}},
                  {{"type", "SkullBridgePlank"},
                   {"theRenderer", Ref(path)},
                   {"theCollider", Ref(path)},
                   {"tintColorTop", {{"r", TINT.r}, {"g", TINT.g}, {"b", TINT.b}, {"a", 1}}}}}}};
  }

  // Writes the level, loads it and looks up the container. Returns null when the level does not
  // load, with container_ left unset, so callers assert on the result before touching a plank.
  Level* MakeBridge(bool withHead = true) {
    Json planks = Json::array();
    Json refs = Json::array();
    for (int i = 0; i < PLANKS; ++i) {
      planks.push_back(Plank(i));
      // The name is read back out of the plank's own JSON, so the container's reference and the
      // child's name come from one place.
      refs.push_back(Ref("Bridge/" + Plank(i)["name"].get<std::string>()));
    }
    Json container = {{"type", "SkullBridgeContainer"},
                      {"level", Ref(".")},
                      {"boxCollider", Ref("Bridge")},
                      {"planks", refs},
                      {"plank0", Ref("Bridge/Plank_00")}};
    if (withHead) container["skullBridgeHead"] = Ref("Head");
    // The rotation turns local x onto world +z and local -z onto world up. That is why the
    // trigger's centre at z -0.4 lies 0.4 above the origin, and why its size of 4 in y runs across
    // the bridge.
    const Json bridge = {{"name", "Bridge"},
                         {"rotation", {90, -90, 0}},
                         {"components",
                          {{{"type", "BoxCollider"},
                            {"isTrigger", true},
                            {"center", V(5, 0, -0.4f)},
                            {"size", V(9.8f, 4, 1)}},
                           container}},
                         {"children", planks}};
    // Each ray has two points in its own space: the eye at 0 and a far end one unit ahead. The
    // bridge moves the far end, whose x is the spread and whose z is the reach.
    auto ray = [](const char* name, float x) {
      return Json{{"name", name},
                  {"position", {x, 0, 0}},
                  {"components",
                   {{{"type", "LineRenderer"},
                     {"useWorldSpace", false},
                     {"positions", Json::array({V(0, 0, 0), V(0, 0, 1)})}}}}};
    };
    const Json head = {{"name", "Head"},
                       {"position", {4, 3, 5}},
                       {"components",
                        {{{"type", "SkullBridgeHead"},
                          {"eyeRayL", Ref("Head/Eyes/RayL")},
                          {"eyeRayR", Ref("Head/Eyes/RayR")},
                          {"raycastPoint", Ref("Head/Eyes")}}}},
                       {"children",
                        {{{"name", "Eyes"},
                          {"position", {0, 0, 0.4}},
                          {"children", {ray("RayL", -0.15f), ray("RayR", 0.15f)}}}}}};
    Json children = Json::array({bridge});
    if (withHead) children.push_back(head);
    WriteLevel("bridge", {{"pointStart", Pose({0, 0, 0})}}, children);
    Level* level = LoadAndInit("bridge");
    EXPECT_NE(level, nullptr);
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    PlayOwnersOrder(*level);
    container_ = level->GetGameObject()->GetComponentInChildren<SkullBridgeContainer>();
    return level;
  }

  // The player's ball with its record and the hub reading it.
  engine::GameObject* MakeBall(const Vector3& position) {
    // The record gets its position here as well as from RecordFollower, since the follower writes
    // only from its first Update and the hub may be read before that.
    engine::GameObject* ball = Ball(position);
    auto* record = ball->AddComponent<VantuTarget>();
    record->position = position;
    ball->AddComponent<RecordFollower>()->record = record;
    auto* hubObject = engine::GameObject::Create("Game");
    hub = hubObject->AddComponent<Gameplay>();
    hub->standAlone = false;
    hub->mainVantuTarget = record;
    return ball;
  }

  // Above the middle of plank i, resting on it.
  static Vector3 OnPlank(int i) { return {0, 0.78f, STEP * 0.5f + STEP * static_cast<float>(i)}; }

  // at() throws on an index outside the list instead of reading past its end.
  SkullBridgePlank* PlankOf(int i) const { return container_->planks.at(i).Get(); }
  float Length(int i) const { return PlankOf(i)->GetTransform()->GetLocalScale().x; }

  // Sideways offset of the right ray's far end, 0 while the ray points straight ahead.
  float RaySpread() const { return container_->skullBridgeHead->eyeRayR->GetPosition(1).x; }
  bool RaysShown() const {
    return container_->skullBridgeHead->eyeRayL->IsEnabled() &&
           container_->skullBridgeHead->eyeRayR->IsEnabled();
  }

  SkullBridgeContainer* container_ = nullptr;
  Gameplay* hub = nullptr;
};

TEST_F(SkullBridgeTest, StartLaysThePlanksOutAtFullLengthWithTheirOwnMaterials) {
  ASSERT_NE(MakeBridge(), nullptr);
  ASSERT_NE(container_, nullptr);
  // Loaded through the same resource path as the planks' JSON, so it serves as the untouched
  // reference for both identity and colour.
  const auto shared = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/SkullPlankTop");
  for (int i = 0; i < PLANKS; ++i) {
    SCOPED_TRACE(i);
    SkullBridgePlank* plank = PlankOf(i);
    EXPECT_EQ(plank->index, i);
    EXPECT_FLOAT_EQ(Length(i), 4);
    const Vector3 local = plank->GetTransform()->GetLocalPosition();
    // Half a pitch plus one pitch per plank: plank 3 sits at 0.6 + 3.6 = 4.2.
    EXPECT_NEAR(local.x, 0.6f + STEP * static_cast<float>(i), 1e-5f);
    EXPECT_LE(std::abs(local.y), 0.2f + 1e-5f) << "staggered by at most 0.2";
    // Half the collider's thickness of 0.25, towards world up, which puts the walking surface at
    // height 0.25.
    EXPECT_FLOAT_EQ(local.z, -0.125f);
    ASSERT_NE(plank->materialTop, nullptr);
    EXPECT_NE(plank->materialTop, shared) << "each plank glows on its own copy";
    EXPECT_EQ(plank->initColorTop, shared->GetColor("_Color"));
    // Odd planks are offset by half a tile.
    EXPECT_FLOAT_EQ(plank->materialTop->GetTextureOffset("_MainTex").x, (i % 2) * 0.5f);
    EXPECT_EQ(container_->planksColliders.Find(plank->theCollider.Get()) != nullptr, true);
  }
  // The board lies across the bridge, top up: world x is its length.
  const Vector3 across = PlankOf(0)->GetTransform()->Right();
  // The absolute value accepts a board turned either way round, since only its axis matters.
  EXPECT_NEAR(std::abs(across.x), 1, 1e-4f);
}

TEST_F(SkullBridgeTest, ABallRestingOnAPlankShrinksItAwayInAboutFourSeconds) {
  ASSERT_NE(MakeBridge(), nullptr);
  engine::GameObject* ball = MakeBall(OnPlank(2));
  // Starts with the full length, so the loop appends nothing until the plank has reached a
  // different whole number.
  std::vector<float> lengths{Length(2)};
  float goneAt = -1;
  float glowWhileResting = 0;
  const float start = engine::Time::GameTime();
  // The frame limit ends the wait if the plank never vanishes. goneAt then stays -1 and the timing
  // check fails instead of the test hanging.
  for (int frame = 0; frame < 300 && goneAt < 0; ++frame) {
    Step();
    // Sampled well after the first contact. A single hit's glow is gone within 0.2 s, so a value
    // still near 1 means the hits keep coming.
    if (frame == 30) glowWhileResting = PlankOf(2)->currentTint;
    // Rounding to thousandths lets a shrink that ends at 2.9996 count as 3, while 2.98 is passed
    // over as not whole. Comparing with the last entry keeps a length that holds for several
    // frames from being listed twice.
    const float length = std::round(Length(2) * 1000) / 1000;
    if (lengths.empty() || (lengths.back() != length && std::floor(length) == length)) {
      lengths.push_back(length);
    }
    // Tested after the length is recorded, so the final 0 enters the list before the loop ends.
    if (!PlankOf(2)->GetGameObject()->IsActiveSelf()) goneAt = engine::Time::GameTime() - start;
  }
  EXPECT_EQ(lengths, (std::vector<float>{4, 3, 2, 1, 0}));
  EXPECT_NEAR(goneAt, 4.0f, 0.1f) << "four shrinks, one a second";
  EXPECT_GT(glowWhileResting, 0.9f) << "re-hit every frame";
  for (int i : {0, 1, 3, 7}) EXPECT_FLOAT_EQ(Length(i), 4) << "plank " << i << " untouched";
  Step(40);
  EXPECT_LT(ball->GetTransform()->GetPosition().y, 0) << "the ball falls through the gap";

  // A respawn leaves the gap; the level's reset brings everything back.
  hub->Respawn(0);
  Step();
  EXPECT_FALSE(PlankOf(2)->GetGameObject()->IsActiveSelf());
  // No frame is stepped between the reset and the checks below, so the reset itself has to restore
  // the planks rather than leave it to a later Update.
  container_->GetLevel()->ResetLevel();
  for (int i = 0; i < PLANKS; ++i) {
    SCOPED_TRACE(i);
    SkullBridgePlank* plank = PlankOf(i);
    EXPECT_TRUE(plank->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Length(i), 4);
    EXPECT_FALSE(plank->shrinking);
    EXPECT_EQ(plank->materialTop->GetColor("_Color"), plank->initColorTop);
    EXPECT_EQ(plank->materialSides->GetColor("_Color"), plank->initColorSides);
    EXPECT_EQ(plank->materialTop->GetColor("_EmissionColor"), engine::Color(0, 0, 0, 1));
    // The tiling along the board equals its length again, 4 repeats for 4 units.
    EXPECT_FLOAT_EQ(plank->materialTop->GetTextureScale("_MainTex").x, 4);
  }
  // Crossable again: a ball put on the restored plank rests on it.
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0});
  ball->GetTransform()->SetPosition(OnPlank(2));
  Step(20);
  // A ball at rest on the board has its centre near 0.75. With the plank still missing it would
  // have dropped below this bound.
  EXPECT_GT(ball->GetTransform()->GetPosition().y, 0.5f);
}

TEST_F(SkullBridgeTest, TheEyeRaysFollowThePlankAndSpreadOnlyBelowThree) {
  ASSERT_NE(MakeBridge(), nullptr);
  MakeBall(OnPlank(4));
  // The trigger reports the ball through the physics step, so the bridge knows nothing of it
  // before a frame has run.
  Step(2);
  ASSERT_TRUE(container_->sphereEntered);
  EXPECT_TRUE(RaysShown());
  // The head watches the ball.
  engine::Transform* head = container_->skullBridgeHead->GetTransform();
  const Vector3 toBall = glm::normalize(hub->mainVantuTarget->position - head->GetPosition());
  // A dot product above 0.999 allows roughly two and a half degrees between the head's forward
  // axis and the ball.
  EXPECT_GT(glm::dot(head->Forward(), toBall), 0.999f);
  // While the plank is longer than 2, the rays stay together.
  std::vector<std::pair<float, float>> spreadByLength;
  for (int frame = 0; frame < 230; ++frame) {
    Step();
    // A vanished plank is left out, so the last entry is the final length at which it was still
    // there.
    if (PlankOf(4)->GetGameObject()->IsActiveSelf()) {
      spreadByLength.emplace_back(Length(4), RaySpread());
    }
  }
  ASSERT_FALSE(spreadByLength.empty());
  for (const auto& [length, spread] : spreadByLength) {
    SCOPED_TRACE(length);
    // The spread steps up as the plank passes whole lengths: 0 down to 3, 0.25 between 3 and 2,
    // 0.5 below 2. Lengths under 1 match no branch here; the check after the loop reads the last
    // sample.
    if (length >= 3) {
      EXPECT_FLOAT_EQ(spread, 0);
    } else if (length >= 2) {
      EXPECT_FLOAT_EQ(spread, 0.25f);
    } else if (length >= 1) {
      // The shrink to 2 can end a rounding error below it, such as 1.9995, while the spread still
      // belongs to the step before. Hence the margin at 1.999.
      EXPECT_FLOAT_EQ(spread, length >= 1.999f ? 0.25f : 0.5f);
    }
  }
  EXPECT_FLOAT_EQ(spreadByLength.back().second, 0.5f);
  // The rays reach the plank from the eyes (their length in the eyes' space).
  engine::Transform* eyes = container_->skullBridgeHead->raycastPoint.Get();
  const float reach = container_->skullBridgeHead->eyeRayL->GetPosition(1).z;
  EXPECT_NEAR(reach, glm::length(container_->raysTargetPositionCurr - eyes->GetPosition()), 1e-3f);

  // Spread for the rest of the bridge's life: a fresh plank under the ball keeps them apart.
  hub->mainVantuTarget->GetGameObject()->GetTransform()->SetPosition(OnPlank(6));
  // Without this the ball would carry its old motion, including any fall, onto the new plank.
  hub->mainVantuTarget->GetGameObject()->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0});
  Step(5);
  // On a new bridge a plank this long gives a spread of 0. Reading 0.5 below therefore shows that
  // the spread depends on the shortest plank so far, kept in plankScale, and not on the plank
  // underfoot.
  EXPECT_GT(Length(6), 3) << "a plank in its first shrink";
  EXPECT_FLOAT_EQ(RaySpread(), 0.5f);
  EXPECT_TRUE(RaysShown());
  container_->GetLevel()->ResetLevel();
  EXPECT_FLOAT_EQ(container_->plankScale, 3) << "a restored bridge is as new";
  // The ball still stands where it stood: the reset does not hit the restored plank under it.
  Step(3);
  EXPECT_FLOAT_EQ(Length(6), 4);
  EXPECT_FALSE(PlankOf(6)->shrinking);
  EXPECT_FLOAT_EQ(PlankOf(6)->currentTint, 0);
  EXPECT_FALSE(RaysShown());
}

TEST_F(SkullBridgeTest, OutsideTheBridgeTheRaysHideAndAQuickCrossingShrinksEachPlankOnce) {
  ASSERT_NE(MakeBridge(), nullptr);
  // A run-up level with the planks' tops.
  engine::GameObject* runUp = engine::GameObject::Create("RunUp");
  // The box is 1 high and 6 long, so its top lies at -0.25 + 0.5 = 0.25 and it ends at z -0.1,
  // just short of the trigger.
  runUp->GetTransform()->SetPosition({0, -0.25f, -3.1f});
  runUp->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 6});
  engine::GameObject* ball = MakeBall({0, 0.76f, -3});
  Step(2);
  EXPECT_FALSE(container_->sphereEntered);
  EXPECT_FALSE(RaysShown());
  // Driven across at 10 m/s: about a tenth of a second over each plank.
  auto* body = ball->GetComponent<engine::Rigidbody>();
  bool shownOnTheWay = false;
  for (int frame = 0; frame < 90; ++frame) {
    const Vector3 velocity = body->GetVelocity();
    // Only the forward speed is forced. Keeping the vertical part leaves gravity and the contact
    // in charge of holding the ball on the boards, and zero x keeps it on the centre line.
    body->SetVelocity({0, velocity.y, 10});
    Step();
    shownOnTheWay = shownOnTheWay || RaysShown();
  }
  EXPECT_TRUE(shownOnTheWay);
  EXPECT_GT(ball->GetTransform()->GetPosition().z, STEP * PLANKS) << "across";
  EXPECT_FALSE(container_->sphereEntered);
  EXPECT_FALSE(RaysShown()) << "hidden once the ball has left";
  // A shrink takes about a second and the last planks were hit late in the crossing, so they need
  // this time to finish.
  Step(60);
  for (int i = 0; i < PLANKS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(Length(i), 3) << "one shrink each, completed after the ball has gone";
    EXPECT_FALSE(PlankOf(i)->shrinking);
    EXPECT_LT(PlankOf(i)->currentTint, 0.001f) << "the glow faded";
  }
}

TEST_F(SkullBridgeTest, APlankHitAgainWhileShrinkingOnlyRefreshesItsGlow) {
  ASSERT_NE(MakeBridge(false), nullptr);
  SkullBridgePlank* plank = PlankOf(0);
  plank->Hit();
  EXPECT_TRUE(plank->shrinking);
  EXPECT_FLOAT_EQ(plank->scaleTo, 3);
  Step(30);
  // Taken in mid-shrink. If a second hit restarted the timer, a ball resting on a plank would hold
  // the shrink back for ever.
  const float time = plank->shrinkTime;
  EXPECT_LT(plank->currentTint, 0.001f) << "the glow fades within 0.2 s";
  plank->Hit();
  EXPECT_FLOAT_EQ(plank->currentTint, 1);
  EXPECT_FLOAT_EQ(plank->scaleTo, 3);
  EXPECT_FLOAT_EQ(plank->shrinkTime, time);
  // The colour is written during the frame, after the glow has faded a little, so the expected
  // blend uses the tint as it stands after the step.
  Step();
  EXPECT_EQ(plank->materialTop->GetColor("_Color"),
            engine::Color::Lerp(plank->initColorTop, TINT, plank->currentTint));
}

TEST_F(SkullBridgeTest, EditorHelperLaysOutTheBridgeOnlyWhileAuthoring) {
  ASSERT_NE(MakeBridge(false), nullptr);
  engine::Transform* bridge = container_->GetTransform();
  // Outside authoring nothing moves.
  container_->bridgeLength = 20;
  container_->EditorHelper();
  EXPECT_EQ(bridge->GetChildCount(), PLANKS);

  // This switch is global to the process, so it is turned off again below to keep later tests out
  // of authoring mode.
  engine::Application::SetAuthoringMode(true);
  struct Case {
    float length;
    int children;
  };
  // 20 / 1.2 gives 16 planks; 2 / 1.2 gives one, which leaves the children alone.
  for (const Case& c : {Case{20, 16}, Case{2, 16}, Case{6, 5}}) {
    SCOPED_TRACE(c.length);
    container_->bridgeLength = c.length;
    container_->EditorHelper();
    ASSERT_EQ(bridge->GetChildCount(), c.children);
    const auto* box = container_->boxCollider.Get();
    // The trigger follows the length even when the planks are left alone: length 2 gives a centre
    // of 1 and a size of 1.8.
    EXPECT_EQ(box->GetCenter(), Vector3(c.length * 0.5f, 0, -0.4f));
    EXPECT_EQ(box->GetSize(), Vector3(c.length - 0.2f, 4, 1));
  }
  // Figures that give no layout are refused and leave the planks alone.
  for (const auto& [width, gap] : {std::pair{0.0f, 0.0f}, std::pair{1e-6f, 0.0f}}) {
    SCOPED_TRACE(width);
    log.Clear();
    // The length is still 6. A pitch of 0 would divide by zero, and a pitch of 1e-6 would ask for
    // about six million planks.
    container_->plankWidth = width;
    container_->planksGap = gap;
    container_->EditorHelper();
    EXPECT_EQ(bridge->GetChildCount(), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
  container_->plankWidth = 1;
  container_->planksGap = 0.2f;
  engine::Application::SetAuthoringMode(false);
  EXPECT_EQ(bridge->GetChild(0)->GetGameObject()->GetName(), "Plank_00") << "the pattern stays";
  EXPECT_EQ(bridge->GetChild(1)->GetGameObject()->GetName(), "Plank_01");
  EXPECT_EQ(bridge->GetChild(4)->GetGameObject()->GetName(), "Plank_04");
  // The container's own list has to shrink with the children, or it would keep entries for removed
  // planks.
  ASSERT_EQ(container_->planks.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(container_->planks[i]->GetTransform()->GetLocalPosition().x, 0.6f + STEP * i,
                1e-5f);
    EXPECT_NE(container_->planks[i]->theCollider.Get(), nullptr);
  }
}

}  // namespace
}  // namespace game::testing
