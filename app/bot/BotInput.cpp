#include "app/bot/BotInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/RunReport.h"
#include "src/level/FinishGate.h"
#include "src/level/Level.h"
#include "src/level/LevelRun.h"
#include "src/level/TimedRun.h"

namespace vantu {
namespace {

using engine::Vector2;
using engine::Vector3;

const std::string TAG = "[Bot] ";

// Pure pursuit: the aim point runs this far ahead of the ball, and this much farther for every
// metre per second it rolls.
constexpr float LOOK_AHEAD = 3.0f;
constexpr float LOOK_AHEAD_PER_SPEED = 0.4f;
// Speeds it asks for (m/s): on a plain stretch, into a sharp bend, and at a gap it must fly.
constexpr float CRUISE_SPEED = 11.0f;
constexpr float BEND_SPEED = 6.0f;
constexpr float JUMP_SPEED = 15.0f;
// How far ahead bends and gaps are looked for (m).
constexpr float BEND_HORIZON = 12.0f;
constexpr float GAP_HORIZON = 10.0f;
// A turn of the course this sharp (radians) asks for the bend speed.
constexpr float SHARP_TURN = 1.2f;
// World push per metre per second of velocity error.
constexpr float PUSH_GAIN = 15.0f;
// A finger moves at most this share of the screen's height in a frame.
constexpr float MAX_STEP_SHARE = 0.045f;
// The finger stays inside this box (shares of the screen) and starts a new swipe on leaving it;
// the top strip belongs to the interface.
constexpr float MARGIN_LOW = 0.1f;
constexpr float MARGIN_HIGH_X = 0.9f;
constexpr float MARGIN_HIGH_Y = 0.8f;
// A new swipe starts this share of the smaller side back from the centre, against its direction.
constexpr float SWIPE_RUN_UP = 0.3f;
// Frames it keeps still after a respawn, while the ball settles on its spawnpoint.
constexpr int SETTLE_FRAMES = 20;
// The offset at which the processor's reading of a drag is sampled (standard units).
constexpr float SAMPLE_OFFSET = 10.0f;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0, v.z); }

float FlatLength(const Vector3& v) { return engine::Vec3::Magnitude(Flat(v)); }

std::optional<BotInput::Result>& StoredResult() {
  static std::optional<BotInput::Result> result;
  return result;
}

engine::InputSystem* Input() {
  engine::Engine* current = engine::Engine::Current();
  return current ? current->FindSystem<engine::InputSystem>() : nullptr;
}

// A point of the paths walked `metres` along them from a point, spilling into the paths after;
// none past the last point of the last path.
struct PathCursor {
  const std::vector<game::PointsPath>* paths;
  size_t path;
  int index;

  bool Valid() const {
    return path < paths->size() && index >= 0 &&
           index < static_cast<int>((*paths)[path].points.size());
  }
  const game::PointsPath& Path() const { return (*paths)[path]; }
  Vector3 Point() const { return Path().points[static_cast<size_t>(index)]; }
  bool OnGround() const {
    const std::vector<bool>& flags = *Path().isOnGround;
    return static_cast<size_t>(index) >= flags.size() || flags[static_cast<size_t>(index)];
  }
  // One point on; false at the end of the last path.
  bool Next() {
    if (index + 1 < static_cast<int>(Path().points.size())) {
      ++index;
      return true;
    }
    while (path + 1 < paths->size()) {
      ++path;
      index = 0;
      if (!Path().points.empty()) return true;
    }
    return false;
  }
  float Step() const { return std::max(Path().pointsStep, 0.1f); }
};

}  // namespace

const std::optional<BotInput::Result>& BotInput::LastResult() { return StoredResult(); }

void BotInput::RegisterReport() {
  game::RunReport::Add("bot", [] {
    const std::optional<Result>& result = StoredResult();
    if (!result) return game::RunReport::Value(nullptr);
    game::RunReport::Value stars = nullptr;
    if (result->stars) stars = *result->stars;
    return game::RunReport::Value{{"finished", result->finished},
                                  {"time", result->time},
                                  {"stars", stars},
                                  {"falls", result->falls},
                                  {"frames", result->frames}};
  });
}

BotInput* BotInput::Create() {
  return engine::GameObject::Create("BotInput")->AddComponent<BotInput>();
}

void BotInput::Awake() {
  createdAt = engine::Time::GameTime();
  StoredResult() = Result{};
}

void BotInput::Update() {
  if (ended) return;
  const float now = engine::Time::GameTime();
  game::LevelRun* run = game::LevelRun::Current();
  game::TimedRun* timed = game::TimedRun::Current();
  const bool playing = run && run->running && timed && timed->run.Get() == run;
  if (!playing) {
    if (now - createdAt >= GIVE_UP_SECONDS) {
      engine::Log::Error(TAG + "no level run started; giving up");
      End(false, run, timed);
    }
    return;
  }
  if (drivingSince < 0) {
    drivingSince = now;
    lastFalls = run->falls;
    engine::Log::Info(TAG + "playing " + run->templateName);
  }
  Result& result = *StoredResult();
  ++result.frames;
  result.falls = run->falls;
  result.time = timed->RunTime();
  if (timed->finished) {
    End(true, run, timed);
    return;
  }
  if (now - drivingSince >= GIVE_UP_SECONDS) {
    End(false, run, timed);
    return;
  }
  // Past the gate the timer is stopping: hands off.
  if (timed->reachedGate) {
    LiftFinger();
    return;
  }
  Drive(*run, *timed);
}

