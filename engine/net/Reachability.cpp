/*
 * Answers reachability queries from an installed probe if there is one, otherwise by asking the
 * system for a route to a public IPv4 address and then an IPv6 one.
 */
#include "engine/net/Reachability.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>

namespace engine {
namespace {

// Globally routed addresses: a route to either means a route out.
constexpr const char* PUBLIC_V4 = "1.1.1.1";
constexpr const char* PUBLIC_V6 = "2606:4700:4700::1111";

std::mutex probeMutex;
Reachability::Probe probeOverride;

// The IPv6 lookup runs only when IPv4 finds no route, so a machine with either protocol counts as
// reachable.
NetworkReachability SystemProbe() {
  bool routed = Reachability::HasRouteTo(PUBLIC_V4) || Reachability::HasRouteTo(PUBLIC_V6);
  return routed ? NetworkReachability::ReachableViaLocalAreaNetwork
                : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Reachability::Get() {
  Probe probe;
  {
    // Copying under the lock and calling after it is released lets a probe call SetProbe itself
    // without deadlocking.
    std::lock_guard lock(probeMutex);
    probe = probeOverride;
  }
  return probe ? probe() : SystemProbe();
}

void Reachability::SetProbe(Probe probe) {
  std::lock_guard lock(probeMutex);
  probeOverride = std::move(probe);
}

bool Reachability::HasRouteTo(std::string_view address) {
  addrinfo hints{};
  // Numeric flags rule out a name lookup: a host name fails here at once and reads as no route.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(std::string(address).c_str(), "53", &hints, &found) != 0) return false;
  bool routed = false;
  int s = socket(found->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s >= 0) {
    // Connecting a datagram socket only picks the route; no packet leaves.
    routed = connect(s, found->ai_addr, found->ai_addrlen) == 0;
    close(s);
  }
  freeaddrinfo(found);
  return routed;
}

}  // namespace engine
