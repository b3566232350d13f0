// Destruction, handles that go none, activation callbacks and instantiation of object trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Counts each callback, so a test can tell a callback that ran twice from one that ran once or not
// at all.
struct Counter : Component {
  int awake = 0, enable = 0, disable = 0, destroy = 0, start = 0, updates = 0;
  void Awake() override { ++awake; }
  void OnEnable() override { ++enable; }
  void OnDisable() override { ++disable; }
  void OnDestroy() override { ++destroy; }
  void Start() override { ++start; }
  void Update() override { ++updates; }
};

// Holds references of different kinds for the instantiation test: to an object, to a component, to
// something outside the copied tree, and a list. Fields pairs each with a name and a member
// pointer, so the engine can reach them without knowing this type.
struct Linker : Component {
  Ref<GameObject> child;
  Ref<Counter> counter;
  Ref<GameObject> outside;
  std::vector<Ref<Counter>> counters;
  static constexpr auto Fields() {
    return std::make_tuple(Field("child", &Linker::child), Field("counter", &Linker::counter),
                           Field("outside", &Linker::outside),
                           Field("counters", &Linker::counters));
  }
};

// Destroying an object takes its components and transform with it, so refs to all three go none
// together. Destroy does this at the end of the frame, DestroyImmediate at once, without a frame
// being run.
TEST(Lifetime, RefsReadNoneOnceDestroyed) {
  Engine engine;
  GameObject* go = GameObject::Create("thing");
  Counter* counter = go->AddComponent<Counter>();
  Ref<GameObject> goRef = go;
  Ref<Counter> counterRef = counter;
  Ref<Transform> transformRef = go->GetTransform();

  Destroy(go);
  // Destroy waits for the end of the frame.
  EXPECT_TRUE(goRef);
  engine.RunFrame();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(counterRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(goRef.Get(), nullptr);
  // Get gives null for a dead object, but going through the arrow throws instead of following a
  // null pointer.
  EXPECT_THROW((void)goRef->GetName(), std::logic_error);
  EXPECT_EQ(GameObject::Find("thing"), nullptr);

  GameObject* other = GameObject::Create("other");
  Ref<GameObject> otherRef = other;
  DestroyImmediate(other);
  EXPECT_FALSE(otherRef);
  EXPECT_TRUE(otherRef == nullptr);
}

TEST(Lifetime, DestroyingAParentDestroysTheTreeWithCallbacks) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->GetTransform()->SetParent(parent->GetTransform());
  Counter* pc = parent->AddComponent<Counter>();
  Counter* cc = child->AddComponent<Counter>();
  Ref<Counter> ccRef = cc;
  // Starting at -1 separates a probe that was not called from one that saw a count of 0.
  int childDisable = -1, childDestroy = -1;
  // Copies the counter's totals at the moment its own callbacks run. It is added after the counter
  // on the same object, and reads 1 each time, so the counter's matching callback has already run
  // by then. The raw pointer must still be readable in OnDestroy.
  struct Probe : Component {
    int* disable;
    int* destroy;
    Counter* watched;
    void OnDisable() override { *disable = watched->disable; }
    void OnDestroy() override { *destroy = watched->destroy; }
  };
  auto* probe = child->AddComponent<Probe>();
  probe->disable = &childDisable;
  probe->destroy = &childDestroy;
  probe->watched = cc;
  EXPECT_EQ(pc->awake, 1);
  DestroyImmediate(parent);
  EXPECT_FALSE(ccRef);
  // OnDisable of the whole tree before any OnDestroy.
  EXPECT_EQ(childDisable, 1);
  EXPECT_EQ(childDestroy, 1);
  // The count drops to zero with no frame run, so the child left the scene along with its parent.
  EXPECT_EQ(engine.GetLiveScene().ObjectCount(), 0u);
}

// The component destroys itself while its own method is still on the stack, so its memory has to
// outlast the call.
TEST(Lifetime, ComponentDestroyingItselfInUpdateReturnsSafely) {
  Engine engine;
  struct SelfDestroy : Component {
    int updates = 0;
    void Update() override {
      ++updates;
      DestroyImmediate(this);
      ++updates;  // memory stays valid until the end of the frame
    }
  };
  GameObject* go = GameObject::Create("s");
  // Kept as a ref because the raw pointer must not be read once the frame has ended.
  Ref<SelfDestroy> ref = go->AddComponent<SelfDestroy>();
  engine.RunFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<SelfDestroy>(), nullptr);
  // A second frame shows that the update loop copes with the component being gone.
  engine.RunFrame();
}

