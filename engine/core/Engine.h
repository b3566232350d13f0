#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DelayedCallScheduler.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameClock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class EngineSystem;
class GameObject;
class Object;
class Scene;
class SceneManager;

// Where each engine system runs within the system hooks of the frame loop (steps 2, 3, 6, 8 and
// 10 below, and the pause and quit calls): lower numbers first, whatever order the systems were
// created in; systems with the same number run in the order they were added. A new system takes
// its number here first and returns it from EngineSystem::FrameOrder.
enum class SystemOrder : int {
  // Polls the platform's events and the input script: every poll after it reads this frame.
  Input = 100,
  // Delivers the service stand-ins' queued callbacks (ads, publisher, notifications ...).
  PlatformServices = 200,
  // The service overlays advance and take the taps on them from this frame's input; their
  // pictures are built in step 6.
  ServiceViews = 300,
  // The developer overlay captures the pointer it is over, after the service overlays.
  GuiOverlay = 400,
  // Delivers the HTTP answers that arrived.
  Http = 500,
  // Completes the template loads that are due.
  AssetCatalogue = 600,
  // Owns the open content bundles; no frame hook.
  ContentBundles = 700,
  // Steps the physics world, then delivers its trigger and collision callbacks (step 3).
  Physics = 800,
  // Tweens advance (step 6).
  Tweens = 900,
  // Sends the audio sources to the mixer after the late updates (step 8).
  Audio = 1000,
  // Draws the cameras and the passes, then presents (step 8).
  Render = 1100,
  // Interface fades advance after the tweens (step 6); canvases are laid out in step 8 when
  // nothing drew them.
  Ui = 1200,
  // The default, for systems that name no number (the game's own, tests'): after every engine
  // system in each hook, so they see the frame the engine made (input polled, world stepped).
  Game = 10000,
};

