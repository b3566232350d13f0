/*
 * Keeps two flags current by a repeated check in two stages: the platform's reachability first,
 * then a ping. Check opens a round, Update polls it each frame and FinishCheck closes it and drops
 * the ping. The static getters read flags stored on the single instance, so they return at once
 * with the latest known state.
 */
#include "src/economy/InternetConnection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Ping.h"
#include "engine/net/Reachability.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

class PlatformPing final : public InternetConnection::PendingPing {
 public:
  // The ping takes milliseconds, so 2.0 s becomes 2000 and its own timeout matches the limit
  // Update applies.
  explicit PlatformPing(const std::string& address)
      : ping(address, engine::PingOptions{
                          .timeoutMs = static_cast<int>(InternetConnection::waitingTime * 1000)}) {}
  bool IsDone() const override { return ping.IsDone(); }
  int GetTime() const override { return ping.GetTime(); }

 private:
  engine::Ping ping;
};

// Held outside the instance, so the address can be set before the checker exists; a change takes
// effect with the next ping.
std::string& AddressSetting() {
  static std::string address = InternetConnection::DEFAULT_PING_ADDRESS;
  return address;
}

InternetConnection::PingFactory& FactoryOverride() {
  static InternetConnection::PingFactory factory;
  return factory;
}

}  // namespace

bool InternetConnection::isOnline() { return Instance()->online; }

bool InternetConnection::isInternetReachable() { return Instance()->internetReachable; }

InternetConnection* InternetConnection::Instance() {
  return Single<InternetConnection>::GetOrCreate([] {
    return ObjectExtensions::CreateKept_<InternetConnection>("Internet Connection Checker");
  });
}

const std::string& InternetConnection::PingAddress() { return AddressSetting(); }

void InternetConnection::SetPingAddress(std::string address) {
  AddressSetting() = address.empty() ? DEFAULT_PING_ADDRESS : std::move(address);
}

void InternetConnection::SetPingFactory(PingFactory factory) {
  FactoryOverride() = std::move(factory);
}

void InternetConnection::Start() { Check(); }

void InternetConnection::Check() {
  checking = true;
  lastCheckTime = engine::Time::UnscaledTime();
  // The online flag is not cleared here: it keeps the last result while the new ping is in flight.
  internetReachable = false;

  const engine::NetworkReachability reach = engine::Reachability::Get();
  const bool reachable = reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork ||
                         (allowCarrierDataNetwork &&
                          reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  if (!reachable) {
    online = false;
    checking = false;
    return;
  }
  internetReachable = true;
  const PingFactory& factory = FactoryOverride();
  ping = factory ? factory(PingAddress()) : std::make_unique<PlatformPing>(PingAddress());
  pingStartTime = engine::Time::UnscaledTime();
}

void InternetConnection::FinishCheck(bool answered) {
  online = answered;
  checking = false;
  ping.reset();
}

void InternetConnection::Update() {
  const float now = engine::Time::UnscaledTime();
  if (checking) {
    // Completion is tested before the time limit, so an answer first seen in a late frame still
    // counts.
    if (ping && ping->IsDone()) {
      FinishCheck(ping->GetTime() >= 0);
    } else if (now - pingStartTime >= waitingTime) {
      FinishCheck(false);
    } else {
      return;
    }
  }
  // The interval runs from the start of a round: one begun at 20 s that times out at 22 s is
  // followed by the next just after 30 s.
  if (now - lastCheckTime > checkInterval) Check();
}

// Runs on pause and resume alike. With the last check at -10, any time above 0 exceeds the
// interval, so the next Update starts a round, or does so once the running one ends.
void InternetConnection::OnApplicationPause(bool) { lastCheckTime = -checkInterval; }

}  // namespace game
