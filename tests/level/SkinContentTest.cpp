// Every skin a level can choose ships as a template the skinable obstacles load by name, and its
// root carries the skin component with the pieces that component sizes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/SkinBarrier.h"
#include "src/level/SkinBox.h"
#include "src/level/SkinCrate.h"
#include "src/level/SkinHammer.h"
#include "src/level/SkinPropeller.h"
#include "src/level/SkinSlider.h"
#include "src/level/SkinSpike.h"
#include "src/level/SkinWall.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::GameObject;

class SkinContentTest : public LevelScene {
 public:
  // The skins come from the shipped content. Clearing the cache after changing the root keeps a
  // template loaded under another root from answering for one of the same name.
  SkinContentTest() {
    engine::Resources::SetRoot(VANTU_CONTENT_DIR);
    engine::Resources::ClearCache();
  }
};

// A piece the component names: set, and inside the skin.
void ExpectPiece(GameObject* skin, const engine::Object* piece, const std::string& what) {
  // A fatal assertion leaves this helper but not its caller, so callers that go on to use the
  // piece test it for null again.
  ASSERT_NE(piece, nullptr) << what;
  // Takes either a game object or a component, whose own object is then used; nothing else may be
  // passed, as the cast below is not checked.
  const GameObject* go = dynamic_cast<const GameObject*>(piece);
  if (!go) go = static_cast<const engine::Component*>(piece)->GetGameObject();
  bool inside = false;
  // The climb starts at the piece itself, so one sitting on the skin's root, such as a collider
  // there, counts as inside.
  for (const engine::Transform* t = go->GetTransform(); t; t = t->GetParent()) {
    inside = inside || t == skin->GetTransform();
  }
  EXPECT_TRUE(inside) << what << " lies outside the skin";
}

// Its renderer's "_MainTex" repeats, so the tiling the wall sets shows.
void ExpectRepeatingTexture(GameObject* piece, const std::string& what) {
  // Each assertion guards the dereference after it: renderer, then material, then texture. Any gap
  // ends the check with the piece's name.
  auto* renderer = piece->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr) << what;
  ASSERT_NE(renderer->GetSharedMaterial(), nullptr) << what;
  auto texture = renderer->GetSharedMaterial()->GetTexture("_MainTex");
  ASSERT_NE(texture, nullptr) << what;
  EXPECT_EQ(texture->wrapMode, engine::WrapMode::Repeat) << what;
}

// Shared by the three walls made of a middle between two sides. The expected sizes come first and
// the component's own after them; swapping the pairs would still compile.
void CheckWallPieces(GameObject* skin, float sides, float middleSize, float actualSides,
                     float actualMiddle, GameObject* middle, GameObject* left, GameObject* right,
                     engine::BoxCollider* collider, const std::string& name) {
  EXPECT_FLOAT_EQ(actualSides, sides) << name;
  EXPECT_FLOAT_EQ(actualMiddle, middleSize) << name;
  ExpectPiece(skin, middle, name + " middle");
  ExpectPiece(skin, left, name + " left");
  ExpectPiece(skin, right, name + " right");
  ExpectPiece(skin, collider, name + " collider");
  // ExpectPiece has already reported a null, so this only keeps the texture check from using one.
  if (middle) ExpectRepeatingTexture(middle, name + " middle");
  if (collider) {
    // The collider has to span the whole wall at its initial size: 2 + 2 x 0.35 = 2.7 for the
    // brick wall and 2 + 2 x 0.5 = 3 for the fences.
    EXPECT_NEAR(collider->GetSize().x, middleSize + 2 * sides, 1e-4f) << name;
  }
}

// Pairs a template's name with the check for its root. The name is handed back to the check so
// that failures say which skin they concern.
struct Look {
  std::string name;
  std::function<void(GameObject* skin, const std::string& name)> check;
};

// Fetches the skin's component from the root, where a component on a child would not count. It
// reports a missing one without stopping, because a function returning a value cannot use fatal
// assertions, so callers must test the result.
template <class T>
T* Root(GameObject* skin, const std::string& name) {
  T* component = skin->GetComponent<T>();
  EXPECT_NE(component, nullptr) << name << " carries no " << T::TYPE_NAME;
  // The exact kind, not a variant of it.
  if (component) {
    // typeid of the object gives its real class, so a SkinHammerMace found through a SkinHammer
    // pointer is a mismatch. The component is still returned, and the checks of its pieces go on.
    EXPECT_EQ(typeid(*component), typeid(T)) << name;
  }
  return component;
}

