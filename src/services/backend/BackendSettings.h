#pragma once

#include <filesystem>
#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// Where the backend client posts, read from "<data>/backend.json". The defaults name hosts under
// the reserved .invalid domain, so a build nobody pointed at a server contacts nobody.
struct BackendSettings {
  static constexpr const char* FILE_NAME = "backend.json";
  static constexpr const char* DEFAULT_LIVE =
      "https://live.vantu-backend.invalid/Norvex.VantuSphereEvolutionBackend/";
  static constexpr const char* DEFAULT_TEST =
      "https://test.vantu-backend.invalid/Norvex.VantuSphereEvolutionBackend/";

  // The one the client uses.
  std::string liveBaseAddress = DEFAULT_LIVE;
  std::string testBaseAddress = DEFAULT_TEST;

  static constexpr auto Fields() {
    using D = BackendSettings;
    return std::make_tuple(engine::Field("liveBaseAddress", &D::liveBaseAddress),
                           engine::Field("testBaseAddress", &D::testBaseAddress));
  }

  // Written with the defaults when missing; a file that does not read is logged and left as it
  // is, and the defaults apply.
  static BackendSettings Load(const std::filesystem::path& dataFolder);
};

}  // namespace game