TEST(Lifetime, DestroyedObjectsCannotBeBroughtBack) {
  Engine engine;
  GameObject* parent = GameObject::Create("parent");
  GameObject* go = GameObject::Create("gone");
  DestroyImmediate(go);
  // Capturing starts after the destruction, so the two errors counted are those of AddComponent
  // and SetParent, one each.
  LogCapture log;
  // The raw pointer stays readable until the end of the frame, but the object is gone.
  EXPECT_EQ(go->AddComponent<Counter>(), nullptr);
  EXPECT_FALSE(go->GetTransform()->SetParent(parent->GetTransform()));
  EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  engine.RunFrame();
}

// An object keeps its transform for life: the request is refused with an error, and the object
// itself stays alive.
TEST(Lifetime, TransformCannotBeDestroyedAlone) {
  Engine engine;
  LogCapture log;
  GameObject* go = GameObject::Create("t");
  DestroyImmediate(go->GetTransform());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform"));
  EXPECT_TRUE(go->IsAlive());
}

TEST(Lifetime, DelayedDestroyWaitsForGameTime) {
  Engine engine;
  Ref<GameObject> go = GameObject::Create("d");
  Destroy(go.Get(), 0.5f);
  // At 1/60 s a frame, 29 frames make about 0.483 s, just short of the delay. The 30th reaches 0.5
  // s and the object goes at the end of that frame.
  for (int i = 0; i < 29; ++i) engine.RunFrame();
  EXPECT_TRUE(go);
  engine.RunFrame();
  EXPECT_FALSE(go);
}

// OnEnable and OnDisable follow the combined state of the component's own flag and the active
// state of the whole chain of parents. They run only when that combined state changes, while Awake
// runs once, on the first activation.
TEST(Lifetime, ActivationDrivesEnableDisableAndAwakeOfInactiveObjects) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->GetTransform()->SetParent(parent->GetTransform());
  parent->SetActive(false);
  Counter* c = child->AddComponent<Counter>();
  EXPECT_EQ(c->awake, 0);  // inactive in the hierarchy: creation waits
  EXPECT_FALSE(child->IsActiveInHierarchy());
  EXPECT_TRUE(child->IsActiveSelf());
  engine.RunFrame();
  EXPECT_EQ(c->start, 0);

  // Awake and OnEnable run inside this call. Start waits for the next frame, where it comes along
  // with the first Update.
  parent->SetActive(true);
  EXPECT_EQ(c->awake, 1);
  EXPECT_EQ(c->enable, 1);
  engine.RunFrame();
  EXPECT_EQ(c->start, 1);
  EXPECT_EQ(c->updates, 1);

  c->SetEnabled(false);
  EXPECT_EQ(c->disable, 1);
  engine.RunFrame();
  EXPECT_EQ(c->updates, 1);
  child->SetActive(false);
  EXPECT_EQ(c->disable, 1);  // already disabled: no second OnDisable
  c->SetEnabled(true);
  EXPECT_EQ(c->enable, 1);  // object inactive: OnEnable waits
  // Now both the flag and the object are on, so the delayed OnEnable runs and the total becomes 2.
  // Awake does not repeat.
  child->SetActive(true);
  EXPECT_EQ(c->enable, 2);
  EXPECT_EQ(c->awake, 1);
}

// The object's own active flag is untouched; only its place in the tree changes. The first
// OnEnable came from AddComponent, so moving it out again makes the second.
TEST(Lifetime, ReparentingUnderAnInactiveParentDeactivates) {
  Engine engine;
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* go = GameObject::Create("go");
  Counter* c = go->AddComponent<Counter>();
  go->GetTransform()->SetParent(hidden->GetTransform());
  EXPECT_EQ(c->disable, 1);
  EXPECT_FALSE(go->IsActiveInHierarchy());
  go->GetTransform()->SetParent(nullptr);
  EXPECT_EQ(c->enable, 2);
}

TEST(Lifetime, OwnedEventHandlersAreNeverCalledAfterTheOwnerDies) {
  Engine engine;
  Event<int> event;
  int calls = 0;
  GameObject* listener = GameObject::Create("listener");
  Counter* owner = listener->AddComponent<Counter>();
  // The component is passed as owner, which ties the handler to its life: destroying the game
  // object is enough and no token has to be kept.
  event.Add(owner, [&](int) { ++calls; });
  event.Raise(1);
  DestroyImmediate(listener);
  event.Raise(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.Count(), 0u);
}

