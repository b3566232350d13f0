// How each obstacle skin fits itself to the size its obstacle hands it. The skins are built here
// in code with the pieces the templates carry, so each law is seen on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "src/level/SkinBarrier.h"
#include "src/level/SkinBox.h"
#include "src/level/SkinCrate.h"
#include "src/level/SkinHammer.h"
#include "src/level/SkinPropeller.h"
#include "src/level/SkinSlider.h"
#include "src/level/SkinSpike.h"
#include "src/level/SkinWall.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Absolute tolerance. Applied to the cosine of half an angle, as ExpectSameRotation does, it
// admits rotations up to about 1.6 degrees apart.
constexpr float EPS = 1e-4f;

// The three axes are checked with EXPECT, not ASSERT, so one bad axis still lets the other two
// report under the same label.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, EPS) << what;
  EXPECT_NEAR(actual.y, expected.y, EPS) << what;
  EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

// A quaternion and its negative are the same rotation, so the dot product may come out near 1 or
// near -1. Taking its absolute value accepts both.
void ExpectSameRotation(const Quaternion& actual, const Vector3& euler, const std::string& what) {
  const Quaternion expected = engine::Quat::Euler(euler);
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, EPS) << what;
}

// The returned pointer owns nothing: the tests destroy only the root skin and let its pieces go
// with it.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

// A skin that was left off its pivot, turned and scaled, as a reused skin may be.
GameObject* Displaced(const std::string& name) {
  GameObject* root = GameObject::Create(name);
  // No component of the position, angles or scale equals what a sized skin should end with, and
  // the three scales differ, so an axis that SetSize forgets shows up in the checks.
  root->GetTransform()->SetLocalPosition(Vector3(3, 2, 1));
  root->GetTransform()->SetLocalEulerAngles(Vector3(10, 20, 30));
  root->GetTransform()->SetLocalScale(Vector3(4, 5, 6));
  return root;
}

// Scale is left out because the skins disagree on it: uniform skins write their size there, while
// those built of pieces keep the root at 1 and size the pieces.
void ExpectOnPivot(GameObject* skin, const std::string& what) {
  ExpectNear(skin->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0), what + " position");
  ExpectSameRotation(skin->GetTransform()->GetLocalRotation(), Vector3(0, 0, 0),
                     what + " rotation");
}

// The caller keeps its own pointer to the shared material, so it can later compare it with the
// renderer's and see whether the skin swapped in a copy.
engine::MeshRenderer* Drawn(GameObject* piece, const std::shared_ptr<engine::Material>& shared) {
  auto* renderer = piece->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(shared);
  return renderer;
}

// Every test runs an engine, so the game is playing; the authoring tool's case switches the
// authoring mode on.
class SkinSizingTest : public ::testing::Test {
 protected:
  // The authoring mode is static and outlives a test, so it is switched off here even if a test
  // left it on. This body runs before the engine member is destroyed.
  ~SkinSizingTest() override { engine::Application::SetAuthoringMode(false); }

  // Built anew for each test, before its body runs. The name matches the namespace, but lookup
  // before :: ignores variables, so engine::Time and engine.RunFrame() both work inside the tests.
  engine::Engine engine;
};

// Scope guard for the authoring mode. It ends by setting false, not by restoring the earlier
// value, so guards must not be nested. Declare it before the skins in a scope: they are then
// destroyed first, while the mode is still on.
struct Authoring {
  Authoring() { engine::Application::SetAuthoringMode(true); }
  ~Authoring() { engine::Application::SetAuthoringMode(false); }
};

// --- Uniform skins: box, slider, spike ---------------------------------------------------------

TEST_F(SkinSizingTest, UniformSkinsTakeTheSizeOnEveryAxisOnTheirPivot) {
  struct Case {
    const char* kind;
    float size;
  };
  // Size 0 is a legal input and must give a zero scale, not be skipped as invalid.
  for (const Case& c : {Case{"box", 1}, Case{"box", 2.5f}, Case{"slider", 0.5f}, Case{"slider", 3},
                        Case{"spike", 1.5f}, Case{"spike", 0}}) {
    const std::string what = std::string(c.kind) + " " + std::to_string(c.size);
    GameObject* skin = Displaced(what);
    // The kind is wrapped in std::string because == on two char pointers would compare addresses,
    // not letters.
    if (std::string(c.kind) == "box") skin->AddComponent<SkinBox>()->SetSize(c.size);
    if (std::string(c.kind) == "slider") skin->AddComponent<SkinSlider>()->SetSize(c.size);
    if (std::string(c.kind) == "spike") skin->AddComponent<SkinSpike>()->SetSize(c.size);
    ExpectOnPivot(skin, what);
    ExpectNear(skin->GetTransform()->GetLocalScale(), Vector3(c.size, c.size, c.size), what);
    engine::DestroyImmediate(skin);
  }
}

