#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/GameSessionStatus.h"

namespace game {

// The session record kept between runs under STORAGE_KEY.
class SessionManagerData {
 public:
  static constexpr const char* STORAGE_KEY = "STORED_SESSIONMANAGER_DATA";

  float TotalPlayTime = 0.0f;
  float RealTimeWhenApplicationPaused = 0.0f;
  // UTC ticks; -1 until the application first goes to the background.
  int64_t DateTimeOnApplicationPausedLong = -1;
  GameSessionStatus SessionStatusOnQuit = GameSessionStatus::Unknown;

  static auto Fields() {
    return std::tuple{
        engine::Field("TotalPlayTime", &SessionManagerData::TotalPlayTime),
        engine::Field("RealTimeWhenApplicationPaused",
                      &SessionManagerData::RealTimeWhenApplicationPaused),
        engine::Field("DateTimeOnApplicationPausedLong",
                      &SessionManagerData::DateTimeOnApplicationPausedLong),
        engine::Field("SessionStatusOnQuit", &SessionManagerData::SessionStatusOnQuit)};
  }

  // Overwrites the fields the stored text has; the record stays unmarked afterwards.
  void Load();
  // Writes only when marked, then clears the mark. The store reaches disk at its next flush.
  void Save();
  void markForSaving() { someValueChanged = true; }

 private:
  bool someValueChanged = false;
};

}  // namespace game
