#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {

// Game-specific helpers: player names, ball stats, environment names and time texts.
class GameCommon {
 public:
  static constexpr std::string_view playerNameDefault = "Player";
  static constexpr int playerNameMaxLength = 15;
  // A name players may not keep; it is treated like an empty one.
  static constexpr std::string_view reservedPlayerName = "Guest";

  static constexpr std::string_view CURRENCY_CODE_USD = "USD";
  static constexpr std::string_view CURRENCY_SYMBOL_USD = "$";
  static constexpr std::string_view CURRENCY_CODE_EUR = "EUR";
  static constexpr std::string_view CURRENCY_SYMBOL_EUR = "€";
  static constexpr std::string_view CURRENCY_CODE_GBP = "GBP";
  static constexpr std::string_view CURRENCY_SYMBOL_GBP = "£";
  static constexpr std::string_view CURRENCY_CODE_JPY = "JPY";
  static constexpr std::string_view CURRENCY_SYMBOL_JPY = "¥";

  // The game-services account answers this once the services layer is up: the signed-in
  // player's name, or none while nobody is signed in (the default).
  using SignedInPlayerQuery = std::function<std::optional<std::string>()>;
  static void SetSignedInPlayerQuery(SignedInPlayerQuery query);

  // Trimmed; an empty or reserved name becomes the signed-in player's name or "Player" with five
  // random digits; at most 15 characters.
  static std::string CheckPlayerName(std::string_view currentPlayerName);

  // Ball stats 0..1 mapped onto the physical ranges.
  static float GetPhysicalTopSpeed(float topSpeedValue);
  static float GetPhysicalHandling(float handlingValue);
  static float GetPhysicalMaxTopSpeed();
  static float GetPhysicalTopSpeed();
  static float GetPhysicalHandling();
  static int GetVisualWheelLevel(int level);
  static int GetVisualBodyLevel(int level);
  static int GetVisualCoreLevel(int level);

  // Objects with this tag jolt the ball less when it hits them.
  static constexpr std::string_view LOW_COLLISION_TAG = "LowCollision";
  // Strength of a ball's impact: 0.005 x |relative velocity + ball velocity|^2, a quarter of that
  // when the object hit is tagged LowCollision. Call it from the ball's contact callbacks, while
  // the ball's velocity is still the one the contact left.
  static float CalculateSphereCollisionIntensity(const engine::Collision& collision,
                                                 const engine::Rigidbody& ballRigidbody);

  // "m:ss<size=N%>.mmm</size>"; "--:--" for no time unless showZeroTime.
  static std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize);
  // "h:mm:ss", "m:ss" or plain seconds; empty for no time.
  static std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes);
  static int GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2);

  static std::string GetEnvironmentShortName(int environment);
  static std::string GetEnvironmentFullName(int environment);
  // Empty for a code other than USD, EUR, GBP and JPY.
  static std::string GetCurrencySymbol(std::string_view isoCurrencyCode);

 private:
  static SignedInPlayerQuery signedInPlayerQuery;
};

}  // namespace game
