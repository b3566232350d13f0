/*
 * Measures how long one host takes to answer, on a thread of its own. The constructor fixes a
 * deadline and starts Run, which tries an ICMP echo and falls back to a TCP connection when ICMP
 * is disabled or not permitted. Waiting for the network goes through WaitFor, so both attempts
 * share the deadline and the destructor can interrupt them through stopSignal. Results are written
 * before done is set, so a reader must see done first.
 */
#include "engine/net/Ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Whole milliseconds, rounded down: 1.9 ms gives 1 and anything under 1 ms gives 0, which Run
// still counts as success.
int ElapsedMs(int64_t startNs) { return static_cast<int>((NowNs() - startNs) / 1'000'000); }

class Socket {
 public:
  explicit Socket(int descriptor) : fd(descriptor) {}
  ~Socket() {
    if (fd >= 0) close(fd);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd;
};

}  // namespace

Ping::Ping(std::string target, PingOptions pingOptions)
    : address(std::move(target)), options(pingOptions) {
  stopSignal = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // Widened before multiplying, because 3000 ms is already 3,000,000,000 ns, more than a signed
  // 32-bit value holds.
  deadlineNs = NowNs() + int64_t{options.timeoutMs} * 1'000'000;
  if (stopSignal < 0) {
    Log::Error(std::string("[Ping] cannot create a stop signal: ") + std::strerror(errno));
    done.store(true, std::memory_order_release);
    return;
  }
  worker = std::thread([this] { Run(); });
}

Ping::~Ping() {
  if (worker.joinable()) {
    uint64_t one = 1;
    // The counter is never read back, so it stays readable and each later WaitFor fails at once
    // too.
    [[maybe_unused]] ssize_t written = write(stopSignal, &one, sizeof(one));
    worker.join();
  }
  if (stopSignal >= 0) close(stopSignal);
}

bool Ping::WaitFor(int socket, short events) {
  for (;;) {
    int64_t leftMs = (deadlineNs - NowNs()) / 1'000'000;
    if (leftMs <= 0) return false;
    pollfd fds[2] = {{socket, events, 0}, {stopSignal, POLLIN, 0}};
    int ready = poll(fds, 2, static_cast<int>(leftMs));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (fds[1].revents & POLLIN)) return false;
    // Error and hang-up flags count as ready too; the caller finds out which by using the socket.
    if (fds[0].revents) return true;
  }
}

void Ping::Run() {
  addrinfo hints{};
  // Numeric addresses only, so no name lookup can block the thread.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::string port = std::to_string(options.tcpPort);
  if (getaddrinfo(address.c_str(), port.c_str(), &hints, &found) == 0) {
    bool refused = !options.useIcmp;
    if (options.useIcmp) {
      int ms = RunIcmp(found->ai_addr, found->ai_addrlen, found->ai_family, refused);
      if (ms >= 0) {
        timeMs = ms;
        method = Method::Icmp;
      }
    }
    // A timeout leaves refused false, so TCP is tried only where ICMP was unavailable or switched
    // off.
    if (refused) {
      int ms = RunTcp(found->ai_addr, found->ai_addrlen, found->ai_family);
      if (ms >= 0) {
        timeMs = ms;
        method = Method::Tcp;
      }
    }
    freeaddrinfo(found);
  }
  // Release ordering publishes timeMs and method to a thread that reads done with acquire.
  done.store(true, std::memory_order_release);
}

int Ping::RunIcmp(const void* target, unsigned targetLength, int family, bool& refused) {
  bool v6 = family == AF_INET6;
  int protocol = v6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP);
  Socket s(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, protocol));
  if (s.fd < 0) {
    refused = true;
    return -1;
  }
  // The kernel fills in the identifier and the checksum of a datagram echo request.
  const uint16_t sequence = static_cast<uint16_t>(NowNs() & 0xFFFF);
  // An 8-byte ICMP header with code, checksum and identifier left zero, then 8 bytes of payload. A
  // sequence of 0x1234 goes out as 0x12, 0x34.
  unsigned char packet[16] = {};
  packet[0] = v6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
  packet[6] = static_cast<unsigned char>(sequence >> 8);
  packet[7] = static_cast<unsigned char>(sequence & 0xFF);
  std::memcpy(packet + 8, "VantuPng", 8);
  int64_t start = NowNs();
  if (sendto(s.fd, packet, sizeof(packet), 0, static_cast<const sockaddr*>(target), targetLength) <
      0) {
    // Some systems hand out the socket and refuse at the first send.
    refused = errno == EACCES || errno == EPERM;
    return -1;
  }
  const unsigned char replyType = v6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY;
  while (WaitFor(s.fd, POLLIN)) {
    unsigned char reply[1500];
    ssize_t n = recv(s.fd, reply, sizeof(reply), 0);
    if (n < 8) continue;
    if (reply[0] == replyType && reply[6] == packet[6] && reply[7] == packet[7])
      return ElapsedMs(start);
  }
  return -1;
}

int Ping::RunTcp(const void* target, unsigned targetLength, int family) {
  Socket s(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (s.fd < 0) return -1;
  int64_t start = NowNs();
  if (connect(s.fd, static_cast<const sockaddr*>(target), targetLength) == 0)
    return ElapsedMs(start);
  if (errno != EINPROGRESS || !WaitFor(s.fd, POLLOUT)) return -1;
  int error = 0;
  socklen_t length = sizeof(error);
  // Writable only means that the attempt is over; SO_ERROR tells whether it succeeded.
  if (getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return -1;
  return ElapsedMs(start);
}

}  // namespace engine
