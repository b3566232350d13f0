// The frame loop's phase order, traced through a scripted scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Shared by every test below, so each one clears it before it compares or filters lines.
std::vector<std::string> trace;

void Note(const std::string& line) { trace.push_back(line); }

class TraceSystem : public EngineSystem {
 public:
  void OnPollInput() override { Note("input"); }
  // Turns the step into a whole number for the trace: 1/60 s times 600 is 10, giving "physics 10".
  // Adding 0.5 rounds, so a float just under 10 does not become 9.
  void OnPhysicsStep(float dt) override {
    Note("physics " + std::to_string(static_cast<int>(dt * 600 + 0.5f)));
  }
  void OnPhysicsContacts() override { Note("contacts"); }
  void OnAnimate(float, float) override { Note("animate"); }
  void OnRender() override { Note("render"); }
  void OnEndOfFrame() override { Note("end"); }
};

// Notes each callback under its id. The two flags let one object also disturb the scene in the
// middle of a frame, by destroying another object or creating a new one. Each flag is cleared when
// used, so this happens once and later frames stay predictable.
class Tracer : public Component {
 public:
  // Lines noted before the id is set carry "?", which is how Awake and OnEnable show up for a
  // component made during a frame.
  std::string id = "?";
  bool spawnInUpdate = false;
  bool destroyOtherInFixed = false;
  Ref<GameObject> victim;

  void Awake() override { Note(id + ".Awake"); }
  void OnEnable() override { Note(id + ".OnEnable"); }
  void Start() override { Note(id + ".Start"); }
  void FixedUpdate() override {
    Note(id + ".FixedUpdate");
    // The ref is tested first, since the victim may already be gone by the time this runs.
    if (destroyOtherInFixed && victim) {
      Destroy(victim.Get());
      destroyOtherInFixed = false;
    }
  }
  void Update() override {
    Note(id + ".Update");
    if (spawnInUpdate) {
      spawnInUpdate = false;
      GameObject* go = GameObject::Create("spawned");
      go->AddComponent<Tracer>()->id = "S";  // its Awake runs before the id is set
    }
  }
  void LateUpdate() override { Note(id + ".LateUpdate"); }
  void OnDisable() override { Note(id + ".OnDisable"); }
  void OnDestroy() override { Note(id + ".OnDestroy"); }
};

// Starts one routine whose waits cross the phases, so the trace shows where in the frame each kind
// of wait resumes.
class RoutineTracer : public Component {
 public:
  // Start runs it as far as the first wait, so "R.begin" appears among the starts. It then resumes
  // after the physics contacts, after the updates, and after rendering but before the systems' end
  // of frame, all in frame 1. The last wait carries it past the updates of frame 2.
  Routine Run() {
    Note("R.begin");
    co_await WaitForFixedUpdate();
    Note("R.afterFixed");
    co_await NextFrame();
    Note("R.nextFrame");
    co_await WaitForEndOfFrame();
    Note("R.endOfFrame");
    co_await NextFrame();
    Note("R.frame2");
  }
  void Start() override { StartRoutine(Run()); }
};

// Compares whole frames line by line, so a phase that moves, repeats or goes missing fails the
// test. A destroys B in the fixed step and spawns an object in its update, which shows when both
// changes take effect.
TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
  trace.clear();
  Engine engine;
  TraceSystem system;
  engine.AddSystem(&system);

  GameObject* a = GameObject::Create("a");
  auto* ta = a->AddComponent<Tracer>();
  ta->id = "A";
  ta->spawnInUpdate = true;
  ta->destroyOtherInFixed = true;
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Tracer>()->id = "B";
  ta->victim = b;
  a->AddComponent<RoutineTracer>();
  trace.clear();  // creation callbacks ran at once (checked elsewhere)

  engine.RunFrame();
  const std::vector<std::string> frame1 = {
      "input",
      // Starts come before the first fixed step.
      "A.Start", "B.Start", "R.begin", "A.FixedUpdate", "B.FixedUpdate", "physics 10", "contacts",
      "R.afterFixed",
      // B was destroyed during the fixed step: it still updates until the end of the frame.
      "A.Update", "?.Awake", "?.OnEnable", "B.Update",
      // Waiting for "the next frame" from inside the fixed step means after this frame's updates.
      "R.nextFrame", "animate", "A.LateUpdate", "B.LateUpdate", "render", "R.endOfFrame", "end",
      "B.OnDisable", "B.OnDestroy"};
  EXPECT_EQ(trace, frame1);

  trace.clear();
  engine.RunFrame();
  // B is absent because it was destroyed at the end of frame 1. A's flags are spent, so nothing
  // new is created or destroyed.
  const std::vector<std::string> frame2 = {
      "input",
      // The component created during frame 1's updates starts now.
      "S.Start", "A.FixedUpdate", "S.FixedUpdate", "physics 10", "contacts", "A.Update", "S.Update",
      "R.frame2", "animate", "A.LateUpdate", "S.LateUpdate", "render", "end"};
  EXPECT_EQ(trace, frame2);
}