// --- Crate -------------------------------------------------------------------------------------

TEST_F(SkinSizingTest, TheCrateTakesTheLargestUniformScaleThatFitsItsBox) {
  // The expected scale is the smaller of box.x / initial.x and box.y / initial.y. For a (1, 1)
  // template in a (3, 2) box that is min(3, 2) = 2. When a height is zero the rule is dropped and
  // the scale is 1, not the 4, 5, 6 the skin started with.
  struct Case {
    Vector2 initial;
    Vector2 box;
    float scale;
  };
  const std::vector<Case> cases{
      {{2, 1}, {4, 1}, 1},     // wider box: the height limits
      {{2, 1}, {1, 1}, 0.5f},  // narrower box: the width limits
      {{2, 1}, {2, 1}, 1},     // same proportions
      {{1, 1}, {3, 2}, 2},    {{1, 2}, {1, 4}, 1},
      {{2, 1}, {4, 0}, 1},  // a flat box leaves the crate as made
      {{2, 0}, {4, 1}, 1},  // so does a template without a height
  };
  for (const Case& c : cases) {
    const std::string what = "template (" + std::to_string(c.initial.x) + ", " +
                             std::to_string(c.initial.y) + ") in (" + std::to_string(c.box.x) +
                             ", " + std::to_string(c.box.y) + ")";
    GameObject* skin = Displaced("Crate");
    auto* crate = skin->AddComponent<SkinCrate>();
    // The template size has to be set before SetSize, which divides the box by it.
    crate->initialSize = c.initial;
    crate->SetSize(c.box);
    ExpectOnPivot(skin, what);
    ExpectNear(skin->GetTransform()->GetLocalScale(), Vector3(c.scale, c.scale, c.scale), what);
    engine::DestroyImmediate(skin);
  }
}

// --- Hammer ------------------------------------------------------------------------------------

TEST_F(SkinSizingTest, TheHammerStretchesItsHandleAndPutsTheHeadAtItsEnd) {
  // Half the head overlaps the given length. For length 2 and head 1 the handle is 2 - 0.5 = 1.5
  // long and the head's centre sits at z = -1.5. For length 1 and head 2 the handle shrinks to 0
  // and the head lands on the pivot.
  struct Case {
    float lenght;
    float headSize;
  };
  for (const Case& c : {Case{2, 1}, Case{3, 0.5f}, Case{1, 2}}) {
    for (bool mace : {false, true}) {
      const std::string what = std::string(mace ? "mace " : "hammer ") + std::to_string(c.lenght) +
                               " / " + std::to_string(c.headSize);
      GameObject* skin = Displaced(what);
      // The mace is held through the base type, so both kinds take the same pieces and must obey
      // the same law.
      SkinHammer* hammer =
          mace ? skin->AddComponent<SkinHammerMace>() : skin->AddComponent<SkinHammer>();
      hammer->handle = Child(skin, "Handle");
      hammer->head = Child(skin, "Head");
      hammer->SetSize(c.lenght, c.headSize);
      ExpectOnPivot(skin, what);
      ExpectNear(skin->GetTransform()->GetLocalScale(), Vector3(1, 1, 1), what + " skin scale");
      // Only z carries the length. The handle's thickness stays 1 whatever the head size.
      ExpectNear(hammer->handle->GetTransform()->GetLocalScale(),
                 Vector3(1, 1, c.lenght - c.headSize / 2), what + " handle");
      ExpectNear(hammer->head->GetTransform()->GetLocalScale(),
                 Vector3(c.headSize, c.headSize, c.headSize), what + " head scale");
      // The head lies along negative z, at exactly minus the handle's length.
      ExpectNear(hammer->head->GetTransform()->GetLocalPosition(),
                 Vector3(0, 0, c.headSize / 2 - c.lenght), what + " head position");
      engine::DestroyImmediate(skin);
    }
  }
}

// --- Propeller ---------------------------------------------------------------------------------

struct PropellerSkin {
  GameObject* root = nullptr;
  SkinPropeller* skin = nullptr;

  // Starts with one blade, the piece SetSize copies when more are asked for. Both kinds are kept
  // as the base type, so the checks need no second path.
  explicit PropellerSkin(bool treeLog = false) {
    root = Displaced("Propeller");
    skin =
        treeLog ? root->AddComponent<SkinPropellerTreeLog>() : root->AddComponent<SkinPropeller>();
    skin->hub = Child(root, "Hub");
    GameObject* blade = Child(root, "Blade");
    skin->blades.emplace_back(blade);
  }
  // Also runs when an ASSERT leaves the test early, so no propeller remains for later cases.
  ~PropellerSkin() { engine::DestroyImmediate(root); }
};