// Builds the table of checks without loading anything; they run later, one skin at a time, in the
// test.
std::vector<Look> Looks() {
  std::vector<Look> looks;
  // Prefix and value joined give the template's name, so "Wall" and "Brickwall" make
  // "WallBrickwall". The check is taken as auto, since each lambda has a type of its own, and
  // becomes a std::function in the Look.
  auto add = [&looks](std::string prefix, std::string value, auto check) {
    looks.push_back({prefix + value, check});
  };
  for (const char* value : {"PlaceHolder", "Case", "Cardbox", "Safebox"}) {
    add("Box", value, [](GameObject* s, const std::string& n) { Root<SkinBox>(s, n); });
  }
  for (const char* value : {"PlaceHolder", "Sofa", "Bookcase", "Tire"}) {
    add("Crate", value, [](GameObject* s, const std::string& n) {
      // Both sides of the initial size must be above zero; an unset one would show up here.
      if (auto* crate = Root<SkinCrate>(s, n)) {
        EXPECT_GT(crate->initialSize.x, 0) << n;
        EXPECT_GT(crate->initialSize.y, 0) << n;
      }
    });
  }
  add("Wall", "PlaceHolder", [](GameObject* s, const std::string& n) {
    if (auto* wall = Root<SkinWall>(s, n)) {
      EXPECT_GT(wall->initialSize.x, 0) << n;
    }
  });
  add("Wall", "Brickwall", [](GameObject* s, const std::string& n) {
    if (auto* w = Root<SkinWallBrickwall>(s, n)) {
      CheckWallPieces(s, 0.35f, 2, w->initialSidesSize, w->initialMiddleSize, w->wallMiddle.Get(),
                      w->wallLeft.Get(), w->wallRight.Get(), w->theCollider.Get(), n);
    }
  });
  add("Wall", "WoodFence", [](GameObject* s, const std::string& n) {
    if (auto* w = Root<SkinWallWoodFence>(s, n)) {
      CheckWallPieces(s, 0.5f, 2, w->initialSidesSize, w->initialMiddleSize, w->middle.Get(),
                      w->left.Get(), w->right.Get(), w->theCollider.Get(), n);
    }
  });
  add("Wall", "MetalFence", [](GameObject* s, const std::string& n) {
    if (auto* w = Root<SkinWallMetalFence>(s, n)) {
      CheckWallPieces(s, 0.5f, 2, w->initialSidesSize, w->initialMiddleSize, w->middle.Get(),
                      w->left.Get(), w->right.Get(), w->theCollider.Get(), n);
    }
  });
  // This wall is one block without separate sides, so the shared check of the three pieces does
  // not fit and its parts are checked here.
  add("Wall", "Roadblock", [](GameObject* s, const std::string& n) {
    if (auto* w = Root<SkinWallRoadblock>(s, n)) {
      ExpectPiece(s, w->block.Get(), n + " block");
      ExpectPiece(s, w->theCollider.Get(), n + " collider");
      if (w->block) ExpectRepeatingTexture(w->block.Get(), n + " block");
      EXPECT_GT(w->initialSize.x, 0) << n;
    }
  });
  for (const char* value : {"PlaceHolder", "Mace", "Nordic", "Toy"}) {
    // The lambda runs after the loop has ended, so it keeps its own copy of the pointer, which
    // leads to a string literal and stays valid.
    add("Hammer", value, [value](GameObject* s, const std::string& n) {
      SkinHammer* hammer =
          std::string(value) == "Mace" ? Root<SkinHammerMace>(s, n) : Root<SkinHammer>(s, n);
      if (!hammer) return;
      ExpectPiece(s, hammer->handle.Get(), n + " handle");
      ExpectPiece(s, hammer->head.Get(), n + " head");
      // The mace is a SkinHammer with an arm added: handle and head are checked for every hammer,
      // the arm for this kind alone.
      if (auto* mace = dynamic_cast<SkinHammerMace*>(hammer)) {
        ExpectPiece(s, mace->maceArm.Get(), n + " mace arm");
      }
    });
  }
  for (const char* value : {"PlaceHolder", "Sweeper", "Sausage", "TreeLog"}) {
    add("Propeller", value, [value](GameObject* s, const std::string& n) {
      // The tree log has a component class of its own; the other three looks must carry exactly
      // the plain one.
      SkinPropeller* propeller = std::string(value) == "TreeLog" ? Root<SkinPropellerTreeLog>(s, n)
                                                                 : Root<SkinPropeller>(s, n);
      if (!propeller) return;
      ExpectPiece(s, propeller->hub.Get(), n + " hub");
      // Fatal because the next line reads the first blade, which an empty list does not have.
      ASSERT_EQ(propeller->blades.size(), 1u) << n << ": one blade, the template of the others";
      ExpectPiece(s, propeller->blades[0].Get(), n + " blade");
    });
  }
  for (const char* value : {"PlaceHolder", "BaseballBat"}) {
    add("Barrier", value, [](GameObject* s, const std::string& n) {
      if (auto* barrier = Root<SkinBarrier>(s, n)) ExpectPiece(s, barrier->barrier.Get(), n);
    });
  }
  add("Barrier", "Spike", [](GameObject* s, const std::string& n) {
    auto* row = Root<SkinBarrierSpike>(s, n);
    if (!row) return;
    ExpectPiece(s, row->barrier.Get(), n + " body");
    ExpectPiece(s, row->hub.Get(), n + " hub");
    ExpectPiece(s, row->spike0.Get(), n + " spike0");
    ExpectPiece(s, row->theCollider.Get(), n + " collider");
    // The template ships with spike0 alone and the list of spikes still empty.
    EXPECT_TRUE(row->spikes.empty()) << n;
    EXPECT_FLOAT_EQ(row->spike0Pos, 0.75f) << n;
    EXPECT_FLOAT_EQ(row->spikeLength, 0.5f) << n;
    if (row->theCollider) {
      EXPECT_EQ(row->theCollider->GetDirection(), 2) << n << ": along the row";
    }
    if (row->spike0 && row->barrier) {
      // Stricter than lying inside the skin: spike0 must hang directly under the barrier's body.
      EXPECT_EQ(row->spike0->GetTransform()->GetParent(), row->barrier->GetTransform()) << n;
    }
  });
  for (const char* value : {"PlaceHolder", "Sawblade", "SunDisk", "NinjaStar"}) {
    add("Slider", value, [value](GameObject* s, const std::string& n) {
      // The neutral look has the plain slider, while the sawblade, the sun disk and the ninja star
      // share one component whose blade needs a speed above zero.
      if (std::string(value) == "PlaceHolder") {
        Root<SkinSlider>(s, n);
      } else if (auto* saw = Root<SkinSliderSawblade>(s, n)) {
        ExpectPiece(s, saw->blade.Get(), n + " blade");
        EXPECT_GT(saw->speed, 0) << n;
      }
    });
  }
  for (const char* value : {"PlaceHolder", "Pillar", "Roadcone"}) {
    add("Spike", value, [](GameObject* s, const std::string& n) {
      auto* spike = Root<SkinSpike>(s, n);
      if (!spike) return;
      ExpectPiece(s, spike->clippingRenderer.Get(), n + " clipping renderer");
      // The check above reports a missing renderer but returns only from itself, so the lambda has
      // to stop here.
      if (!spike->clippingRenderer) return;
      // The lit shader honours "_ClipPlane" and "_Clip".
      ASSERT_NE(spike->clippingRenderer->GetSharedMaterial(), nullptr) << n;
      EXPECT_EQ(spike->clippingRenderer->GetSharedMaterial()->ShaderName(), "Standard") << n;
      // Counts renderers of every kind, those on inactive children included, so a hidden second
      // one would be noticed too.
      EXPECT_EQ(s->GetComponentsInChildren<engine::Renderer>(true).size(), 1u)
          << n << ": the clip plane cuts one renderer, so the spike is drawn by one";
    });
  }
  return looks;
}

