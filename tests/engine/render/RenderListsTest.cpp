// The render system's cameras, lights and renderers: who is in the lists through enabling,
// activation, destruction, templates and scene loads, and that the lists keep the order a search
// of the scene gives, whatever the order things were enabled in. No GL needed.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// What the lists should hold: enabled components on active objects of the live scene, in the
// order a search of the scene visits them.
template <class T>
std::vector<T*> Searched(Engine& engine) {
  // The search also hands back disabled components on active objects, so the component's own flag
  // is checked here; the order of the search is kept as it is.
  std::vector<T*> found;
  for (T* c : engine.GetLiveScene().FindObjectsOfType<T>()) {
    if (c->IsEnabled()) found.push_back(c);
  }
  return found;
}

// The list is chosen at compile time: Camera and Light have their own, and any other T falls
// through to the renderers. The result is a copy, so a vector already fetched does not follow
// later changes. Without a render system it is empty, which then matches Searched only if the
// scene has nothing to list either.
template <class T>
std::vector<T*> Listed(Engine& engine) {
  RenderSystem* render = engine.FindSystem<RenderSystem>();
  if (!render) return {};
  if constexpr (std::is_same_v<T, Camera>) {
    return render->Cameras();
  } else if constexpr (std::is_same_v<T, Light>) {
    return render->Lights();
  } else {
    return render->Renderers();
  }
}

// Makes an object that belongs in all three lists at once. The parent is set before the components
// are added, so under an inactive parent they are added to an object that is already inactive.
GameObject* Viewer(const std::string& name, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->GetTransform()->SetParent(parent, false);
  go->AddComponent<MeshRenderer>();
  go->AddComponent<Camera>();
  go->AddComponent<Light>();
  return go;
}

// 0 when none of the object's three components is listed, 1 when all are, -1 when they disagree.
int ListedState(Engine& engine, GameObject* go) {
  // Generic because the three calls differ in component and list type. A missing component comes
  // in as null, is not found and counts as not listed.
  auto has = [&](auto* c, const auto& list) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  // The three bools add up to 0..3. A sum of 1 or 2 gives -1, which equals neither expected value,
  // so a half-updated set of lists fails every caller's check.
  int count = has(go->GetComponent<Renderer>(), Listed<Renderer>(engine)) +
              has(go->GetComponent<Camera>(), Listed<Camera>(engine)) +
              has(go->GetComponent<Light>(), Listed<Light>(engine));
  return count == 0 ? 0 : count == 3 ? 1 : -1;
}

// Runs each action in a world of its own and checks the lists twice: right after the action, with
// no frame in between, and again after one frame.
TEST(RenderLists, MembershipFollowsEnablingActivationAndDestruction) {
  struct Case {
    const char* name;
    std::function<void(GameObject* x, GameObject* parent)> act;
    bool listed;
    // Differs from listed just for the deferred Destroy, where the object stays listed until the
    // frame has run.
    bool listedAfterFrame;
  };
  auto disableAll = [](GameObject* x) {
    for (const auto& c : x->Components()) {
      // Components() includes the transform, which is left enabled so that the case covers only
      // the three listed components.
      if (c.get() != x->GetTransform()) c->SetEnabled(false);
    }
  };
  const Case cases[] = {
      {"created", [](GameObject*, GameObject*) {}, true, true},
      {"components disabled", [&](GameObject* x, GameObject*) { disableAll(x); }, false, false},
      {"disabled and enabled again",
       [&](GameObject* x, GameObject*) {
         disableAll(x);
         for (const auto& c : x->Components()) c->SetEnabled(true);
       },
       true, true},
      {"object deactivated", [](GameObject* x, GameObject*) { x->SetActive(false); }, false, false},
      {"parent deactivated", [](GameObject*, GameObject* p) { p->SetActive(false); }, false, false},
      {"moved under an inactive object",
       [](GameObject* x, GameObject*) {
         GameObject* off = GameObject::Create("off");
         // Deactivated before x is moved under it, so the reparenting alone has to take x off the
         // lists.
         off->SetActive(false);
         x->GetTransform()->SetParent(off->GetTransform());
       },
       false, false},
      {"parent reactivated",
       [](GameObject*, GameObject* p) {
         p->SetActive(false);
         p->SetActive(true);
       },
       true, true},
      {"destroyed at the end of the frame", [](GameObject* x, GameObject*) { Destroy(x); }, true,
       false},
      {"parent destroyed at once", [](GameObject*, GameObject* p) { DestroyImmediate(p); }, false,
       false},
  };
  for (const Case& c : cases) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* x = Viewer("x", parent->GetTransform());
    // Two of the cases destroy x. The Ref then tests false, and the checks below use 0 instead of
    // reading through the dangling x.
    Ref<GameObject> alive(x);
    c.act(x, parent);
    EXPECT_EQ(alive ? ListedState(engine, x) : 0, c.listed ? 1 : 0) << c.name;
    engine.RunFrame();
    EXPECT_EQ(alive ? ListedState(engine, x) : 0, c.listedAfterFrame ? 1 : 0) << c.name;
    EXPECT_EQ(Listed<Renderer>(engine), Searched<Renderer>(engine)) << c.name;
  }
}