TEST_F(SkinSizingTest, PropellerBladesAreClampedAndSpreadByWholeDegrees) {
  struct Case {
    // The count asked for is clamped to 1 to 10: -3 and 0 give one blade, 12 gives ten. The length
    // of the angle list is the expected number of blades.
    int32_t asked;
    // Angles are the whole part of i * 360 / count. With seven blades, blade 2 stands at 720 / 7 =
    // 102.86, listed as 102.
    std::vector<float> angles;
  };
  const std::vector<Case> cases{
      {0, {0}},
      {-3, {0}},
      {1, {0}},
      {2, {0, 180}},
      {7, {0, 51, 102, 154, 205, 257, 308}},
      {10, {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}},
      {12, {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}},
  };
  for (const Case& c : cases) {
    for (bool treeLog : {false, true}) {
      const std::string what = std::to_string(c.asked) + " blades" + (treeLog ? " (tree log)" : "");
      PropellerSkin propeller(treeLog);
      const float length = 2.5f;
      const float hub = 0.8f;
      propeller.skin->SetSize(c.asked, length, hub);
      ExpectOnPivot(propeller.root, what);
      ExpectNear(propeller.root->GetTransform()->GetLocalScale(), Vector3(1, 1, 1), what);
      ExpectNear(propeller.skin->hub->GetTransform()->GetLocalScale(), Vector3(hub, hub, hub),
                 what + " hub");
      // The hub is lifted by half its size, here 0.4, and the blades share that height.
      ExpectNear(propeller.skin->hub->GetTransform()->GetLocalPosition(), Vector3(0, hub / 2, 0),
                 what + " hub");
      // ASSERT and not EXPECT: the loop below indexes blades by the expected count and would run
      // past the end of a shorter list.
      ASSERT_EQ(propeller.skin->blades.size(), c.angles.size()) << what;
      for (size_t i = 0; i < c.angles.size(); ++i) {
        engine::Transform* blade = propeller.skin->blades[i]->GetTransform();
        const std::string at = what + " blade " + std::to_string(i);
        // Copies must hang under the skin itself, or they would not move with it or be destroyed
        // with it.
        EXPECT_EQ(blade->GetParent(), propeller.root->GetTransform()) << at;
        // The hub size sets a blade's thickness on x and y, and the length goes on z alone.
        ExpectNear(blade->GetLocalScale(), Vector3(hub, hub, length), at);
        ExpectNear(blade->GetLocalPosition(), Vector3(0, hub / 2, 0), at);
        ExpectSameRotation(blade->GetLocalRotation(), Vector3(0, c.angles[i], 0), at);
      }
    }
  }
}

// Shrinking from 4 to 2 removes entries 0 and 1, so the former third and fourth blades become
// first and second. Callers must not expect blades[0] to stay the same object across a resize.
TEST_F(SkinSizingTest, FewerPropellerBladesDropTheFrontOnes) {
  // With the authoring mode on, dropped blades are destroyed at once, so the child count can be
  // checked without running a frame.
  const Authoring authoring;
  PropellerSkin propeller;
  propeller.skin->SetSize(4, 2, 1);
  ASSERT_EQ(propeller.skin->blades.size(), 4u);
  GameObject* third = propeller.skin->blades[2].Get();
  GameObject* fourth = propeller.skin->blades[3].Get();
  propeller.skin->SetSize(2, 2, 1);
  ASSERT_EQ(propeller.skin->blades.size(), 2u);
  EXPECT_EQ(propeller.skin->blades[0].Get(), third);
  EXPECT_EQ(propeller.skin->blades[1].Get(), fourth);
  EXPECT_EQ(propeller.root->GetTransform()->GetChildCount(), 3) << "hub and two blades";
  // Angles are worked out again from the new index and count: this blade stood at 270 as fourth of
  // four and must now stand at 180 as second of two.
  ExpectSameRotation(fourth->GetTransform()->GetLocalRotation(), Vector3(0, 180, 0), "second");
}

// --- Barrier -----------------------------------------------------------------------------------

TEST_F(SkinSizingTest, ThePlainBarrierScalesItsBody) {
  GameObject* skin = Displaced("Barrier");
  auto* barrier = skin->AddComponent<SkinBarrier>();
  barrier->barrier = Child(skin, "Body");
  // The first argument is the thickness on x and y, the second the length on z. Both go to the
  // body, and the skin's own scale returns to 1.
  barrier->SetSize(0.5f, 3);
  ExpectOnPivot(skin, "barrier");
  ExpectNear(skin->GetTransform()->GetLocalScale(), Vector3(1, 1, 1), "skin");
  ExpectNear(barrier->barrier->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 3), "body");
  engine::DestroyImmediate(skin);
}

