/*
 * Drives the game world frame by frame and carries components from Awake to OnDestroy. Awaken
 * enters a component in one list per callback its type declares, and the frame phases walk those
 * lists, skipping whatever is unstarted, disabled, inactive or destroyed. Callbacks may create and
 * destroy freely during a walk: leaving a list only blanks a slot, and destroyed objects are
 * parked in the graveyard. EndFrame then closes the blanks and frees the memory, once no walk is
 * in progress.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/ComponentAccess.h"
#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;
// A signal handler may do very little, so it only sets this flag; BeginFrame turns it into a quit
// request. Several signals before a frame make one request.
volatile std::sig_atomic_t signalQuit = 0;

void OnQuitSignal(int) { signalQuit = 1; }

// A fixed step runs when the accumulated time reaches its length to within this fraction of it,
// so a frame clock of exactly 1/60 s and a float step of 1/60 s keep one step per frame.
constexpr double FIXED_STEP_TOLERANCE = 1e-4;

// Collects an object and its descendants in tree order.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  // Parents come before their children. Callers walk the collected list instead of the live
  // hierarchy, which callbacks may change under them.
  out.push_back(&root);
  Transform* t = root.GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) CollectTree(*t->GetChild(i)->GetGameObject(), out);
}

}  // namespace

Engine::Engine(std::unique_ptr<FrameClock> clock)
    : frameClock(clock ? std::move(clock) : std::make_unique<DeterministicFrameClock>()),
      routines(time) {
  // Engines can nest: the one current before is remembered and put back by the destructor. This
  // engine becomes current before its scenes are built, so code they run can already find it.
  previousCurrent = currentEngine;
  currentEngine = this;
  liveScene = std::make_unique<Scene>("", true, this);
  dormantScene = std::make_unique<Scene>("Templates", false, this);
  sceneManager = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Live objects go through their OnDisable/OnDestroy as on any destruction.
  std::vector<GameObject*> roots = liveScene->GetRootObjects();
  // The roots were copied because each destroy takes its object out of the scene's own root list.
  for (GameObject* root : roots) DestroyNow(root);
  routines.StopEverything();
  routines.Compact();
  FreeGraveyard();
  liveScene.reset();
  dormantScene.reset();
  // Owned systems go last: objects destroyed above may still have talked to them.
  systems.clear();
  ownedSystems.clear();
  if (currentEngine == this) currentEngine = previousCurrent;
}

Engine* Engine::Current() { return currentEngine; }

Engine& Engine::Require() {
  if (!currentEngine) throw std::logic_error("No engine is running");
  return *currentEngine;
}

void Engine::InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void Engine::SetFrameClock(std::unique_ptr<FrameClock> clock) {
  if (clock) frameClock = std::move(clock);
}

SystemOrder EngineSystem::FrameOrder() const { return SystemOrder::Game; }

void Engine::AddSystem(EngineSystem* system) {
  if (!system || std::find(systems.begin(), systems.end(), system) != systems.end()) return;
  const SystemOrder order = system->FrameOrder();
  // upper_bound places the system after those with an equal number: adding 800 to 100, 800, 10000
  // puts it before 10000. The search needs a sorted list, so a system's FrameOrder must not change
  // while it is in the loop.
  auto at = std::upper_bound(
      systems.begin(), systems.end(), order,
      [](SystemOrder value, const EngineSystem* s) { return value < s->FrameOrder(); });
  systems.insert(at, system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems, system); }

// The frame loop.

int Engine::Run(int64_t maxFrames) {
  int64_t frames = 0;
  // A negative maxFrames means no limit; zero runs no frame but still goes through the quit
  // sequence below.
  while (!quitDone && (maxFrames < 0 || frames < maxFrames)) {
    RunFrame();
    ++frames;
  }
  if (!quitDone) RunQuitSequence();
  return 0;
}

void Engine::RunFrame() {
  if (quitDone) return;
  // While this is set, RequestQuit only records the wish and EndFrame carries it out, so a quit
  // never cuts a frame short.
  insideFrame = true;
  BeginFrame();
  // Each hook walks a copy of the list, so a system may add or remove systems from inside it. One
  // added there joins from the next hook on.
  for (EngineSystem* s : std::vector(systems)) s->OnPollInput();
  RunFixedSteps();
  RunStarts();
  RunList(LIST_UPDATE, &Component::Update);
  routines.RunFramePhase();
  delayedCalls.Run(time.time);
  for (EngineSystem* s : std::vector(systems)) s->OnAnimate(time.deltaTime, time.unscaledDeltaTime);
  RunList(LIST_LATE_UPDATE, &Component::LateUpdate);
  for (EngineSystem* s : std::vector(systems)) s->OnRender();
  routines.RunEndOfFramePhase();
  for (EngineSystem* s : std::vector(systems)) s->OnEndOfFrame();
  EndFrame();
  insideFrame = false;
}

void Engine::BeginFrame() {
  if (signalQuit) {
    signalQuit = 0;
    Log::Info("[Engine] quit requested by a signal");
    RequestQuit();
  }
  double raw = frameClock->NextFrameDelta();
  if (raw < 0) raw = 0;
  time.realtime += raw;
  // Only realtime takes the uncapped delta. With a raw delta of 2 s, a maximum of 0.25 s and a
  // time scale of 0.5, realtime grows by 2, unscaledTime by 0.25, and time and the fixed
  // accumulator by 0.125. The cap thus also limits how many fixed steps follow a long stall.
  double capped = std::min(raw, static_cast<double>(time.maximumDeltaTime));
  double scaled = capped * time.timeScale;
  time.unscaledDeltaTime = static_cast<float>(capped);
  time.deltaTime = static_cast<float>(scaled);
  time.unscaledTime += capped;
  time.time += scaled;
  time.frameCount += 1;
  fixedAccumulator += scaled;
}

void Engine::RunFixedSteps() {
  const double step = time.fixedDeltaTime;
  if (step <= 0) return;
  // The remainder carries over to later frames: 0.05 s accumulated with a 0.02 s step runs two
  // steps and leaves 0.01 s. A step let through by the tolerance can overdraw slightly, hence the
  // floor at zero.
  while (fixedAccumulator + step * FIXED_STEP_TOLERANCE >= step) {
    fixedAccumulator = std::max(0.0, fixedAccumulator - step);
    time.fixedTime += step;
    time.inFixedStep = true;
    RunStarts();
    RunList(LIST_FIXED_UPDATE, &Component::FixedUpdate);
    for (EngineSystem* s : std::vector(systems)) s->OnPhysicsStep(time.fixedDeltaTime);
    for (EngineSystem* s : std::vector(systems)) s->OnPhysicsContacts();
    routines.RunFixedPhase();
    time.inFixedStep = false;
    if (quitDone) return;
  }
}

void Engine::RunStarts() {
  std::vector<Component*>& queue = lists[LIST_START];
  // Index loop: a Start may create components, which join the queue and start in this pass too.
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* c = queue[i];
    if (!c) continue;
    if (c->destroyed) continue;
    // The entry stays queued, so the component is tried again in each later pass until it is
    // enabled on an active object.
    if (!c->enabled || !c->gameObject->activeInHierarchy) continue;
    // The slot is given up before Start runs, so a component destroyed by its own Start has no
    // stale slot here, and none is started twice.
    queue[i] = nullptr;
    c->listSlots[LIST_START] = -1;
    listsHaveHoles = true;
    // Set for types without a Start too, because RunList skips components that have not started.
    c->started = true;
    if (c->type->Has(CALLBACK_START)) c->Start();
  }
}

void Engine::RunList(List list, void (Component::*callback)()) {
  std::vector<Component*>& entries = lists[list];
  // The size is read again each round and entries are reached by index, because a callback may
  // awaken components and grow the list. Such newcomers are visited but skipped, as they have not
  // started yet.
  for (size_t i = 0; i < entries.size(); ++i) {
    Component* c = entries[i];
    if (!c || !c->started || !c->enabled || c->destroyed || !c->gameObject->activeInHierarchy) {
      continue;
    }
    (c->*callback)();
  }
}

void Engine::RunDueDestroys() {
  // Ones added while destroying (OnDestroy destroying others) wait a frame.
  if (pendingDestroys.empty()) return;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (PendingDestroy& p : pendingDestroys) {
    (p.dueAt <= time.time + TimeState::TOLERANCE ? due : later).push_back(std::move(p));
  }
  pendingDestroys = std::move(later);
  for (PendingDestroy& p : due) {
    // The anchor outlives the object, so it is asked before the raw pointer is used. If a parent
    // and its child are both due, destroying the parent takes the child along and the child's
    // entry is skipped here.
    if (p.anchor->alive) DestroyNow(p.object);
  }
}

void Engine::EndFrame() {
  RunDueDestroys();
  sceneManager->RunPendingLoad();
  // The quit sequence follows the destroys and the scene load, so its callbacks see their results.
  // Freeing comes last because any of these steps can still destroy objects.
  if (quitRequested && !quitDone) RunQuitSequence();
  routines.Compact();
  CompactLists();
  FreeGraveyard();
}

void Engine::RequestQuit() {
  if (!quitRequested) Log::Info("[Engine] quit requested");
  quitRequested = true;
  if (!insideFrame && !quitDone) RunQuitSequence();
}

void Engine::RunQuitSequence() {
  quitRequested = true;
  if (!applicationPaused) SetApplicationPaused(true);
  // The copy keeps the walk steady while callbacks change the list. Its pointers stay readable
  // because destroyed components keep their memory until FreeGraveyard, so the destroyed flag can
  // be tested.
  std::vector<Component*> listeners = lists[LIST_QUIT];
  for (Component* c : listeners) {
    if (c && !c->destroyed && c->enabled && c->gameObject->activeInHierarchy) {
      c->OnApplicationQuit();
    }
  }
  for (EngineSystem* s : std::vector(systems)) s->OnApplicationQuit();
  quitDone = true;
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused) return;
  applicationPaused = paused;
  std::vector<Component*> listeners = lists[LIST_PAUSE];
  for (Component* c : listeners) {
    if (c && !c->destroyed && c->enabled && c->gameObject->activeInHierarchy) {
      c->OnApplicationPause(paused);
    }
  }
  for (EngineSystem* s : std::vector(systems)) s->OnApplicationPause(paused);
}

// Life cycle.

void Engine::Enlist(Component& c, List list) {
  // The component remembers its index in each list, so Unlist can blank the slot without a search;
  // -1 means not listed.
  c.listSlots[list] = static_cast<int>(lists[list].size());
  lists[list].push_back(&c);
}

void Engine::Unlist(Component& c) {
  for (int list = 0; list < LIST_COUNT; ++list) {
    int slot = c.listSlots[list];
    if (slot >= 0) {
      // Blanked rather than erased: erasing would shift later entries under a loop that is walking
      // the list by index.
      lists[list][static_cast<size_t>(slot)] = nullptr;
      c.listSlots[list] = -1;
      listsHaveHoles = true;
    }
  }
}

void Engine::CompactLists() {
  if (!listsHaveHoles) return;
  listsHaveHoles = false;
  for (int list = 0; list < LIST_COUNT; ++list) {
    std::vector<Component*>& entries = lists[list];
    size_t out = 0;
    for (Component* c : entries) {
      if (!c) continue;
      // Entries move down in order, so callback order is kept, and each component's recorded slot
      // must follow its entry. With A, null, B, the slot of B changes from 2 to 1.
      c->listSlots[list] = static_cast<int>(out);
      entries[out++] = c;
    }
    entries.resize(out);
  }
}

void Engine::ComponentAttached(Component& c) {
  if (c.gameObject->activeInHierarchy) {
    Awaken(c);
    // Awake may have destroyed or disabled the component or deactivated its object, so everything
    // is checked again. A component on an inactive object stays asleep until AwakenTree reaches
    // it.
    if (!c.destroyed && c.enabled && c.gameObject->activeInHierarchy) Enable(c);
  }
}

void Engine::Awaken(Component& c) {
  if (c.awoken || c.destroyed) return;
  // Set before Awake runs, so Awake happens once in a component's life even if it toggles its own
  // object. The component stays in its lists while disabled; the walks do the filtering.
  c.awoken = true;
  const ComponentType& type = *c.type;
  if (type.Has(CALLBACK_UPDATE)) Enlist(c, LIST_UPDATE);
  if (type.Has(CALLBACK_LATE_UPDATE)) Enlist(c, LIST_LATE_UPDATE);
  if (type.Has(CALLBACK_FIXED_UPDATE)) Enlist(c, LIST_FIXED_UPDATE);
  if (type.Has(CALLBACK_APPLICATION_PAUSE)) Enlist(c, LIST_PAUSE);
  if (type.Has(CALLBACK_APPLICATION_QUIT)) Enlist(c, LIST_QUIT);
  // Only types with a Start or a per-frame callback need the start pass.
  if (type.Has(CALLBACK_START | CALLBACK_UPDATE | CALLBACK_LATE_UPDATE | CALLBACK_FIXED_UPDATE)) {
    Enlist(c, LIST_START);
  }
  c.Awake();
}

void Engine::Enable(Component& c) {
  // enableNotified pairs each OnEnable with one OnDisable. If Awake already caused an OnEnable,
  // the Enable call that follows it does nothing.
  if (c.enableNotified || c.destroyed) return;
  c.enableNotified = true;
  c.OnEnable();
}

void Engine::Disable(Component& c) {
  if (!c.enableNotified) return;
  c.enableNotified = false;
  c.OnDisable();
}

void Engine::ComponentEnabledChanged(Component& c) {
  if (!c.awoken || c.destroyed || !c.gameObject->activeInHierarchy) return;
  if (c.enabled) {
    Enable(c);
  } else {
    Disable(c);
  }
}

void Engine::AwakenTree(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* go : tree) {
    if (go->destroyed || !go->activeInHierarchy) continue;
    // Awake may add components; those awaken themselves as they attach.
    size_t count = go->components.size();
    for (size_t i = 0; i < count && i < go->components.size(); ++i) {
      Component& c = *go->components[i];
      if (!go->activeInHierarchy || go->destroyed) break;
      if (!c.awoken) {
        Awaken(c);
        if (!c.destroyed && c.enabled && go->activeInHierarchy) Enable(c);
      } else if (c.enabled && !c.destroyed) {
        Enable(c);
      }
    }
  }
}

void Engine::ActivationChanged(GameObject& root, bool wasActiveInHierarchy) {
  // The caller updates activeInHierarchy first and passes the old value. Activating an object
  // under an inactive parent changes nothing in the hierarchy, so no callback runs.
  if (root.activeInHierarchy == wasActiveInHierarchy) return;
  if (root.activeInHierarchy) {
    AwakenTree(root);
    return;
  }
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* go : tree) DeactivateObject(*go);
}

void Engine::DeactivateObject(GameObject& go) {
  for (size_t i = 0; i < go.components.size(); ++i) {
    Component& c = *go.components[i];
    // Routines stop even for components that are disabled. Delayed calls are left in place and
    // still run while the object is inactive.
    routines.StopAll(&c);
    if (!c.destroyed) Disable(c);
  }
}

void Engine::ScheduleDestroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyPending && delay <= 0) return;
    go->destroyPending = true;
  }
  // The delay counts in scaled game time and a negative one counts as zero. An entry due now is
  // carried out at the end of the current frame.
  pendingDestroys.push_back({object->GetAnchor(), object, time.time + std::max(0.0f, delay)});
}

void Engine::DestroyNow(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObject(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("[Engine] a Transform cannot be destroyed on its own; destroy its object");
      return;
    }
    DestroyComponent(*c);
  }
}

void Engine::DestroyComponent(Component& c) {
  if (c.destroyed) return;
  routines.StopAll(&c);
  if (ComponentAccess::InvokeCount(c) > 0) delayedCalls.Cancel(c);
  const bool live = c.gameObject->scene->IsLive();
  if (live) Disable(c);
  // Raised before OnDestroy, so a destroy of the same component from inside the callback returns
  // at the top. A component that never awoke gets no OnDestroy.
  c.destroyed = true;
  if (live && c.awoken) c.OnDestroy();
  Unlist(c);
  c.MarkDestroyed();
  // The memory stays until the end of the frame, so a component destroying itself can return.
  GameObject& go = *c.gameObject;
  for (auto it = go.components.begin(); it != go.components.end(); ++it) {
    if (it->get() == &c) {
      graveyard.push_back(std::move(*it));
      go.components.erase(it);
      break;
    }
  }
}

void Engine::DestroyObject(GameObject& root) {
  if (root.destroyed) return;
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  const bool live = root.scene->IsLive();
  // The whole tree is flagged before any callback runs, so a callback that destroys another object
  // of this tree has no effect. All OnDisable calls then come before the first OnDestroy.
  for (GameObject* go : tree) go->destroyed = true;
  if (live) {
    for (GameObject* go : tree) DeactivateObject(*go);
  }
  for (GameObject* go : tree) {
    for (auto& component : go->components) {
      Component& c = *component;
      if (c.destroyed) continue;
      // Repeated after DeactivateObject because an OnDisable may have started a routine, and a
      // dormant tree never went through that step.
      routines.StopAll(&c);
      if (ComponentAccess::InvokeCount(c) > 0) delayedCalls.Cancel(c);
      c.destroyed = true;
      if (live && c.awoken) c.OnDestroy();
      Unlist(c);
    }
  }
  for (GameObject* go : tree) {
    for (auto& component : go->components) component->MarkDestroyed();
    go->MarkDestroyed();
  }
  // Unlink the whole tree from the hierarchy, then park its memory until the end of the frame.
  Transform* rootTransform = root.transform;
  // Only the root is detached; the descendants stay linked to one another inside the dead tree.
  if (rootTransform->parent) {
    rootTransform->parent->RemoveChild(rootTransform);
  } else {
    root.scene->RemoveRoot(&root);
  }
  for (GameObject* go : tree) graveyard.push_back(go->scene->Release(go));
}

void Engine::FreeGraveyard() {
  // Freeing may run destructors that destroy more; loop until quiet.
  while (!graveyard.empty()) {
    // The batch is moved out first, so a destructor that parks another object adds to a different
    // vector from the one being cleared.
    std::vector<std::unique_ptr<Object>> dead = std::move(graveyard);
    graveyard.clear();
    dead.clear();
  }
}

}  // namespace engine
