#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// Whether the machine has a way out to the internet. Only the routing table is asked, nothing is
// sent, so this is cheap enough to call every few seconds and says nothing about whether a host
// answers (that is what Ping is for). A desktop has no carrier data network: a route out reads as
// the local area network.
class Reachability {
 public:
  using Probe = std::function<NetworkReachability()>;

  static NetworkReachability Get();
  // Tests (and a tester simulating flight mode) replace the system's answer; an empty probe
  // restores it.
  static void SetProbe(Probe probe);

  // True when the system would route a packet to the numeric IPv4 or IPv6 address.
  static bool HasRouteTo(std::string_view address);
};

}  // namespace engine