// Carries the pieces SkinBarrierSpike needs before SetSize: body, hub, first spike and collider.
// The spike sits under the body and copies join it there, while the collider has an object of its
// own so that it can be moved.
struct SpikeRow {
  GameObject* root = nullptr;
  SkinBarrierSpike* skin = nullptr;

  SpikeRow() {
    root = Displaced("BarrierSpike");
    skin = root->AddComponent<SkinBarrierSpike>();
    GameObject* body = Child(root, "Body");
    // A scale left over from an earlier use. SetSize has to bring it back to 1, or every spike
    // under the body would be three times too large and too far out.
    body->GetTransform()->SetLocalScale(Vector3(3, 3, 3));
    skin->barrier = body;
    skin->hub = Child(root, "Hub");
    skin->spike0 = Child(body, "spike0");
    GameObject* collider = Child(root, "Collider");
    skin->theCollider = collider->AddComponent<engine::CapsuleCollider>();
  }
  ~SpikeRow() { engine::DestroyImmediate(root); }
};

TEST_F(SkinSizingTest, TheSpikeRowFillsItsLengthWithHalvesToEven) {
  struct Case {
    // Extra spikes are (lenght - b) / (0.5 * scale), rounded with halves to the even number and
    // never below 0, where b equals the scale. For scale 2 and length 4 that is (4 - 2) / 1 = 2.
    float scale;
    float lenght;
    int extra;
    // In units of the scale, and equal to extra + 2. With scale 2 and two extra spikes the
    // expected height is 4 * 2 = 8.
    float colliderHeight;
  };
  const std::vector<Case> cases{
      {1, 1, 0, 2},      // b = 1: the first spike alone
      {1, 0.5f, 0, 2},   // shorter than b: still the first spike
      {1, 1.25f, 0, 2},  // 0.5 -> 0
      {1, 1.75f, 2, 4},  // 1.5 -> 2
      {1, 2.25f, 2, 4},  // 2.5 -> 2
      {1, 2.75f, 4, 6},  // 3.5 -> 4
      {1, 1.6f, 1, 3},   // 1.2 -> 1
      {2, 4, 2, 4},      // b = 2, steps of 1
  };
  for (const Case& c : cases) {
    const std::string what =
        "scale " + std::to_string(c.scale) + " length " + std::to_string(c.lenght);
    // The count is checked on its own first, then again on the built row. The 0.75 and 0.5 are the
    // offset of the first spike and the step between spikes, the same numbers the positions below
    // use.
    EXPECT_EQ(SkinBarrierSpike::ExtraSpikes(c.scale, c.lenght, 0.75f, 0.5f), c.extra) << what;
    SpikeRow row;
    row.skin->SetSize(c.scale, c.lenght);
    ExpectOnPivot(row.root, what);
    ExpectNear(row.root->GetTransform()->GetLocalScale(), Vector3(1, 1, 1), what + " skin");
    ExpectNear(row.skin->barrier->GetTransform()->GetLocalScale(), Vector3(1, 1, 1),
               what + " body");
    // Hub and spikes are all drawn at twice the scale.
    const float size = 2 * c.scale;
    ExpectNear(row.skin->hub->GetTransform()->GetLocalScale(), Vector3(size, size, size),
               what + " hub");
    engine::Transform* first = row.skin->spike0->GetTransform();
    ExpectNear(first->GetLocalPosition(), Vector3(0, 0, 0.75f * c.scale), what + " spike0");
    ExpectSameRotation(first->GetLocalRotation(), Vector3(0, 90, 0), what + " spike0");
    ExpectNear(first->GetLocalScale(), Vector3(size, size, size), what + " spike0");
    // The list holds only the copies. spike0 is kept apart and is not counted, so a length with no
    // room for more leaves it empty.
    ASSERT_EQ(static_cast<int>(row.skin->spikes.size()), c.extra) << what;
    for (int i = 0; i < c.extra; ++i) {
      GameObject* spike = row.skin->spikes[static_cast<size_t>(i)].Get();
      const std::string at = what + " spike " + std::to_string(i + 1);
      EXPECT_EQ(spike->GetName(), "spike " + std::to_string(i + 1));
      EXPECT_EQ(spike->GetTransform()->GetParent(), row.skin->barrier->GetTransform()) << at;
      // The copy at index i is one step further than its number in the list, since spike0 holds
      // the first place. For scale 2 the second copy lies at (0.75 + 1) * 2 = 3.5.
      ExpectNear(spike->GetTransform()->GetLocalPosition(),
                 Vector3(0, 0, (0.75f + 0.5f * static_cast<float>(i + 1)) * c.scale), at);
      // Neighbours alternate: spike0 is untilted, the first copy is turned 90 degrees about x, the
      // second is untilted again.
      ExpectSameRotation(spike->GetTransform()->GetLocalRotation(),
                         i % 2 == 0 ? Vector3(90, 90, 0) : Vector3(0, 90, 0), at);
      ExpectNear(spike->GetTransform()->GetLocalScale(), Vector3(size, size, size), at);
    }
    EXPECT_NEAR(row.skin->theCollider->GetHeight(), c.colliderHeight * c.scale, EPS) << what;
    EXPECT_NEAR(row.skin->theCollider->GetRadius(), 0.5f * c.scale, EPS) << what;
    // The centre is half of the filled length (1 + 0.5 * extra) * scale. With two extra spikes and
    // scale 1 the row is 2 long and the centre is at 1.
    ExpectNear(row.skin->theCollider->GetTransform()->GetLocalPosition(),
               Vector3(0, 0, (0.25f * static_cast<float>(c.extra) + 0.5f) * c.scale),
               what + " collider");
  }
}

