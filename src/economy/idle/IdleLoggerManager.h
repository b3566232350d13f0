#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

class GameTimer;
class SharedData;

// Reports to analytics how long the player's ball has stood still in a campaign level: once each
// at 10, 20, 30 and 60 s of one idle stretch. Created on first use.
class IdleLoggerManager : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "IdleLoggerManager";
  // Slower than this the ball counts as standing still.
  static constexpr float MOVING_SPEED = 0.01f;
  static constexpr int THRESHOLDS[] = {10, 20, 30, 60};

  enum class Source { unknown = 0 };
  static std::string_view SourceName(Source source);

  static IdleLoggerManager* instance();
  static void SetSharedData(SharedData* shared);
  // Either way a new idle stretch begins now.
  static void SetActive(bool state, Source source);
  static void SetCheckpoint(int checkpoint);

  bool IsActive() const { return isActive; }
  int LogsCount() const { return logsCount; }

  void Update() override;

 private:
  void BeginStretch();
  static bool BallMoving();

  GameTimer* timer = nullptr;
  SharedData* shared = nullptr;
  int checkpoint = 0;
  std::string source;
  bool isActive = false;
  float idleTimeStart = 0;
  int logsCount = 0;
};

}  // namespace game
