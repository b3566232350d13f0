/*
 * Turns a loading type into its declared name, using its number as the index into a fixed table.
 */
#include "src/foundation/LoadingType.h"

#include <array>

namespace game {

std::string LoadingTypeName(LoadingType type) {
  // Entries stand at their enum values, 0 to 16 without gaps. A new member needs its name at its
  // own index and a larger array size; a size raised without a name leaves a null pointer, from
  // which no string can be made.
  static constexpr std::array<const char*, 17> NAMES{"Invalid",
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
                                                     "LoadLevelsNormal",
                                                     "LoadAdsInt",
                                                     "LoadAdsRv",
                                                     "LoadAdsBanner"};
  // A negative number turns into a huge unsigned one, so a single comparison covers both ends: -1
  // gives "-1" and 17 gives "17".
  const auto value = static_cast<size_t>(type);
  return value < NAMES.size() ? NAMES[value] : std::to_string(static_cast<int32_t>(type));
}

}  // namespace game
