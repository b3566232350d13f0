// Pings and reachability on the loopback interface only: answers, refusals, time-outs and
// dropping a ping that is still waiting.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/net/Ping.h"
#include "engine/net/Reachability.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A ping finishes on its own, so this polls it. The 10 s bound is well above the 3000 ms time-outs
// waited on here, so a ping that never ends fails the test rather than hanging it. ASSERT_TRUE
// returns only from this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
// well.
void WaitDone(const Ping& ping) {
  auto end = std::chrono::steady_clock::now() + 10s;
  while (!ping.IsDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(ping.IsDone()) << ping.GetAddress();
}

// A loopback listener that never accepts; with backlog 0 and its queue filled, further connection
// attempts get no answer at all.
class SilentListener {
 public:
  SilentListener() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is still 0 here, so the system picks a free one; getsockname then writes it into
    // the address that the fillers connect to.
    bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    listen(fd, 0);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    for (int i = 0; i < 2; ++i) {
      // Non-blocking, so a connect that gets no answer returns at once instead of stalling the
      // constructor. The descriptors stay open until the destructor, since they are what keeps the
      // queue full.
      int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(c, reinterpret_cast<sockaddr*>(&address), length);
      fillers.push_back(c);
    }
    // The connects above may still be in progress; the pause lets them take their places before a
    // test's ping arrives.
    std::this_thread::sleep_for(20ms);
  }
  ~SilentListener() {
    for (int c : fillers) close(c);
    close(fd);
  }
  uint16_t port = 0;

 private:
  int fd = -1;
  std::vector<int> fillers;
};

TEST(Ping, TimesAnAnswerAndReportsFailuresAsNegative) {
  testing::LoopbackHttpServer open;
  ASSERT_TRUE(open.Running());
  uint16_t openPort = open.Port();
  uint16_t closedPort = static_cast<uint16_t>(testing::LoopbackHttpServer::ClosedPort());
  struct Case {
    const char* address;
    PingOptions options;
    bool answers;
  };
  const Case cases[] = {
      {"127.0.0.1", {3000, openPort, false}, true},
      {"127.0.0.1", {3000, closedPort, false}, false},
      // ICMP where the system allows it, else the TCP connection.
      {"127.0.0.1", {3000, openPort, true}, true},
      {"", {3000, openPort, true}, false},
      {"not-an-address", {3000, openPort, true}, false},
      {"localhost", {3000, openPort, true}, false},  // names are not resolved
      {"127.0.0.1.5", {3000, openPort, false}, false},
  };
  // Every ping is started before the first wait, so they run side by side and their waiting times
  // overlap instead of adding up.
  std::vector<std::unique_ptr<Ping>> pings;
  for (const Case& c : cases) pings.push_back(std::make_unique<Ping>(c.address, c.options));
  for (size_t i = 0; i < pings.size(); ++i) {
    ASSERT_NO_FATAL_FAILURE(WaitDone(*pings[i]));
    const Case& c = cases[i];
    // A failed ping must say so twice: a negative time and Method::None. An answer must give
    // neither.
    EXPECT_EQ(pings[i]->GetTime() >= 0, c.answers) << c.address << " port " << c.options.tcpPort;
    EXPECT_EQ(pings[i]->GetMethod() != Ping::Method::None, c.answers) << c.address;
  }
  // Only the first case is pinned to Tcp: its last option is false, which rules out ICMP, while
  // the third case may be answered either way.
  EXPECT_EQ(pings[0]->GetMethod(), Ping::Method::Tcp);
}

TEST(Ping, GivesUpAtItsTimeOutAndStopsWhenDropped) {
  SilentListener silent;
  Ping late("127.0.0.1", {200, silent.port, false});
  // Checked well inside the 200 ms time-out. The time is negative both while waiting and after
  // giving up, so only IsDone tells the two apart.
  EXPECT_FALSE(late.IsDone());
  EXPECT_LT(late.GetTime(), 0);
  ASSERT_NO_FATAL_FAILURE(WaitDone(late));
  EXPECT_LT(late.GetTime(), 0);

  auto start = std::chrono::steady_clock::now();
  {
    Ping dropped("127.0.0.1", {60000, silent.port, false});
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(dropped.IsDone());
  }
  // The dropped ping had 60 s left. Its destructor runs at the closing brace above, so a total
  // under 10 s shows that it did not wait for the time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(Reachability, AsksTheRoutingTableOrTheInjectedProbe) {
  EXPECT_TRUE(Reachability::HasRouteTo("127.0.0.1"));
  for (const char* bad : {"", "nowhere", "localhost", "300.1.1.1"})
    EXPECT_FALSE(Reachability::HasRouteTo(bad)) << bad;

  Reachability::SetProbe([] { return NetworkReachability::NotReachable; });
  EXPECT_EQ(Reachability::Get(), NetworkReachability::NotReachable);
  Reachability::SetProbe([] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
  EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaCarrierDataNetwork);
  // The probe is static and would outlast this test; an empty function removes it, and Get goes
  // back to asking the system.
  Reachability::SetProbe({});
  // The system's answer: a desktop never reports carrier data.
  EXPECT_NE(Reachability::Get(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
}  // namespace engine