// A scale this close to zero must return before anything is touched. Taken literally, length 10 at
// scale 0.00005 would ask for almost 400,000 copies.
TEST_F(SkinSizingTest, ATinySpikeRowIsLeftAsItWas) {
  SpikeRow row;
  row.skin->SetSize(1, 3.5f);
  ASSERT_EQ(row.skin->spikes.size(), 5u);
  // Moved off the pivot on purpose: if SetSize got as far as its pivot reset, this position would
  // be lost and the check below would fail.
  row.root->GetTransform()->SetLocalPosition(Vector3(1, 1, 1));
  row.skin->SetSize(0.00005f, 10);
  EXPECT_EQ(row.skin->spikes.size(), 5u);
  ExpectNear(row.root->GetTransform()->GetLocalPosition(), Vector3(1, 1, 1), "untouched");
  // Still the height from the first call, 5 + 2 = 7.
  EXPECT_NEAR(row.skin->theCollider->GetHeight(), 7, EPS);
}

// Length 3.5 gives five copies and length 2 gives two, so the first three go. Names and tilts
// follow the position in the list, not the object.
TEST_F(SkinSizingTest, AShorterSpikeRowDropsTheFirstCopiesAndRenamesTheRest) {
  const Authoring authoring;
  SpikeRow row;
  row.skin->SetSize(1, 3.5f);
  ASSERT_EQ(row.skin->spikes.size(), 5u);
  GameObject* fourth = row.skin->spikes[3].Get();
  GameObject* fifth = row.skin->spikes[4].Get();
  row.skin->SetSize(1, 2);
  ASSERT_EQ(row.skin->spikes.size(), 2u);
  EXPECT_EQ(row.skin->spikes[0].Get(), fourth);
  EXPECT_EQ(row.skin->spikes[1].Get(), fifth);
  EXPECT_EQ(fourth->GetName(), "spike 1");
  EXPECT_EQ(fifth->GetName(), "spike 2");
  // At index 3 this copy was untilted. At index 0 it has to take the tilted pose, so the survivors
  // are posed again and not just renamed.
  ExpectSameRotation(fourth->GetTransform()->GetLocalRotation(), Vector3(90, 90, 0), "spike 1");
  // The authoring case: the dropped copies are gone at once.
  EXPECT_EQ(row.skin->barrier->GetTransform()->GetChildCount(), 3) << "spike0 and two copies";
}

TEST_F(SkinSizingTest, WhileTheGameRunsDroppedSpikesHideAtOnceAndGoAtTheFrameEnd) {
  SpikeRow row;
  row.skin->SetSize(1, 3.5f);
  // Held as a Ref and not a raw pointer, because it is read after the object is destroyed and must
  // then test false.
  engine::Ref<GameObject> first = row.skin->spikes[0];
  row.skin->SetSize(1, 2);
  // Dropping a copy in play only queues its destruction. It has to be hidden meanwhile, or the old
  // spikes would show for the rest of the frame.
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsActiveSelf());
  engine.RunFrame();
  EXPECT_FALSE(first);
  EXPECT_EQ(row.skin->barrier->GetTransform()->GetChildCount(), 3);
}