TEST(FrameOrder, CreationCallbacksRunAtOnceAndStartWaitsForTheFrame) {
  trace.clear();
  Engine engine;
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Tracer>();
  EXPECT_EQ(trace, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
}

// Both routines wait in game frames, one on unscaled and one on scaled time. At scale 0 only the
// unscaled one may finish.
TEST(FrameOrder, NoFixedStepAtTimeScaleZeroButUnscaledWaitsGoOn) {
  trace.clear();
  Engine engine;
  TraceSystem system;
  engine.AddSystem(&system);

  struct Waiter : Component {
    // Stays -1 if the routine has not resumed, which cannot be mistaken for a frame count.
    int framesToResume = -1;
    // The starting frame is passed in, so the result counts frames waited and not frames since the
    // engine began.
    Routine Wait(uint64_t startFrame) {
      co_await WaitForSecondsRealtime(0.5f);
      framesToResume = static_cast<int>(Time::FrameCount() - startFrame);
    }
    bool scaledDone = false;
    Routine WaitScaled() {
      co_await WaitForSeconds(0.1f);
      scaledDone = true;
    }
  };
  GameObject* go = GameObject::Create("w");
  auto* waiter = go->AddComponent<Waiter>();
  Time::SetTimeScale(0);
  // A fixed step of zero is set as well: the frames must still finish and take no physics step.
  Time::SetFixedDeltaTime(0);
  engine.RunFrame();
  waiter->StartRoutine(waiter->Wait(Time::FrameCount()));
  waiter->StartRoutine(waiter->WaitScaled());
  trace.clear();
  for (int i = 0; i < 40; ++i) engine.RunFrame();
  // Half a second at 1/60 s a frame is 30 frames, well within the 40 that were run.
  EXPECT_EQ(waiter->framesToResume, 30);
  // At normal scale, 0.1 s would have passed after about 6 frames.
  EXPECT_FALSE(waiter->scaledDone);
  for (const std::string& line : trace) EXPECT_EQ(line.find("physics"), std::string::npos);

  // Even with a fixed step left at its default, scale 0 accumulates no time to step.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  trace.clear();
  engine.RunFrame();
  for (const std::string& line : trace) EXPECT_EQ(line.find("physics"), std::string::npos);
}

// Notes "<name>.<hook>" in every hook; its number is the given one, or none at all.
class NumberedSystem : public EngineSystem {
 public:
  NumberedSystem(std::string systemName, std::optional<SystemOrder> systemOrder)
      : name(std::move(systemName)), order(systemOrder) {}
  // With no number given it falls back to the base class, the same path as a system that does not
  // override this method.
  SystemOrder FrameOrder() const override { return order ? *order : EngineSystem::FrameOrder(); }
  void OnPollInput() override { Note(name + ".poll"); }
  void OnPhysicsStep(float) override { Note(name + ".step"); }
  void OnPhysicsContacts() override { Note(name + ".contacts"); }
  void OnAnimate(float, float) override { Note(name + ".animate"); }
  void OnRender() override { Note(name + ".render"); }
  void OnEndOfFrame() override { Note(name + ".end"); }
  void OnApplicationPause(bool) override { Note(name + ".pause"); }
  void OnApplicationQuit() override { Note(name + ".quit"); }

 private:
  std::string name;
  std::optional<SystemOrder> order;
};

// A system that names no number.
class UnnumberedSystem : public EngineSystem {
 public:
  void OnPollInput() override { Note("unnumbered.poll"); }
  void OnRender() override { Note("unnumbered.render"); }
};

// The systems are added in an order that differs from their numbers, so a loop that simply
// followed the order of adding would fail. Each hook is checked by itself, as every one of them
// must follow the same order.
TEST(FrameOrder, SystemsRunByTheirNumbersNotByWhenTheyWereAdded) {
  trace.clear();
  Engine engine;
  UnnumberedSystem unnumbered;
  NumberedSystem game("game", SystemOrder::Game);
  NumberedSystem render("render", SystemOrder::Render);
  NumberedSystem input("input", SystemOrder::Input);
  NumberedSystem secondInput("input2", SystemOrder::Input);
  NumberedSystem physics("physics", SystemOrder::Physics);
  for (EngineSystem* s :
       std::vector<EngineSystem*>{&unnumbered, &game, &render, &input, &secondInput, &physics}) {
    engine.AddSystem(s);
  }
  // Removed and added again: back at its number, after the others with the same one.
  engine.RemoveSystem(&input);
  engine.AddSystem(&input);
  engine.RunFrame();
  // Quitting is what sends the pause and quit hooks. Without it those two lists would be empty.
  engine.RequestQuit();

  // Equal numbers keep the order of adding; no number runs as Game.
  const std::vector<std::string> order = {"input2", "input",      "physics",
                                          "render", "unnumbered", "game"};
  for (const char* hook :
       {"poll", "step", "contacts", "animate", "render", "end", "pause", "quit"}) {
    // Picks out the systems that ran this hook, in order: "input2.poll" splits at the dot into the
    // name "input2" and the hook "poll".
    std::vector<std::string> ran;
    for (const std::string& line : trace) {
      const size_t dot = line.find('.');
      if (line.substr(dot + 1) == hook) ran.push_back(line.substr(0, dot));
    }
    std::vector<std::string> expected;
    for (const std::string& name : order) {
      // The unnumbered system overrides only two hooks, so it is expected in those lists alone.
      // There it comes before game, which has the same number but was added later.
      const bool hasHook =
          name != "unnumbered" || std::string(hook) == "poll" || std::string(hook) == "render";
      if (hasHook) expected.push_back(name);
    }
    EXPECT_EQ(ran, expected) << hook;
  }
}

}  // namespace
}  // namespace engine
