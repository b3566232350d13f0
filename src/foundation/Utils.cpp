/*
 * Implements luck checks, number and version formatting, id generation, and tag and layer changes
 * over a transform tree. Most functions depend only on their arguments. The exceptions are the
 * random draws, the numeric ids, which share the last value handed out, and the install id, which
 * is joined from locale, platform, clock, engine uptime and cryptographic random parts. Failures
 * are reported through the return value: 0 for a version, an empty optional for an install id.
 */
#include "src/foundation/Utils.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/CryptoRandom.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {

// 2022-02-02 00:00 UTC.
constexpr int64_t UNIQUE_ID_EPOCH_TICKS = 637793568000000000LL;
// 1970-01-01 08:00 UTC, the origin of the install id's seconds.
constexpr int64_t INSTALL_ID_EPOCH_TICKS =
    engine::WallClock::UNIX_EPOCH_TICKS + 8 * engine::TimeSpan::TICKS_PER_HOUR;
// The random parts are drawn from [0, RANDOM_PART_RANGE).
constexpr uint32_t RANDOM_PART_RANGE = 2147483646u;

// Going through uint64_t prints a negative value as its two's complement, so -1 gives sixteen F
// digits; that longest case still fits the buffer.
std::string Hex(int64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%" PRIX64, static_cast<uint64_t>(value));
  return buffer;
}

// Rejection sampling keeps the draw uniform over the range.
std::optional<int64_t> CryptoRandomPart() {
  constexpr uint64_t span = RANDOM_PART_RANGE;
  // The largest multiple of the span that fits in 64 bits. Draws from there upwards are thrown
  // away, since their remainders would make the low results slightly more likely.
  constexpr uint64_t limit = std::numeric_limits<uint64_t>::max() / span * span;
  while (true) {
    std::optional<uint64_t> draw = engine::CryptoRandom::UInt64();
    if (!draw) return std::nullopt;
    if (*draw < limit) return static_cast<int64_t>(*draw % span);
  }
}

// Our own numbering of the system language, from the C library's locale variables.
int LanguageNumber() {
  // The number is the position plus one and becomes part of the install id, so new codes belong at
  // the end; inserting one would renumber those after it.
  static constexpr std::array<std::string_view, 13> codes = {
      "en", "de", "fr", "es", "it", "pt", "ru", "tr", "pl", "nl", "ja", "ko", "zh"};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // Unset and empty variables fall through to the next. The first one with text decides, even if
    // its language is not listed: "de_DE.UTF-8" gives "de" and so 2, while "C" gives 0.
    if (!value || !*value) continue;
    const std::string_view language = std::string_view(value).substr(0, 2);
    for (size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == language) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  return 0;
}

// Android is tested first because its compilers define __linux__ too.
int PlatformNumber() {
#if defined(__ANDROID__)
  return 2;
#elif defined(__linux__)
  return 1;
#else
  return 0;
#endif
}

// A rounded clock value as an id part; a value beyond the 64-bit range takes a random draw.
std::optional<std::string> ClockPart(double value) {
  const double rounded = engine::Mathf::RoundToEven(value);
  // Converting a double outside the int64_t range is undefined, so the bounds stop just short of
  // 2^63, about 9.22e18. Infinities and NaN fail the first test.
  if (std::isfinite(rounded) && rounded >= -9.2e18 && rounded <= 9.2e18) {
    return Hex(static_cast<int64_t>(rounded));
  }
  std::optional<int64_t> draw = CryptoRandomPart();
  if (!draw) return std::nullopt;
  return Hex(*draw);
}

}  // namespace