TEST_F(SkinSizingTest, ASkinWithoutThePieceItCopiesSaysSoAndSizesTheRest) {
  // Created before the skins so that it is already listening when SetSize logs.
  engine::LogCapture log;
  PropellerSkin propeller;
  // The list still has one entry, now pointing at a destroyed object. SetSize must clear that
  // entry and carry on with the hub instead of copying from it.
  engine::DestroyImmediate(propeller.skin->blades[0].Get());
  propeller.skin->SetSize(3, 2, 0.5f);
  EXPECT_TRUE(propeller.skin->blades.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SkinPropeller] Propeller has no blade"));
  ExpectNear(propeller.skin->hub->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f),
             "hub");

  SpikeRow row;
  engine::DestroyImmediate(row.skin->spike0.Get());
  row.skin->SetSize(1, 2);
  EXPECT_TRUE(row.skin->spikes.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SkinBarrierSpike] BarrierSpike has no"));
  // Length 2 has room for two extra spikes, so the height is 2 + 2 = 4 although no copy could be
  // made: it follows the computed count, not the list.
  EXPECT_NEAR(row.skin->theCollider->GetHeight(), 4, EPS) << "the collider still fits the length";
}

// --- Walls -------------------------------------------------------------------------------------

TEST_F(SkinSizingTest, ThePlainWallStretchesByItsTemplateWidth) {
  // The x scale is width / initial.x, so a template 2 wide asked for 3 gets 1.5, with y and z set
  // to 1. The template's height plays no part.
  struct Case {
    Vector2 initial;
    float width;
    float scaleX;
  };
  for (const Case& c : {Case{{1, 1}, 3, 3}, Case{{2, 1}, 3, 1.5f}, Case{{0, 1}, 3, 4}}) {
    GameObject* skin = Displaced("Wall");
    auto* wall = skin->AddComponent<SkinWall>();
    wall->initialSize = c.initial;
    wall->SetSize(c.width);
    const std::string what = "template width " + std::to_string(c.initial.x);
    // The pivot reset is expected even for a template without a width, where the scale is left
    // alone.
    ExpectOnPivot(skin, what);
    // A template without a width keeps its scale.
    const Vector3 expected = c.initial.x != 0 ? Vector3(c.scaleX, 1, 1) : Vector3(4, 5, 6);
    ExpectNear(skin->GetTransform()->GetLocalScale(), expected, what);
    engine::DestroyImmediate(skin);
  }
}

// Builds any of the three walls made of a middle and two ends. The wall types name their fields
// differently, so each is filled through its own type and then kept as a SkinWall.
struct ThreePieceWall {
  GameObject* root = nullptr;
  SkinWall* skin = nullptr;
  GameObject* middle = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  engine::BoxCollider* collider = nullptr;
  // Initialised before the constructor body runs, which is why the body can already hand it to the
  // middle's renderer.
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();

  explicit ThreePieceWall(const std::string& kind) {
    root = Displaced(kind);
    middle = Child(root, "Middle");
    left = Child(root, "Left");
    right = Child(root, "Right");
    // The x values are far from any expected result, while y and z are odd enough to show whether
    // SetSize keeps them.
    left->GetTransform()->SetLocalPosition(Vector3(9, 0.5f, 0.25f));
    right->GetTransform()->SetLocalPosition(Vector3(-9, 0.5f, 0.25f));
    Drawn(middle, shared);
    collider = root->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(1, 2, 0.4f));
    if (kind == "brick") {
      auto* wall = root->AddComponent<SkinWallBrickwall>();
      wall->wallMiddle = middle;
      wall->wallLeft = left;
      wall->wallRight = right;
      wall->theCollider = collider;
      skin = wall;
    } else if (kind == "metal") {
      auto* wall = root->AddComponent<SkinWallMetalFence>();
      wall->middle = middle;
      wall->left = left;
      wall->right = right;
      wall->theCollider = collider;
      skin = wall;
    } else {
      auto* wall = root->AddComponent<SkinWallWoodFence>();
      wall->middle = middle;
      wall->left = left;
      wall->right = right;
      wall->theCollider = collider;
      skin = wall;
    }
  }
  ~ThreePieceWall() { engine::DestroyImmediate(root); }

  // The pointer is borrowed from the renderer and is good only while that renderer keeps the
  // material.
  engine::Material* MiddleMaterial() const {
    return middle->GetComponent<engine::MeshRenderer>()->GetSharedMaterial().get();
  }
};

