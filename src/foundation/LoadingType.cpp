#include "src/foundation/LoadingType.h"

#include <array>
#include <nlohmann/json.hpp>

namespace game {

std::string LoadingTypeName(LoadingType type) {
  static constexpr std::array<const char*, 14> NAMES{"None",
                                                     "LoadingGenerics",
                                                     "LoadingSocial",
                                                     "LoadingEconomy",
                                                     "LoadingOfflineEarnings",
                                                     "LoadingWithConsent",
                                                     "LoadingAfterConsent",
                                                     "LoadingUi",
                                                     "LoadingGameplay",
                                                     "LoadingGameRecording",
                                                     "LoadingSounds",
                                                     "LoadingLevels",
                                                     "LoadingVisualSphere",
                                                     "LoadLevelsNormal"};
  const auto value = static_cast<size_t>(type);
  return value < NAMES.size() ? NAMES[value] : std::to_string(static_cast<int32_t>(type));
}

std::string LoadingAnnotation(LoadingType type) {
  nlohmann::ordered_json annotation{{"loadingType", static_cast<int32_t>(type)},
                                    {"name", LoadingTypeName(type)}};
  return annotation.dump();
}

}  // namespace game