// Objects in the dormant scene must stay off the lists, while what Instantiate makes from them
// joins at once, children included.
TEST(RenderLists, TemplatesNeverJoinTheirCopiesDo) {
  Engine engine;
  GameObject* original = GameObject::Create("template", &engine.GetDormantScene());
  original->AddComponent<MeshRenderer>();
  original->AddComponent<Camera>();
  original->AddComponent<Light>();
  Viewer("live");
  // The child carries a renderer but no camera or light, so each copy of the template adds two
  // renderers and one camera.
  GameObject* templateChild = GameObject::Create("templateChild", &engine.GetDormantScene());
  templateChild->GetTransform()->SetParent(original->GetTransform());
  templateChild->AddComponent<MeshRenderer>();
  EXPECT_EQ(Listed<Renderer>(engine).size(), 1u);

  GameObject* first = Instantiate(original);
  GameObject* second = Instantiate(original);
  EXPECT_EQ(ListedState(engine, first), 1);
  EXPECT_EQ(ListedState(engine, second), 1);
  EXPECT_EQ(ListedState(engine, original), 0);
  // One renderer from "live" and two from each of the two copies: 1 + 2 * 2 = 5. Destroying the
  // first copy takes its child along and leaves 3.
  EXPECT_EQ(Listed<Renderer>(engine).size(), 5u);
  EXPECT_EQ(Listed<Renderer>(engine), Searched<Renderer>(engine));
  DestroyImmediate(first);
  EXPECT_EQ(ListedState(engine, second), 1);
  EXPECT_EQ(Listed<Renderer>(engine).size(), 3u);
  EXPECT_EQ(Listed<Camera>(engine), Searched<Camera>(engine));
}

// No frame is run here, so the lists must be right as soon as LoadScene returns: "first" is gone,
// and the kept object comes before the new scene's.
TEST(RenderLists, ASceneLoadLeavesTheSurvivorsAndTheNewScene) {
  Engine engine;
  SceneManager::Register("first", [](Scene&) { Viewer("first"); });
  SceneManager::Register("second", [](Scene&) { Viewer("second"); });
  SceneManager::LoadScene("first");
  GameObject* kept = Viewer("kept");
  DontDestroyOnLoad(kept);
  SceneManager::LoadScene("second");
  // An ASSERT, since the lines below index the list and would read past its end if it were
  // shorter.
  ASSERT_EQ(Listed<Camera>(engine).size(), 2u);
  EXPECT_EQ(Listed<Camera>(engine)[0]->GetGameObject(), kept);
  EXPECT_EQ(Listed<Camera>(engine)[1]->GetName(), "second");
  EXPECT_EQ(Listed<Light>(engine), Searched<Light>(engine));
}

TEST(RenderLists, FramesNotDrawnCollectNothing) {
  // Counts the calls and passes them on, so it otherwise behaves like a plain MeshRenderer.
  struct Counting : MeshRenderer {
    int collected = 0;
    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override {
      ++collected;
      MeshRenderer::CollectDrawItems(camera, out);
    }
  };
  Engine engine;
  engine.GetOrAddSystem<RenderSystem>().SetDrawMode(DrawMode::None);
  // With a camera and an enabled renderer both present, a count of zero cannot come from a world
  // with nothing to draw.
  GameObject::Create("camera")->AddComponent<Camera>();
  auto* counting = GameObject::Create("counting")->AddComponent<Counting>();
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  EXPECT_EQ(counting->collected, 0);
}