TEST_F(SkinSizingTest, ThreePieceWallsStretchTheMiddleAndMoveTheEnds) {
  // Brick: middle = (width - 0.7) / 2, ends at minus and plus that value, tiling = width / 2.7.
  // Metal and wood: middle = (width - 1) / 2, left end at 1 - middle, right end mirrored, tiling =
  // width / 3. Wood at width 2 gives middle 0.5 and left 0.5, so the offsets change sign on walls
  // narrower than 3.
  struct Case {
    const char* kind;
    float width;
    float middleScale;
    float leftX;
    float rightX;
    float tiling;
  };
  const std::vector<Case> cases{
      {"brick", 4.7f, 2, -2, 2, 4.7f / 2.7f},
      {"brick", 2.7f, 1, -1, 1, 1},
      {"brick", 1.7f, 0.5f, -0.5f, 0.5f, 1.7f / 2.7f},
      {"metal", 3, 1, 0, 0, 1},
      {"metal", 5, 2, -1, 1, 5.0f / 3},
      {"wood", 5, 2, -1, 1, 5.0f / 3},
      {"wood", 2, 0.5f, 0.5f, -0.5f, 2.0f / 3},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.kind) + " " + std::to_string(c.width);
    ThreePieceWall wall(c.kind);
    wall.skin->SetSize(c.width);
    ExpectOnPivot(wall.root, what);
    ExpectNear(wall.root->GetTransform()->GetLocalScale(), Vector3(1, 1, 1), what + " skin");
    ExpectNear(wall.middle->GetTransform()->GetLocalScale(), Vector3(c.middleScale, 1, 1),
               what + " middle");
    // Only x moves: the pieces keep their height and depth.
    ExpectNear(wall.left->GetTransform()->GetLocalPosition(), Vector3(c.leftX, 0.5f, 0.25f),
               what + " left");
    ExpectNear(wall.right->GetTransform()->GetLocalPosition(), Vector3(c.rightX, 0.5f, 0.25f),
               what + " right");
    // The collider takes the full width directly, not the middle's scale, and keeps its height and
    // depth.
    ExpectNear(wall.collider->GetSize(), Vector3(c.width, 2, 0.4f), what + " collider");
    // The tiling is written to the material, so without a copy every other wall using the same one
    // would be retiled too.
    ASSERT_NE(wall.MiddleMaterial(), wall.shared.get()) << what << ": the middle's own copy";
    EXPECT_NEAR(wall.MiddleMaterial()->GetTextureScale("_MainTex").x, c.tiling, EPS) << what;
    EXPECT_NEAR(wall.MiddleMaterial()->GetTextureScale("_MainTex").y, 1, EPS) << what;
    EXPECT_NEAR(wall.shared->GetTextureScale("_MainTex").x, 1, EPS) << what << ": shared one";
  }
}

TEST_F(SkinSizingTest, AWallMakesItsMaterialCopyOnceAndOnlyWhileTheGameRuns) {
  {
    // The inner block ends this guard, so the second half of the test runs as the playing game.
    const Authoring authoring;
    ThreePieceWall wall("brick");
    wall.skin->SetSize(4.7f);
    EXPECT_EQ(wall.MiddleMaterial(), wall.shared.get()) << "no copy outside the game";
    ExpectNear(wall.middle->GetTransform()->GetLocalScale(), Vector3(2, 1, 1), "still sized");
  }
  ThreePieceWall wall("wood");
  wall.skin->SetSize(5);
  engine::Material* copy = wall.MiddleMaterial();
  ASSERT_NE(copy, wall.shared.get());
  // A second resize must reuse the copy and only rewrite its tiling, here from 5 / 3 to 2 / 3.
  // Copying again on each call would pile up materials.
  wall.skin->SetSize(2);
  EXPECT_EQ(wall.MiddleMaterial(), copy);
  EXPECT_NEAR(copy->GetTextureScale("_MainTex").x, 2.0f / 3, EPS);
}

// One ratio, width / initial.x, drives both the block's scale and its tiling, so the texture keeps
// its density: 5 / 2 = 2.5 for each. The collider gets the plain width, which works because it
// sits on the root and the root's scale stays 1.
TEST_F(SkinSizingTest, TheRoadblockStretchesItsBlockAndTilesItsOwnMaterial) {
  struct Case {
    Vector2 initial;
    float width;
    float stretch;
  };
  for (const Case& c : {Case{{1, 1}, 3, 3}, Case{{2, 1}, 5, 2.5f}}) {
    const std::string what = "roadblock " + std::to_string(c.width);
    GameObject* skin = Displaced(what);
    auto* wall = skin->AddComponent<SkinWallRoadblock>();
    wall->initialSize = c.initial;
    wall->block = Child(skin, "Block");
    auto shared = std::make_shared<engine::Material>();
    Drawn(wall->block.Get(), shared);
    wall->theCollider = skin->AddComponent<engine::BoxCollider>();
    wall->SetSize(c.width);
    ExpectOnPivot(skin, what);
    ExpectNear(skin->GetTransform()->GetLocalScale(), Vector3(1, 1, 1), what + " skin");
    ExpectNear(wall->block->GetTransform()->GetLocalScale(), Vector3(c.stretch, 1, 1), what);
    EXPECT_NEAR(wall->theCollider->GetSize().x, c.width, EPS) << what;
    auto* own = wall->block->GetComponent<engine::MeshRenderer>()->GetSharedMaterial().get();
    ASSERT_NE(own, shared.get()) << what;
    EXPECT_NEAR(own->GetTextureScale("_MainTex").x, c.stretch, EPS) << what;
    EXPECT_NEAR(own->GetTextureScale("_MainTex").y, 1, EPS) << what;
    engine::DestroyImmediate(skin);
  }
}