const std::array<int, 9> Utils::firstSequence = {1, 0, 1, 0, 0, 1, 0, 0, 0};
const std::array<int, 12> Utils::repeatSequence = {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
int64_t Utils::lastUniqueID = std::numeric_limits<int64_t>::min();

// The strict comparison means a chance of 0 never wins, while a chance of 1 loses only on a draw
// of exactly 1.
bool Utils::IsLucky(float successPercent01) { return engine::Random::Value() < successPercent01; }

bool Utils::IsLucky(int triesCount) {
  if (triesCount < 0) return false;
  if (triesCount < static_cast<int>(firstSequence.size())) return firstSequence[triesCount] == 1;
  // The opening pattern is used once and the second one then repeats: 21 tries give (21 - 9) % 12
  // = 0, a win, just as 9 tries do.
  const int index = (triesCount - static_cast<int>(firstSequence.size())) %
                    static_cast<int>(repeatSequence.size());
  return repeatSequence[index] == 1;
}

int Utils::DigitsCount(int n) {
  // Widened first because the lowest int has no positive counterpart in 32 bits. For -120 the
  // count starts at 2 and two divisions bring it to 4; 0 gives 1.
  int64_t value = n;
  int digits = value < 0 ? 2 : 1;
  if (value < 0) value = -value;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

std::string Utils::FormatNumeral(int number) {
  const int64_t magnitude = std::llabs(static_cast<int64_t>(number));
  const int64_t lastTwo = magnitude % 100;
  const char* suffix = "th";
  // Looks at the last two digits before the last one, so 112 gets "th" while 122 gets "nd".
  if (lastTwo < 11 || lastTwo > 13) {
    switch (magnitude % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return engine::Text::ToString(number) + suffix;
}

int Utils::ConvertVersionToInt(std::string_view versionString) {
  const std::vector<std::string> parts = engine::Text::Split(versionString, '.');
  if (parts.size() != 2 && parts.size() != 3) {
    engine::Log::Info(engine::Text::Format(
        "Converting version '{0}' to int failed: splits length not supported", versionString));
    return 0;
  }
  std::string digits;
  for (const std::string& part : parts) {
    const std::optional<int32_t> number = engine::Text::ParseInt(part);
    if (!number) {
      engine::Log::Error(engine::Text::Format("Converting version '{0}' to int failed: {1}",
                                              versionString,
                                              "'" + part + "' is not a whole number"));
      return 0;
    }
    // Padding to three digits gives each part its own decimal group, so that 1.10 ranks above 1.9:
    // 1010000 against 1009000.
    digits += engine::Text::Format("{0:D3}", *number);
  }
  // A missing third part counts as zero, which makes "1.2" equal to "1.2.0".
  if (parts.size() == 2) digits += "000";
  // The joined digits can exceed 32 bits even when each part parses: "2148.0.0" becomes 2148000000
  // and ends as 0.
  const std::optional<int32_t> result = engine::Text::ParseInt(digits);
  if (!result) {
    engine::Log::Error(engine::Text::Format("Converting version '{0}' to int failed: {1}",
                                            versionString,
                                            digits + " is not a 32-bit whole number"));
    return 0;
  }
  return *result;
}

int64_t Utils::GetUniqueID() {
  int64_t candidate = engine::WallClock::UtcNowTicks() - UNIQUE_ID_EPOCH_TICKS;
  // If the last id was 500 and the clock gives 500 or less, the result is 501. Ids can thus run
  // ahead of the clock until it catches up.
  if (candidate <= lastUniqueID) candidate = lastUniqueID + 1;
  lastUniqueID = candidate;
  return candidate;
}

void Utils::ResetUniqueIDSequence() { lastUniqueID = std::numeric_limits<int64_t>::min(); }

std::optional<std::string> Utils::GenerateUniqueID() {
  const double seconds =
      static_cast<double>(engine::WallClock::UtcNowTicks() - INSTALL_ID_EPOCH_TICKS) /
      static_cast<double>(engine::TimeSpan::TICKS_PER_SECOND);
  // Without a running engine the uptime counts as zero, so an id can still be made.
  const float realtime = engine::Engine::Current() ? engine::Time::RealtimeSinceStartup() : 0.0f;
  const std::optional<std::string> secondsPart = ClockPart(seconds);
  // An uptime of 12.5 s is 12500000 microseconds, written as BEBC20.
  const std::optional<std::string> microsecondsPart = ClockPart(realtime * 1000000.0f);
  const std::optional<int64_t> random = CryptoRandomPart();
  if (!secondsPart || !microsecondsPart || !random) {
    engine::Log::Error("[Utils.GenerateUniqueID] no cryptographic random number; no id made");
    return std::nullopt;
  }
  return std::to_string(LanguageNumber()) + "-" + std::to_string(PlatformNumber()) + "-" +
         *secondsPart + "-" + *microsecondsPart + "-" + Hex(*random);
}

bool Utils::IsInLayerMask(int layer, uint32_t layerMask) {
  const auto mask = static_cast<int32_t>(layerMask);
  // Masking the layer keeps the shift within 0 to 31, as a larger one would be undefined; layer 32
  // therefore tests the same bit as layer 0.
  const auto bit = static_cast<int32_t>(1u << (layer & 31));
  return (mask & bit) > 0;
}

// Tags the object itself and then recurses through its descendants at every depth. A null
// transform is ignored.
void Utils::SetTagWithChildren(engine::Transform* transform, const std::string& tag) {
  if (!transform) return;
  transform->GetGameObject()->SetTag(tag);
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    SetTagWithChildren(transform->GetChild(i), tag);
  }
}

// Walks the tree the same way; the layer is passed on unchecked.
void Utils::SetLayerWithChildren(engine::Transform* transform, int layer) {
  if (!transform) return;
  transform->GetGameObject()->SetLayer(layer);
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    SetLayerWithChildren(transform->GetChild(i), layer);
  }
}

}  // namespace game