TEST_F(SkinContentTest, EveryChoosableSkinLoadsWithItsComponentAndPieces) {
  const std::vector<Look> looks = Looks();
  // Every value of every kind, the neutral look included.
  ASSERT_EQ(looks.size(), 31u);
  // Counted from 0, Roadblock at 4 matches the five walls in the table; a value put in before it
  // would break this line.
  EXPECT_EQ(static_cast<int>(SkinsWall::Roadblock), 4);
  for (const Look& look : looks) {
    // Emptied for each skin, so the error count at the end of the loop belongs to this one.
    log.Clear();
    GameObject* skin = ResourceHandler::LoadSkinableItemSkin(look.name);
    // Everything after this uses the skin, so a template that does not load ends the whole test
    // and the later looks are not tried.
    ASSERT_NE(skin, nullptr) << look.name;
    EXPECT_EQ(skin->GetName(), look.name);
    look.check(skin, look.name);
    // Something to draw, all of it resolved, and something to hit.
    const auto renderers = skin->GetComponentsInChildren<engine::MeshRenderer>(true);
    EXPECT_FALSE(renderers.empty()) << look.name;
    for (engine::MeshRenderer* renderer : renderers) {
      const std::string at = look.name + "/" + renderer->GetGameObject()->GetName();
      // The mesh is looked for on the renderer's own object, and it must have vertices: a filter
      // with an empty mesh would draw nothing.
      auto* filter = renderer->GetGameObject()->GetComponent<engine::MeshFilter>();
      ASSERT_NE(filter, nullptr) << at;
      ASSERT_NE(filter->GetSharedMesh(), nullptr) << at;
      EXPECT_GT(filter->GetSharedMesh()->GetVertexCount(), 0) << at;
      ASSERT_FALSE(renderer->GetSharedMaterials().empty()) << at;
      // Every slot is looked at, since a mesh may use several materials and one unresolved slot is
      // enough to spoil the look.
      for (const auto& material : renderer->GetSharedMaterials())
        EXPECT_NE(material, nullptr) << at;
    }
    // Skins must be solid, so no collider, on inactive children either, may be a trigger; the
    // check after the loop asks for at least one.
    for (engine::Collider* collider : skin->GetComponentsInChildren<engine::Collider>(true)) {
      EXPECT_FALSE(collider->IsTrigger()) << look.name;
    }
    EXPECT_FALSE(skin->GetComponentsInChildren<engine::Collider>(true).empty()) << look.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << look.name;
    // No frame runs between two skins, so the destroying has to be immediate for the next one to
    // load into a scene without this one.
    engine::DestroyImmediate(skin);
  }
}

}  // namespace
}  // namespace game::testing
