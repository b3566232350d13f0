#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputEvent.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/PointsPath.h"

namespace game {
class GameInputProcessor;
class LevelRun;
class TimedRun;
}  // namespace game

namespace vantu {

// A developer input source that plays a level run with a player's finger (`--bot`): every frame
// it picks a point of the level's camera paths ahead of the ball, farther the faster the ball
// rolls, works out the push that would turn the ball's velocity towards it, and moves a finger
// on the screen by the drag that makes that push as the game input processor reads a drag
// through the game camera. Its touches go into the engine's input like a device's, so the ball
// is only ever steered, never moved, and a recorded bot run (`--record-input`) replays as is.
//
// The program quits when the run's timer has the finish time, or when the bot gives up five
// simulated minutes after the ball was put on the start (or after the program began, when no
// run ever starts). The result is the report's `bot`.
class BotInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BotInput";

  // Simulated seconds before the bot gives up.
  static constexpr float GIVE_UP_SECONDS = 5 * 60;
  // Its own finger, clear of the first ones a device hands out.
  static constexpr int FINGER = 9;

  struct Result {
    bool finished = false;
    // Run time in milliseconds: the finish time, else the time since the first touch.
    int time = 0;
    std::optional<int> stars;
    int falls = 0;
    // Frames the bot played, from the ball on the start to the end.
    int frames = 0;
  };

  // The result of this process's bot; none without one.
  static const std::optional<Result>& LastResult();
  // The report key `bot`; null in a run without the bot.
  static void RegisterReport();
  // The bot of a run: made with the start scene.
  static BotInput* Create();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Where the ball should head now, and how fast.
  struct Aim {
    engine::Vector3 point{0, 0, 0};
    float speed = 0;
  };

  void Drive(game::LevelRun& run, game::TimedRun& timed);
  std::optional<Aim> AimAhead(const engine::Vector3& ball, float speed);
  // The finger step in screen pixels that makes the world push, as the processor reads it.
  engine::Vector2 DragFor(const engine::Vector3& push, const game::GameInputProcessor& input) const;
  void MoveFinger(const engine::Vector2& step);
  void LiftFinger();
  void Feed(engine::InputEventType type, const engine::Vector2& position);
  void End(bool finished, game::LevelRun* run, game::TimedRun* timed);

  std::vector<game::PointsPath> paths;
  bool pathsTaken = false;
  // The path the ball is on, so a later path is not skipped to nor an earlier one fallen back to.
  size_t pathIndex = 0;
  bool touching = false;
  engine::Vector2 finger{0, 0};
  float createdAt = 0;
  float drivingSince = -1;
  int lastFalls = 0;
  // Frames left before steering again after a respawn.
  int settleFrames = 0;
  bool ended = false;
};

}  // namespace vantu
