#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace engine {

struct PingOptions {
  int timeoutMs = 3000;
  // Without permission for ICMP echo (or with useIcmp off) the ping times a TCP connection to
  // this port instead; only an accepted connection counts as an answer.
  uint16_t tcpPort = 443;
  bool useIcmp = true;
};

// An asynchronous ping to a numeric IPv4 or IPv6 address, started on construction and polled by
// the caller. ICMP echo goes through an unprivileged datagram socket, which the system may refuse
// (net.ipv4.ping_group_range); then a TCP connection is timed instead. Dropping the ping stops it
// at once.
class Ping {
 public:
  enum class Method { None, Icmp, Tcp };

  explicit Ping(std::string address, PingOptions options = {});
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  const std::string& GetAddress() const { return address; }
  bool IsDone() const { return done.load(std::memory_order_acquire); }
  // Round trip in whole milliseconds once done; negative while running and when the ping failed
  // (bad address, no route, no answer in time).
  int GetTime() const { return IsDone() ? timeMs : -1; }
  // How the answer was obtained; None while running or after a failure.
  Method GetMethod() const { return IsDone() ? method : Method::None; }

 private:
  void Run();
  // Elapsed milliseconds, or -1; refused is set when ICMP sockets are not allowed.
  int RunIcmp(const void* address, unsigned addressLength, int family, bool& refused);
  int RunTcp(const void* address, unsigned addressLength, int family);
  // Waits for the socket or the stop signal; false on stop or time-out.
  bool WaitFor(int socket, short events);

  std::string address;
  PingOptions options;
  int stopSignal = -1;
  int64_t deadlineNs = 0;
  int timeMs = -1;
  Method method = Method::None;
  std::atomic<bool> done{false};
  std::thread worker;
};

}  // namespace engine