// A reference to something inside the copied tree must point at its counterpart in the copy, or
// the copy would act on its template. A reference to something outside the tree stays as it was.
TEST(Lifetime, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
  Engine engine;
  GameObject* outside = GameObject::Create("outside");
  // A template in the dormant scene: no callbacks there.
  Scene& templates = engine.GetDormantScene();
  GameObject* root = GameObject::Create("Gate", &templates);
  root->SetTag("Finish");
  root->SetLayer(3);
  GameObject* child = GameObject::Create("Child", &templates);
  child->GetTransform()->SetParent(root->GetTransform());
  child->GetTransform()->SetLocalPosition({1, 2, 3});
  Counter* templateCounter = child->AddComponent<Counter>();
  EXPECT_EQ(templateCounter->awake, 0);
  auto* linker = root->AddComponent<Linker>();
  linker->child = child;
  linker->counter = templateCounter;
  linker->outside = outside;
  linker->counters = {templateCounter};

  // Given no scene, the copy lands in the live scene although its template is in the dormant one,
  // so its callbacks run at once.
  GameObject* copy = Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetScene(), &engine.GetLiveScene());
  EXPECT_EQ(copy->GetName(), "Gate");
  EXPECT_EQ(copy->GetTag(), "Finish");
  EXPECT_EQ(copy->GetLayer(), 3);
  Transform* copiedChild = copy->GetTransform()->Find("Child");
  ASSERT_NE(copiedChild, nullptr);
  EXPECT_EQ(copiedChild->GetLocalPosition(), Vector3(1, 2, 3));
  auto* copiedLinker = copy->GetComponent<Linker>();
  auto* copiedCounter = copiedChild->GetComponent<Counter>();
  EXPECT_EQ(copiedLinker->child.Get(), copiedChild->GetGameObject());
  EXPECT_EQ(copiedLinker->counter.Get(), copiedCounter);
  // References inside a vector are remapped like single ones.
  EXPECT_EQ(copiedLinker->counters[0].Get(), copiedCounter);
  EXPECT_EQ(copiedLinker->outside.Get(), outside);
  EXPECT_EQ(copiedCounter->awake, 1);
  EXPECT_EQ(copiedCounter->enable, 1);
  // Copying must not wake the template itself.
  EXPECT_EQ(templateCounter->awake, 0);
  EXPECT_NE(copy->GetInstanceID(), root->GetInstanceID());
}

// The copy keeps the sleeper's inactive flag, so landing in the live scene is not enough to wake
// it. Awake and OnEnable come with SetActive.
TEST(Lifetime, InactiveTemplateObjectsWakeOnFirstActivation) {
  Engine engine;
  GameObject* root = GameObject::Create("T", &engine.GetDormantScene());
  GameObject* sleeper = GameObject::Create("Sleeper", &engine.GetDormantScene());
  sleeper->GetTransform()->SetParent(root->GetTransform());
  sleeper->SetActive(false);
  sleeper->AddComponent<Counter>();
  GameObject* copy = Instantiate(root);
  Counter* c = copy->GetTransform()->Find("Sleeper")->GetComponent<Counter>();
  EXPECT_EQ(c->awake, 0);
  c->GetGameObject()->SetActive(true);
  EXPECT_EQ(c->awake, 1);
  EXPECT_EQ(c->enable, 1);
}

TEST(Lifetime, InstantiateUnderAParentKeepsLocalOrWorldPose) {
  Engine engine;
  GameObject* parent = GameObject::Create("parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  GameObject* original = GameObject::Create("original");
  original->GetTransform()->SetPosition({1, 0, 0});
  // With false, the original's position (1, 0, 0) is taken as local to the parent at x = 10, which
  // gives 11 in the world.
  GameObject* local = Instantiate(original, parent->GetTransform(), false);
  EXPECT_NEAR(local->GetTransform()->GetPosition().x, 11, 1e-5);
  // With true, the world position is kept, so x stays 1 under the same parent.
  GameObject* world = Instantiate(original, parent->GetTransform(), true);
  EXPECT_NEAR(world->GetTransform()->GetPosition().x, 1, 1e-5);
  GameObject* placed = Instantiate(original, Vector3(0, 5, 0), Quaternion(1, 0, 0, 0));
  EXPECT_NEAR(placed->GetTransform()->GetPosition().y, 5, 1e-5);
}

// Global lookups search active objects, and paths given to them start at a root. A transform's own
// Find starts at its children and also reaches inactive ones.
TEST(Lifetime, FindsByNamePathTagAndType) {
  Engine engine;
  GameObject* ui = GameObject::Create("UI");
  GameObject* panel = GameObject::Create("Panel");
  panel->GetTransform()->SetParent(ui->GetTransform());
  GameObject* button = GameObject::Create("Button");
  button->GetTransform()->SetParent(panel->GetTransform());
  button->SetTag("Clickable");
  button->AddComponent<Counter>();

  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // a path starts at a root
  EXPECT_EQ(ui->GetTransform()->Find("Panel/Button"), button->GetTransform());
  EXPECT_EQ(GameObject::FindWithTag("Clickable"), button);
  EXPECT_EQ(engine.GetLiveScene().FindObjectOfType<Counter>(), button->GetComponent<Counter>());
  EXPECT_EQ(GameObject::FindObjectOfType<Counter>(), button->GetComponent<Counter>());
  EXPECT_EQ(GameObject::FindObjectsOfType<Counter>().size(), 1u);
  EXPECT_EQ(ui->GetComponentInChildren<Counter>(), button->GetComponent<Counter>());
  // The search upwards begins with the object itself, so it returns the button's own transform and
  // not the panel's.
  EXPECT_EQ(button->GetComponentInParent<Transform>(), button->GetTransform());

  panel->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);  // only active objects
  EXPECT_EQ(ui->GetTransform()->Find("Panel/Button"), button->GetTransform());
  EXPECT_EQ(engine.GetLiveScene().FindObjectOfType<Counter>(), nullptr);
  // Passing true includes inactive objects, so the counter under the hidden panel is found again.
  EXPECT_NE(engine.GetLiveScene().FindObjectOfType<Counter>(true), nullptr);
}

