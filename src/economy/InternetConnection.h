#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

// Tells the game whether the device has a network and whether a well-known public host answered
// the last ping. Checks every 10 s of unscaled time; created on first use and kept for the run.
class InternetConnection : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "InternetConnection";

  // A ping in flight, polled every frame: done once answered or failed; time in ms, negative on
  // failure.
  class PendingPing {
   public:
    virtual ~PendingPing() = default;
    virtual bool IsDone() const = 0;
    virtual int GetTime() const = 0;
  };
  using PingFactory = std::function<std::unique_ptr<PendingPing>(const std::string& address)>;

  static constexpr float checkInterval = 10.0f;
  static constexpr bool allowCarrierDataNetwork = true;
  static constexpr float waitingTime = 2.0f;
  // A public resolver: always up and answering echo requests.
  static constexpr const char* DEFAULT_PING_ADDRESS = "1.1.1.1";

  static bool isOnline();
  static bool isInternetReachable();

  // The checker, created on a new scene object when there is none.
  static InternetConnection* Instance();

  static const std::string& PingAddress();
  // An empty address restores the default.
  static void SetPingAddress(std::string address);
  // Tests replace the platform ping so nothing leaves the machine; an empty factory restores it.
  static void SetPingFactory(PingFactory factory);

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Check();
  void FinishCheck(bool answered);

  std::unique_ptr<PendingPing> ping;
  float pingStartTime = 0;
  bool checking = false;
  bool internetReachable = false;
  bool online = false;
  float lastCheckTime = 0;
};

}  // namespace game