void BotInput::Drive(game::LevelRun& run, game::TimedRun& timed) {
  game::Gameplay* hub = run.gameplay.Get();
  game::Level* level = run.level.Get();
  const game::VantuTarget* ball = hub ? hub->GetVantuTarget() : nullptr;
  game::PhysicalSphere* sphere = hub ? hub->physicalSphere.Get() : nullptr;
  const game::GameInputProcessor* input = sphere ? sphere->inputProcessor.Get() : nullptr;
  if (!level || !ball || !input) return;
  if (!pathsTaken) {
    paths = level->GetCameraPaths(engine::Space::World);
    pathsTaken = true;
    pathIndex = 0;
    if (paths.empty()) engine::Log::Warning(TAG + run.templateName + " has no camera path");
  }
  if (run.falls != lastFalls) {
    lastFalls = run.falls;
    LiftFinger();
    settleFrames = SETTLE_FRAMES;
    // Back on a spawnpoint, which may lie on an earlier path.
    pathIndex = 0;
  }
  if (settleFrames > 0) {
    --settleFrames;
    return;
  }

  const Vector3 position = ball->position;
  const Vector3 velocity = Flat(ball->velocity);
  const float speed = FlatLength(velocity);
  Aim aim;
  if (std::optional<Aim> ahead = AimAhead(position, speed)) {
    aim = *ahead;
  } else if (game::FinishGate* gate = timed.gate.Get()) {
    // Off the end of the paths: through the gate.
    const engine::Transform* pose = gate->GetTransform();
    aim.point = pose->GetPosition() + pose->TransformDirection(engine::Vec3::FORWARD) * 4.0f;
    aim.speed = CRUISE_SPEED;
  } else {
    LiftFinger();
    return;
  }
  const Vector3 toAim = Flat(aim.point - position);
  const float distance = FlatLength(toAim);
  if (distance < 1e-3f) return;
  const Vector3 wanted = toAim * (aim.speed / distance);
  const Vector3 push = (wanted - velocity) * PUSH_GAIN;
  MoveFinger(DragFor(push, *input));
}

std::optional<BotInput::Aim> BotInput::AimAhead(const Vector3& ball, float speed) {
  if (paths.empty()) return std::nullopt;
  // The nearest point on the current path or a later one, whichever is nearer.
  int bestIndex = -1;
  size_t bestPath = pathIndex;
  float bestDistance = 0;
  for (size_t p = pathIndex; p < paths.size() && p <= pathIndex + 1; ++p) {
    const game::PointsPath& path = paths[p];
    if (!path.IsSearchable()) continue;
    const int index = path.GetClosestPointIndex(ball);
    if (index < 0) continue;
    const float distance = path.GetSqrDistance(index, ball);
    if (bestIndex < 0 || distance < bestDistance) {
      bestIndex = index;
      bestPath = p;
      bestDistance = distance;
    }
  }
  if (bestIndex < 0) {
    // Lost (a respawn, a fall far off the line): the nearest point of any path.
    for (size_t p = 0; p < paths.size(); ++p) {
      const game::PointsPath& path = paths[p];
      if (!path.IsSearchable()) continue;
      float nearest = 0;
      int index = -1;
      for (size_t i = 0; i < path.points.size(); ++i) {
        const float d = engine::Vec3::SqrMagnitude(path.points[i] - ball);
        if (index < 0 || d < nearest) {
          nearest = d;
          index = static_cast<int>(i);
        }
      }
      if (index >= 0 && (bestIndex < 0 || nearest < bestDistance)) {
        bestIndex = index;
        bestPath = p;
        bestDistance = nearest;
      }
    }
  }
  if (bestIndex < 0) return std::nullopt;
  pathIndex = bestPath;

  PathCursor cursor{&paths, bestPath, bestIndex};
  const float lookAhead = LOOK_AHEAD + LOOK_AHEAD_PER_SPEED * speed;
  const Vector3 start = cursor.Point();
  Vector3 firstDirection(0, 0, 0);
  Vector3 previous = start;
  Vector3 aimPoint = start;
  float walked = 0;
  float turn = 0;
  bool gap = false;
  bool reached = false;
  const float horizon = std::max({lookAhead, BEND_HORIZON, GAP_HORIZON});
  while (walked < horizon) {
    if (!cursor.Next()) break;
    const Vector3 point = cursor.Point();
    const Vector3 segment = Flat(point - previous);
    const float length = FlatLength(segment);
    walked += std::max(length, 1e-3f);
    if (length > 1e-3f && walked <= BEND_HORIZON) {
      const Vector3 direction = segment / length;
      if (FlatLength(firstDirection) < 0.5f) {
        firstDirection = direction;
      } else {
        const float dot = std::clamp(engine::Vec3::Dot(firstDirection, direction), -1.0f, 1.0f);
        turn = std::max(turn, std::acos(dot));
      }
    }
    if (walked <= GAP_HORIZON && !cursor.OnGround()) gap = true;
    if (!reached) {
      aimPoint = point;
      if (walked >= lookAhead) reached = true;
    }
    previous = point;
  }
  // Nothing left ahead: the end of the course, where the gate takes over.
  if (!reached && walked < 1.0f) return std::nullopt;
  Aim aim;
  aim.point = aimPoint;
  const float bend = std::clamp(turn / SHARP_TURN, 0.0f, 1.0f);
  aim.speed = gap ? JUMP_SPEED : CRUISE_SPEED + (BEND_SPEED - CRUISE_SPEED) * bend;
  return aim;
}

