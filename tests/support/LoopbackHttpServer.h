/*
 * Accepts connections on a background thread, reads one request from each, and answers it from a
 * table of handlers keyed by path. The constructor opens the socket and starts the accepting
 * thread, which starts one more thread per connection. Each of those parses the request, records
 * it, runs the handler and sends the reply. One mutex guards the routes, the record and the stop
 * flag, so tests can add routes and read requests while the server runs. All waits are short or
 * can be woken, which lets Stop join every thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A minimal HTTP/1.1 server on 127.0.0.1 and a free port (or the one asked for), for tests of the
// HTTP client and the backend's stand-in server. One thread per connection; every answer closes
// its connection. Requests it received are recorded.
class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    // A repeated header keeps only its last value. Lower case lets lookups ignore how the client
    // spelt the name.
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    // Holds the answer back this long (cut short when the server stops).
    std::chrono::milliseconds delay{0};
    std::string contentType = "application/octet-stream";
  };
  using Handler = std::function<Reply(const Request&)>;

  // Running() tells whether the port could be had.
  explicit LoopbackHttpServer(uint16_t wantedPort = 0) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(wantedPort);
    // A fixed port must be had again right after a restart.
    int reuse = 1;
    if (wantedPort != 0) setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    socklen_t length = sizeof(address);
    // The checks run in order and stop at the first failure, leaving port at 0 and no thread
    // started. getsockname comes last because with port 0 the system picks the number at bind.
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { Accept(); });
  }

  ~LoopbackHttpServer() { Stop(); }

  // Unrouted paths answer 404 with an empty body.
  void Route(const std::string& path, Reply reply) {
    Route(path, [reply](const Request&) { return reply; });
  }
  void Route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex);
    // The path must match the request's exactly, query string included. Routing the same path
    // again replaces its handler.
    routes[path] = std::move(handler);
  }

  bool Running() const { return port != 0; }
  uint16_t Port() const { return static_cast<uint16_t>(port); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
  std::vector<Request> Received() const {
    std::lock_guard lock(mutex);
    return received;
  }

  // The acceptor is joined first because it alone adds to connections; only then can the list be
  // walked. The listener is closed once no thread polls it. A later call returns at once, so the
  // destructor may follow an explicit Stop. Not to be called from a handler, whose own thread
  // would be joined.
  void Stop() {
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
      stopping = true;
    }
    wake.notify_all();
    if (acceptor.joinable()) acceptor.join();
    for (std::thread& t : connections) t.join();
    if (listener >= 0) close(listener);
  }

  // A loopback port that nothing listens on.
  static int ClosedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Binding to port 0 makes the system choose a free port; the socket is never put into
    // listening.
    bind(s, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
  }

 private:
  bool Stopping() {
    std::lock_guard lock(mutex);
    return stopping;
  }

  void Accept() {
    while (!Stopping()) {
      pollfd p{listener, POLLIN, 0};
      // The 20 ms limit brings the loop back to check for a stop; a plain accept could block for
      // good.
      if (poll(&p, 1, 20) <= 0) continue;
      int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      connections.emplace_back([this, connection] {
        Serve(connection);
        close(connection);
      });
    }
  }

  // Reads more into buffer; false on close, error or stop.
  bool ReadMore(int connection, std::string& buffer) {
    while (!Stopping()) {
      pollfd p{connection, POLLIN, 0};
      int ready = poll(&p, 1, 20);
      if (ready < 0) return false;
      if (ready == 0) continue;
      char chunk[4096];
      ssize_t n = recv(connection, chunk, sizeof(chunk), 0);
      // Zero means the peer closed its side, a negative value an error.
      if (n <= 0) return false;
      buffer.append(chunk, static_cast<size_t>(n));
      return true;
    }
    return false;
  }

  void Serve(int connection) {
    std::string buffer;
    size_t headerEnd;
    // The headers may arrive in several pieces, and the last piece may already hold the start of
    // the body.
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (!ReadMore(connection, buffer)) return;
    }
    Request request;
    std::string head = buffer.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string firstLine = head.substr(0, lineEnd);
    size_t space1 = firstLine.find(' ');
    size_t space2 = firstLine.find(' ', space1 + 1);
    request.method = firstLine.substr(0, space1);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4.
    request.path = firstLine.substr(space1 + 1, space2 - space1 - 1);
    // With no header lines there is no line end, and the loop below is skipped.
    size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
      size_t end = head.find("\r\n", at);
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(at, end - at);
      size_t colon = line.find(':');
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      size_t valueStart = line.find_first_not_of(' ', colon + 1);
      request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
      at = end + 2;
    }
    size_t contentLength = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
      contentLength = std::stoul(it->second);
    // Skips the four characters of the blank line; what was read past them is body, and the loop
    // fetches the rest.
    request.body = buffer.substr(headerEnd + 4);
    while (request.body.size() < contentLength) {
      if (!ReadMore(connection, request.body)) return;
    }
    // The handler is copied under the lock but called outside it, so it may be slow or use Route
    // and Received itself. The request is recorded before the answer, so a client that has its
    // reply will find it in Received().
    Handler handler;
    {
      std::lock_guard lock(mutex);
      received.push_back(request);
      if (auto it = routes.find(request.path); it != routes.end()) handler = it->second;
    }
    Reply reply = handler ? handler(request) : Reply{404, "", {}};
    if (reply.delay.count() > 0) {
      std::unique_lock lock(mutex);
      // The wait releases the mutex and ends early when Stop notifies; the connection then closes
      // without an answer.
      wake.wait_for(lock, reply.delay, [this] { return stopping; });
      if (stopping) return;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                         " Test\r\nContent-Length: " + std::to_string(reply.body.size()) +
                         "\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n\r\n" +
                         reply.body;
    size_t sent = 0;
    while (sent < answer.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into
      // an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int listener = -1;
  int port = 0;
  // Guards stopping, routes and received; mutable so that the const Received can lock it.
  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::map<std::string, Handler> routes;
  std::vector<Request> received;
  std::thread acceptor;
  // Finished threads stay here until Stop joins them.
  std::vector<std::thread> connections;
};

}  // namespace engine::testing
