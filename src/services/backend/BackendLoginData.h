#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// The identity every request carries as its UserData and every answer returns in its Content.
struct BackendLoginData {
  // The signed-in game-services account; empty when nobody is signed in.
  std::string GameCenterId;
  // The backend's user id, as the server last returned it.
  std::string GUID;
  std::string InstallID;
  std::string PlayerName;
  std::string AppVersion;
  int32_t Segment = 0;

  static constexpr auto Fields() {
    using D = BackendLoginData;
    return std::make_tuple(
        engine::Field("GameCenterId", &D::GameCenterId), engine::Field("GUID", &D::GUID),
        engine::Field("InstallID", &D::InstallID), engine::Field("PlayerName", &D::PlayerName),
        engine::Field("AppVersion", &D::AppVersion), engine::Field("Segment", &D::Segment));
  }
};

}  // namespace game