Vector2 BotInput::DragFor(const Vector3& push, const game::GameInputProcessor& input) const {
  const float wanted = FlatLength(push);
  if (wanted < 1e-4f) return Vector2(0, 0);
  // How the processor turns a drag right and a drag up into the world, near this size: every
  // other drag is near enough a blend of the two.
  const Vector3 right = input.ScreenToWorld(Vector2(SAMPLE_OFFSET, 0));
  const Vector3 up = input.ScreenToWorld(Vector2(0, SAMPLE_OFFSET));
  const float det = right.x * up.z - right.z * up.x;
  if (std::abs(det) < 1e-6f) return Vector2(0, 0);
  const float cx = (push.x * up.z - push.z * up.x) / det;
  const float cy = (right.x * push.z - right.z * push.x) / det;
  Vector2 direction(cx, cy);
  const float length = engine::Vec2::Magnitude(direction);
  if (length < 1e-6f) return Vector2(0, 0);
  direction = direction / length;
  // The processor's standard units per pixel of drag, and a finger's speed.
  const float perPixel = engine::Vec2::Magnitude(input.Standardize(Vector2(1, 0)));
  if (perPixel < 1e-6f) return Vector2(0, 0);
  const float maxStep = MAX_STEP_SHARE * static_cast<float>(engine::Screen::Height());
  const float pixels = std::min(wanted / perPixel, maxStep);
  return direction * pixels;
}

void BotInput::MoveFinger(const Vector2& step) {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (!touching) {
    const float stepLength = engine::Vec2::Magnitude(step);
    if (stepLength < 1e-3f) return;
    // From a run-up behind the centre, so the swipe has room in its direction.
    const float runUp = SWIPE_RUN_UP * std::min(width, height);
    finger = Vector2(width / 2, height * 0.45f) - step / stepLength * runUp;
    finger.x = std::clamp(finger.x, MARGIN_LOW * width, MARGIN_HIGH_X * width);
    finger.y = std::clamp(finger.y, MARGIN_LOW * height, MARGIN_HIGH_Y * height);
    Feed(engine::InputEventType::TouchBegin, finger);
    touching = true;
    return;
  }
  const Vector2 next = finger + step;
  if (next.x < MARGIN_LOW * width || next.x > MARGIN_HIGH_X * width ||
      next.y < MARGIN_LOW * height || next.y > MARGIN_HIGH_Y * height) {
    LiftFinger();
    return;
  }
  finger = next;
  Feed(engine::InputEventType::TouchMove, finger);
}

void BotInput::LiftFinger() {
  if (!touching) return;
  touching = false;
  Feed(engine::InputEventType::TouchEnd, finger);
}

void BotInput::Feed(engine::InputEventType type, const Vector2& position) {
  if (engine::InputSystem* system = Input()) {
    system->Feed(engine::InputEvent::Touch(0, type, FINGER, position));
  }
}

void BotInput::End(bool finished, game::LevelRun* run, game::TimedRun* timed) {
  ended = true;
  LiftFinger();
  Result& result = *StoredResult();
  result.finished = finished;
  if (timed) {
    result.time = timed->RunTime();
    result.stars = timed->Stars();
  }
  if (run) result.falls = run->falls;
  const std::string name = run ? run->templateName : std::string("the run");
  if (finished) {
    engine::Log::Info(TAG + name + " finished: " + std::to_string(result.time) + " ms, " +
                      (result.stars ? std::to_string(*result.stars) : std::string("no")) +
                      " stars, " + std::to_string(result.falls) + " falls, " +
                      std::to_string(result.frames) + " frames");
  } else {
    engine::Log::Info(TAG + name + ": gave up after " + std::to_string(result.frames) +
                      " frames, " + std::to_string(result.falls) + " falls");
  }
  if (engine::Engine* current = engine::Engine::Current()) current->RequestQuit();
}

void BotInput::OnDestroy() { LiftFinger(); }

}  // namespace vantu