TEST(Lifetime, SendMessageReachesDeclaredOperations) {
  Engine engine;
  struct Receiver : Component {
    int hits = 0;
    std::string lastText;
    void Hit() { ++hits; }
    // The argument can hold several types, so the text is taken only if a string is what arrived;
    // anything else is ignored.
    void Say(const MessageArg& arg) {
      if (auto* text = std::get_if<std::string>(&arg)) lastText = *text;
    }
    // Maps the names that messages use to the methods. A method not listed here, or listed under
    // another name, cannot be reached by that message.
    static void DeclareOperations(OperationTable& ops) {
      ops.Add("Hit", &Receiver::Hit);
      ops.Add("Say", &Receiver::Say);
    }
  };
  GameObject* go = GameObject::Create("r");
  auto* r = go->AddComponent<Receiver>();
  EXPECT_TRUE(go->SendMessage("Hit"));
  EXPECT_TRUE(go->SendMessage("Say", std::string("hello")));
  EXPECT_EQ(r->hits, 1);
  EXPECT_EQ(r->lastText, "hello");
  LogCapture log;
  // A name that nobody handles returns false and logs an error that contains the name.
  EXPECT_FALSE(go->SendMessage("Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
  EXPECT_FALSE(go->SendMessage("Missing", {}, false));
}

TEST(Lifetime, ApplicationPauseAndQuitReachComponents) {
  // Declared outside the engine's block because the listener writes here through a pointer.
  // Checking after the engine is gone also shows that its shutdown adds no further events.
  std::vector<std::string> events;
  {
    Engine engine;
    struct Listener : Component {
      std::vector<std::string>* events;
      void OnApplicationPause(bool paused) override {
        events->push_back(paused ? "pause" : "resume");
      }
      void OnApplicationQuit() override { events->push_back("quit"); }
    };
    GameObject::Create("l")->AddComponent<Listener>()->events = &events;
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(true);  // repeated: ignored
    engine.SetApplicationPaused(false);
    engine.RunFrame();
    // Quitting sends a pause before the quit, which accounts for the second "pause" in the
    // expected list.
    engine.RequestQuit();
    EXPECT_TRUE(engine.HasQuit());
    engine.RunFrame();  // nothing runs after quitting
  }
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
}

TEST(Lifetime, RunQuitsAfterTheFrameLimit) {
  Engine engine;
  EXPECT_EQ(engine.Run(5), 0);
  EXPECT_TRUE(engine.HasQuit());
  EXPECT_EQ(engine.GetTime().frameCount, 5u);
}

// While ids are pinned, they count up from a fixed start, so the same job gives the same ids each
// time. Objects made in a shared scope take ids from the ordinary counter, so a cache that is
// filled in one run and not in another does not shift the rest.
TEST(Lifetime, PinnedInstanceIdsRepeatAJobWhateverRanBefore) {
  Engine engine;
  // One job: three objects, one of them made while shared ids are kept (a cache would).
  auto job = [] {
    Object::PinInstanceIds(1 << 30);
    std::vector<int> ids;
    ids.push_back(GameObject::Create("a")->GetInstanceID());
    {
      // Lasts until the end of this block; the next object, b, is numbered from the pinned range
      // again.
      Object::SharedInstanceIds shared;
      const int cached = GameObject::Create("cache")->GetInstanceID();
      EXPECT_LT(cached, 1 << 30);
    }
    ids.push_back(GameObject::Create("b")->GetInstanceID());
    Object::UnpinInstanceIds();
    return ids;
  };
  const std::vector<int> first = job();
  const int between = GameObject::Create("between")->GetInstanceID();
  EXPECT_LT(between, 1 << 30);
  EXPECT_EQ(first.front(), 1 << 30);
  // The second run matches although the ordinary counter has moved on since the first.
  EXPECT_EQ(job(), first);
  // Unpinning goes back to the ordinary counter where it left off, so it does not hand out earlier
  // ids again.
  EXPECT_GT(GameObject::Create("after")->GetInstanceID(), between);
}

}  // namespace
}  // namespace engine