// --- Spike clip plane and sawblade -------------------------------------------------------------

TEST_F(SkinSizingTest, TheSpikeClipsOnlyItsOwnMaterialAndOnlyWhileTheGameRuns) {
  // One material for every spike in this test, so a plane written to it by mistake would show up
  // on the others.
  auto shared = std::make_shared<engine::Material>();
  const Vector4 plane(0, 1, 0, -0.5f);
  {
    const Authoring authoring;
    GameObject* skin = GameObject::Create("Spike");
    auto* spike = skin->AddComponent<SkinSpike>();
    spike->clippingRenderer = Drawn(Child(skin, "Model"), shared);
    spike->SetClipPlane(plane);
    EXPECT_EQ(spike->clipPlane, plane) << "stored outside the game too";
    // Changing the renderer's material outside the game would alter what is being authored, so
    // here both the pointer and the clip flag have to stay as they were.
    EXPECT_EQ(spike->clippingRenderer->GetSharedMaterial(), shared);
    EXPECT_EQ(shared->GetInt("_Clip"), 0);
    engine::DestroyImmediate(skin);
  }
  GameObject* a = GameObject::Create("Spike A");
  GameObject* b = GameObject::Create("Spike B");
  auto* first = a->AddComponent<SkinSpike>();
  auto* second = b->AddComponent<SkinSpike>();
  first->clippingRenderer = Drawn(Child(a, "Model"), shared);
  second->clippingRenderer = Drawn(Child(b, "Model"), shared);
  first->SetClipPlane(plane);
  // A different plane on the second spike proves that each skin has its own copy: with a common
  // one, this call would overwrite the first spike's plane.
  second->SetClipPlane(Vector4(1, 0, 0, 2));
  engine::Material* own = first->clippingRenderer->GetSharedMaterial().get();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(own->GetVector("_ClipPlane"), plane);
  EXPECT_EQ(own->GetInt("_Clip"), 1);
  EXPECT_EQ(second->clippingRenderer->GetSharedMaterial()->GetVector("_ClipPlane"),
            Vector4(1, 0, 0, 2));
  EXPECT_EQ(shared->GetInt("_Clip"), 0) << "the template's material stays whole";
  // Moving the plane later writes to the copy already made, and the pointer stays the same.
  first->SetClipPlane(Vector4(0, 0, 1, 0));
  EXPECT_EQ(first->clippingRenderer->GetSharedMaterial().get(), own) << "made once";
  EXPECT_EQ(own->GetVector("_ClipPlane"), Vector4(0, 0, 1, 0));

  // No clipping renderer: the plane is only kept.
  GameObject* bare = GameObject::Create("Spike C");
  auto* third = bare->AddComponent<SkinSpike>();
  third->SetClipPlane(plane);
  EXPECT_EQ(third->clipPlane, plane);
  // No renderer means nothing to copy, so no material may be created either.
  EXPECT_EQ(third->material, nullptr);
}

TEST_F(SkinSizingTest, TheSawbladeSpinsAboutItsOwnXAxisEveryFrame) {
  GameObject* skin = GameObject::Create("Slider");
  auto* saw = skin->AddComponent<SkinSliderSawblade>();
  saw->blade = Child(skin, "Blade");
  // Turned a quarter about y so that the blade's own x axis no longer matches its parent's. A spin
  // about the wrong axis would then give a different result.
  saw->blade->GetTransform()->SetLocalEulerAngles(Vector3(0, 90, 0));
  const Quaternion start = saw->blade->GetTransform()->GetLocalRotation();
  float turned = 0;
  for (int i = 0; i < 5; ++i) {
    engine.RunFrame();
    // Read after RunFrame, so the sum uses the step of the frame just run. The speed is in degrees
    // per second.
    turned += saw->speed * engine::Time::DeltaTime();
  }
  // If no time passed, the blade would match its start and the test would pass without proving
  // anything.
  ASSERT_GT(turned, 0);
  // Multiplying on the right applies the turn in the blade's own frame. With the factors swapped
  // it would be a turn about the parent's x axis.
  const Quaternion expected = start * glm::angleAxis(glm::radians(turned), Vector3(1, 0, 0));
  EXPECT_NEAR(std::abs(glm::dot(saw->blade->GetTransform()->GetLocalRotation(), expected)), 1, EPS);
  // The slider part sizes as any slider.
  saw->SetSize(2);
  ExpectNear(skin->GetTransform()->GetLocalScale(), Vector3(2, 2, 2), "sawblade size");
}

}  // namespace
}  // namespace game
