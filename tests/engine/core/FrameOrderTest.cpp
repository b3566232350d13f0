// The frame loop's phase order, traced through a scripted scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<std::string> trace;

void Note(const std::string& line) { trace.push_back(line); }

class TraceSystem : public EngineSystem {
 public:
  void OnPollInput() override { Note("input"); }
  void OnPhysicsStep(float dt) override {
    Note("physics " + std::to_string(static_cast<int>(dt * 600 + 0.5f)));
  }
  void OnPhysicsContacts() override { Note("contacts"); }
  void OnAnimate(float, float) override { Note("animate"); }
  void OnRender() override { Note("render"); }
  void OnEndOfFrame() override { Note("end"); }
};

class Tracer : public Component {
 public:
  std::string id = "?";
  bool spawnInUpdate = false;
  bool destroyOtherInFixed = false;
  Ref<GameObject> victim;

  void Awake() override { Note(id + ".Awake"); }
  void OnEnable() override { Note(id + ".OnEnable"); }
  void Start() override { Note(id + ".Start"); }
  void FixedUpdate() override {
    Note(id + ".FixedUpdate");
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

class RoutineTracer : public Component {
 public:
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

TEST(FrameOrder, NoFixedStepAtTimeScaleZeroButUnscaledWaitsGoOn) {
  trace.clear();
  Engine engine;
  TraceSystem system;
  engine.AddSystem(&system);

  struct Waiter : Component {
    int framesToResume = -1;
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
  Time::SetFixedDeltaTime(0);
  engine.RunFrame();
  waiter->StartRoutine(waiter->Wait(Time::FrameCount()));
  waiter->StartRoutine(waiter->WaitScaled());
  trace.clear();
  for (int i = 0; i < 40; ++i) engine.RunFrame();
  EXPECT_EQ(waiter->framesToResume, 30);
  EXPECT_FALSE(waiter->scaledDone);
  for (const std::string& line : trace) EXPECT_EQ(line.find("physics"), std::string::npos);

  // Even with a fixed step left at its default, scale 0 accumulates no time to step.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  trace.clear();
  engine.RunFrame();
  for (const std::string& line : trace) EXPECT_EQ(line.find("physics"), std::string::npos);
}

}  // namespace
}  // namespace engine