// One running game world: the live scene, the dormant scene of templates, the clocks, routines,
// delayed calls, engine systems and the frame loop. Creating an engine makes it the current one
// (the static facades Time, GameObject::Find, SceneManager ... act on it).
class Engine {
 public:
  // A deterministic clock (every frame 1/60 s) unless another is given.
  explicit Engine(std::unique_ptr<FrameClock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  // The current engine; a call without one is a programming error.
  static Engine& Require();

  // One frame, in this order (systems in SystemOrder within each of their hooks):
  //  1. the clocks advance (frame count, deltas capped at the maximum delta, time scale applied);
  //  2. input is polled (systems);
  //  3. zero or more fixed steps of the fixed step's length, as many as the scaled time since the
  //     last one holds (none at time scale 0 or with a fixed step of 0). Each step: pending Start
  //     callbacks, every FixedUpdate, the physics step (systems), trigger and collision callbacks
  //     (systems), then the routines waiting for the fixed step. Inside a step game time reads
  //     the fixed time;
  //  4. pending Start callbacks (a component starts in the first frame in which it is enabled on
  //     an active object, before its first update; one created during the updates starts in the
  //     next frame), then every Update;
  //  5. routines waiting for a frame, for time or for a condition resume;
  //  6. delayed calls run, then tweens and other animation advance (systems);
  //  7. every LateUpdate;
  //  8. rendering (systems);
  //  9. routines waiting for the end of the frame resume;
  // 10. end of frame (systems first): due destroys, a requested scene load, the quit sequence when
  //     one was asked for, and memory of destroyed objects is freed.
  void RunFrame();
  // Runs frames until quit (or until maxFrames frames ran, which then quits). Returns the exit
  // code.
  int Run(int64_t maxFrames = -1);

  // Quitting: at the end of the frame every component gets OnApplicationPause(true) unless the
  // application is already paused, then OnApplicationQuit; then the loop stops.
  void RequestQuit();
  // The destroys due at the end of this frame, now: for tools that work outside the frame loop
  // (after a quit), where no frame ends.
  void RunDueDestroys();
  bool QuitRequested() const { return quitRequested; }
  bool HasQuit() const { return quitDone; }
  // Focus loss or minimise (true) and return (false), delivered to every enabled component on an
  // active object and to the systems; repeated values are ignored.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return applicationPaused; }
  // SIGINT and SIGTERM request a quit, so that closing from a terminal saves like any quit.
  static void InstallSignalHandlers();

  // Joins the frame loop at its FrameOrder: after the systems with a lower or the same number.
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  // A system the engine owns, created on first request (tweens, physics ...); it joins the frame
  // loop as AddSystem says and lives as long as the engine. Owned systems are destroyed in the
  // order they were created.
  template <class T>
  T& GetOrAddSystem() {
    for (const auto& owned : ownedSystems) {
      if (auto* typed = dynamic_cast<T*>(owned.get())) return *typed;
    }
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    AddSystem(system.get());
    ownedSystems.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (const auto& owned : ownedSystems) {
      if (auto* typed = dynamic_cast<T*>(owned.get())) return typed;
    }
    return nullptr;
  }

  Scene& GetLiveScene() { return *liveScene; }
  Scene& GetDormantScene() { return *dormantScene; }
  SceneManager& GetSceneManager() { return *sceneManager; }
  TimeState& GetTime() { return time; }
  const TimeState& GetTime() const { return time; }
  RoutineScheduler& GetRoutines() { return routines; }
  DelayedCallScheduler& GetDelayedCalls() { return delayedCalls; }
  void SetFrameClock(std::unique_ptr<FrameClock> clock);
  // Tests move the global frame counter to reach frame-number rules quickly.
  void SetFrameCount(uint64_t count) { time.frameCount = count; }
  bool InsideFrame() const { return insideFrame; }

  // Object life cycle, used by GameObject, Component and Transform.
  void ComponentAttached(Component& component);
  void ActivationChanged(GameObject& root, bool wasActiveInHierarchy);
  void ComponentEnabledChanged(Component& component);
  void ScheduleDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  // Runs Awake/OnEnable for the active objects of a freshly built tree, in tree order.
  void AwakenTree(GameObject& root);

 private:
  enum List {
    LIST_UPDATE,
    LIST_LATE_UPDATE,
    LIST_FIXED_UPDATE,
    LIST_START,
    LIST_PAUSE,
    LIST_QUIT,
    LIST_COUNT
  };

  void BeginFrame();
  void RunFixedSteps();
  void RunStarts();
  void RunList(List list, void (Component::*callback)());
  void EndFrame();
  void RunQuitSequence();

  void Awaken(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void DeactivateObject(GameObject& object);
  void DestroyObject(GameObject& object);
  void DestroyComponent(Component& component);
  void Unlist(Component& component);
  void Enlist(Component& component, List list);
  void CompactLists();
  void FreeGraveyard();

  TimeState time;
  std::unique_ptr<FrameClock> frameClock;
  double fixedAccumulator = 0;
  RoutineScheduler routines;
  DelayedCallScheduler delayedCalls;
  std::unique_ptr<Scene> liveScene;
  std::unique_ptr<Scene> dormantScene;
  std::unique_ptr<SceneManager> sceneManager;
  std::vector<EngineSystem*> systems;
  std::vector<std::unique_ptr<EngineSystem>> ownedSystems;

  std::vector<Component*> lists[LIST_COUNT];
  bool listsHaveHoles = false;

  struct PendingDestroy {
    std::shared_ptr<detail::Anchor> anchor;
    Object* object = nullptr;
    double dueAt = 0;
  };
  std::vector<PendingDestroy> pendingDestroys;
  std::vector<std::unique_ptr<Object>> graveyard;

  bool insideFrame = false;
  bool quitRequested = false;
  bool quitDone = false;
  bool applicationPaused = false;
  Engine* previousCurrent = nullptr;
};

}  // namespace engine
