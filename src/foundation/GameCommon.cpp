/*
 * Turns raw game values into what the game shows or simulates: player names, ball speeds, impact
 * strength, time texts, arena names and currency signs. The helpers are static and independent of
 * each other. The one piece of state kept here is the signed-in player query, which the services
 * layer installs and CheckPlayerName reads. Ball stats are scaled with the writable GameConfig
 * limits at the moment of the call, so a result goes stale when those limits change.
 */
#include "src/foundation/GameCommon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/TimeUtils.h"

namespace game {

namespace {

// Cuts UTF-8 text after maxCharacters characters, never inside one.
std::string FirstCharacters(const std::string& text, int maxCharacters) {
  // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so only other bytes start a character
  // and are counted. The cut falls where character maxCharacters + 1 starts: "aéb" with a limit of
  // 2 stops at byte 3 and returns "aé", three bytes long.
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80 && count++ == maxCharacters) return text.substr(0, i);
  }
  return text;
}

}  // namespace

// Empty until a query is set. Calling an empty std::function throws, hence the test before the
// call in CheckPlayerName.
GameCommon::SignedInPlayerQuery GameCommon::signedInPlayerQuery;

void GameCommon::SetSignedInPlayerQuery(SignedInPlayerQuery query) {
  signedInPlayerQuery = std::move(query);
}

// The order matters: empty and reserved names first become the default, so one comparison then
// covers them and a typed "Player" alike. A signed-in name replaces the default without being
// trimmed or compared with the reserved name.
std::string GameCommon::CheckPlayerName(std::string_view currentPlayerName) {
  std::string name = engine::Text::Trim(currentPlayerName);
  if (name.empty() || name == reservedPlayerName) name = playerNameDefault;
  if (name == playerNameDefault && signedInPlayerQuery) {
    if (std::optional<std::string> signedIn = signedInPlayerQuery()) name = *signedIn;
  }
  // Still the default, so digits tell such players apart. "Player" plus five digits is 11
  // characters, which the cut to 15 leaves whole.
  if (name == playerNameDefault)
    name += engine::Text::ToString(engine::Random::Range(11111, 99999));
  return FirstCharacters(name, playerNameMaxLength);
}

// Linear between the limits, with the stat clamped first: 0.5 gives 16 + 0.5 x 6 = 19 with the
// default limits, and 1.4 gives the same 22 as 1.
float GameCommon::GetPhysicalTopSpeed(float topSpeedValue) {
  return GameConfig::TOPSPEED_MIN + engine::Mathf::Clamp(topSpeedValue, 0.0f, 1.0f) *
                                        (GameConfig::TOPSPEED_MAX - GameConfig::TOPSPEED_MIN);
}

float GameCommon::GetPhysicalHandling(float handlingValue) {
  return GameConfig::HANDLING_MIN + engine::Mathf::Clamp(handlingValue, 0.0f, 1.0f) *
                                        (GameConfig::HANDLING_MAX - GameConfig::HANDLING_MIN);
}

// The overloads without a stat return the upper limit, as a stat of 1 would.
float GameCommon::GetPhysicalMaxTopSpeed() { return GameConfig::TOPSPEED_MAX; }
float GameCommon::GetPhysicalTopSpeed() { return GameConfig::TOPSPEED_MAX; }
float GameCommon::GetPhysicalHandling() { return GameConfig::HANDLING_MAX; }

// Every ball shows its top visual level.
int GameCommon::GetVisualWheelLevel(int) { return 5; }
int GameCommon::GetVisualBodyLevel(int) { return 5; }
int GameCommon::GetVisualCoreLevel(int) { return 5; }

