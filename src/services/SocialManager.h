#pragma once

#include <memory>
#include <string>

namespace game {

class SharedData;

// The game's view of the platform's game-services account. The class-wide queries report
// whatever sign-in state the platform has (none without the platform's services); an instance asks
// the platform to sign in and, when it answers, cleans up the player's name, which may then take
// the account's name.
class SocialManager {
 public:
  static constexpr const char* TAG = "[Social] ";
  // An account id that counts as none.
  static constexpr const char* ignoreGameCenterId = "1000";

  // Its log lines name the account's id: off unless a developer switches it on.
  bool showLogs = false;

  // Fills shared.socialManager and starts the sign-in.
  explicit SocialManager(SharedData& shared);
  ~SocialManager();
  SocialManager(const SocialManager&) = delete;
  SocialManager& operator=(const SocialManager&) = delete;

  static bool IsAuthenticated();
  // Empty when nobody is signed in or the id is ignoreGameCenterId.
  static std::string GetUserId();
  // Empty when nobody is signed in.
  static std::string GetUserName();

 private:
  void OnAuthenticated(bool success);

  SharedData* shared;
  // Watched by the platform's answer: it may come after this object is gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