// Random rearrangements of a small world, each followed by a comparison of every list with a
// search of the scene: same members, same order.
TEST(RenderLists, ListsKeepTheScenesOrderThroughRearrangements) {
  Engine engine;
  LogCapture log;  // refused reparentings (into an own subtree) are logged
  // The fixed seed makes a failing step number repeatable. Adding, removing or reordering calls to
  // random() changes all the steps after it.
  std::mt19937 random(18);
  // Refs, because destroying an object also destroys children that have entries of their own. Dead
  // entries are never removed.
  std::vector<Ref<GameObject>> objects;
  // Gives up after eight dead entries and returns null, so the steps below must cope with a or b
  // being null. Both may also be the same object, or one may sit below the other.
  auto pick = [&]() -> GameObject* {
    for (int tries = 0; tries < 8; ++tries) {
      const Ref<GameObject>& ref = objects[random() % objects.size()];
      if (ref) return ref.Get();
    }
    return nullptr;
  };
  for (int i = 0; i < 12; ++i) objects.emplace_back(Viewer("seed" + std::to_string(i)));
  for (int step = 0; step < 600; ++step) {
    GameObject* a = pick();
    GameObject* b = pick();
    std::string what;
    switch (random() % 9) {
      case 0:
        what = "create";
        objects.emplace_back(
            Viewer("made" + std::to_string(step), b ? b->GetTransform() : nullptr));
        break;
      case 1:
        what = "reparent";
        // The condition groups as (b && random() % 4): with a b, three draws in four move a under
        // it and the fourth makes a a root. Without a b, a becomes a root and no number is drawn.
        if (a) a->GetTransform()->SetParent(b && random() % 4 ? b->GetTransform() : nullptr);
        break;
      case 2:
        what = "sibling index";
        // Asks for 0..5 however many siblings there are, so the index can lie past the last one.
        if (a) a->GetTransform()->SetSiblingIndex(static_cast<int>(random() % 6));
        break;
      case 3:
        what = "toggle activity";
        if (a) a->SetActive(!a->IsActiveSelf());
        break;
      case 4: {
        what = "toggle a component";
        if (!a) break;
        const auto& components = a->Components();
        // Index 0, the transform, is left out. The divisor cannot be zero: objects start with four
        // components and lose at most the renderer, so the index is 1..3, or 1..2 without it.
        Component* c = components[1 + random() % (components.size() - 1)].get();
        c->SetEnabled(!c->IsEnabled());
        break;
      }
      case 5:
        what = "destroy";
        // The size counts dead entries too. Starting from 12, nothing is destroyed until nine more
        // objects have been added (21 > 20), so the world has grown a little first.
        if (a && objects.size() > 20) DestroyImmediate(a);
        break;
      case 6:
        what = "instantiate";
        // The new parent may be a itself or something below it. Only the root of the copy gets an
        // entry; copied children are in the lists but are not picked directly.
        if (a) objects.emplace_back(Instantiate(a, b ? b->GetTransform() : nullptr));
        break;
      case 7:
        what = "destroy a renderer";
        // The object lives on without a renderer, so a later pick may find none.
        if (a && a->GetComponent<Renderer>()) DestroyImmediate(a->GetComponent<Renderer>());
        break;
      default:
        what = "frame";
        engine.RunFrame();
        break;
    }
    // Compares the pointers one by one, so a wrong order fails just like a wrong member. ASSERT
    // stops at the first bad step, whose number and action the message gives.
    ASSERT_EQ(Listed<Renderer>(engine), Searched<Renderer>(engine))
        << "step " << step << ": " << what;
    ASSERT_EQ(Listed<Camera>(engine), Searched<Camera>(engine)) << "step " << step << ": " << what;
    ASSERT_EQ(Listed<Light>(engine), Searched<Light>(engine)) << "step " << step << ": " << what;
  }
}

}  // namespace
}  // namespace engine