float GameCommon::CalculateSphereCollisionIntensity(const engine::Collision& collision,
                                                    const engine::Rigidbody& ballRigidbody) {
  // The relative velocity is from before the contact and the ball's from after it, so against a
  // resting object their sum is the velocity change the hit forced on the ball.
  constexpr float INTENSITY_PER_SQUARED_SPEED = 0.005f;
  constexpr float LOW_COLLISION_FACTOR = 0.25f;
  float intensity =
      engine::Vec3::SqrMagnitude(collision.GetRelativeVelocity() + ballRigidbody.GetVelocity()) *
      INTENSITY_PER_SQUARED_SPEED;
  const engine::GameObject* hit = collision.GetGameObject();
  // A collision without a game object keeps its full intensity. A summed velocity of length 20
  // gives 400 x 0.005 = 2, or 0.5 for a tagged object.
  if (hit && hit->CompareTag(LOW_COLLISION_TAG)) intensity *= LOW_COLLISION_FACTOR;
  return intensity;
}

std::string GameCommon::FormatGameTime(int timeInMilliseconds, bool showZeroTime,
                                       int thousandsSize) {
  if (timeInMilliseconds <= 0) {
    return showZeroTime ? engine::Text::Format("0:00<size={0}%>.000</size>", thousandsSize)
                        : "--:--";
  }
  // Minutes never roll over into hours: 83456 ms gives 1, 23 and 456, while 3600000 ms gives 60
  // minutes.
  return engine::Text::Format("{0}:{1:D2}<size={2}%>.{3:D3}</size>", timeInMilliseconds / 60000,
                              (timeInMilliseconds / 1000) % 60, thousandsSize,
                              timeInMilliseconds % 1000);
}

std::string GameCommon::FormatTime(float timeInSeconds, bool alwaysShowHours,
                                   bool alwaysShowMinutes) {
  // Written as a negated comparison so that NaN also returns the empty text.
  if (!(timeInSeconds > 0.0f)) return {};
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundreds = 0;
  TimeUtils::GetIndividualValuesForTime(timeInSeconds, hours, minutes, seconds, hundreds);
  // Hours take precedence over the minutes flag. The hundredths are left out of each format.
  if (hours > 0 || alwaysShowHours) {
    return engine::Text::Format("{0}:{1:D2}:{2:D2}", hours, minutes, seconds);
  }
  if (minutes == 0 && !alwaysShowMinutes) return engine::Text::ToString(seconds);
  return engine::Text::Format("{0}:{1:D2}", minutes, seconds);
}

int GameCommon::GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2) {
  // Widened before subtracting, because two ints of opposite sign can differ by more than an int
  // holds; such a gap is capped at 2147483647.
  const int64_t difference = std::llabs(static_cast<int64_t>(timeInMilliseconds1) -
                                        static_cast<int64_t>(timeInMilliseconds2));
  return static_cast<int>(std::min<int64_t>(difference, std::numeric_limits<int>::max()));
}

std::string GameCommon::GetEnvironmentShortName(int environment) {
  if (environment >= 1 && environment <= 5) return "Arena " + std::to_string(environment);
  return "unknown short name";
}

std::string GameCommon::GetEnvironmentFullName(int environment) {
  static constexpr std::array<std::string_view, 5> names = {
      "Artificial Island", "New ISS", "Arctic Station", "Desert City", "Mars Colony"};
  // Environments count from 1, the array from 0. The range test must come before the index.
  if (environment >= 1 && environment <= 5) return std::string(names[environment - 1]);
  return "unknown full name";
}

// The match is exact and case-sensitive, so "usd" gives the empty text.
std::string GameCommon::GetCurrencySymbol(std::string_view isoCurrencyCode) {
  if (isoCurrencyCode == CURRENCY_CODE_USD) return std::string(CURRENCY_SYMBOL_USD);
  if (isoCurrencyCode == CURRENCY_CODE_EUR) return std::string(CURRENCY_SYMBOL_EUR);
  if (isoCurrencyCode == CURRENCY_CODE_GBP) return std::string(CURRENCY_SYMBOL_GBP);
  if (isoCurrencyCode == CURRENCY_CODE_JPY) return std::string(CURRENCY_SYMBOL_JPY);
  return {};
}

}  // namespace game
