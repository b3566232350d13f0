/*
 * Spawns the stub server as a child process with a pipe on its standard input and another on its
 * standard output, then learns the server's address from the first line it prints. That line gives
 * the port, and a port still 0 is how every failed start shows, so a test checks Running() before
 * anything else. Next() and Requests() steer and inspect the child through its control paths, each
 * over a fresh connection made by Call(). Destruction closes the input pipe, which ends the child,
 * and then reaps it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

extern char** environ;

namespace game::testing {

// The backend stand-in run as a process of its own on 127.0.0.1 and a free port, for one test.
// It dies with the test: it stops when its standard input, held here, closes. The program's path
// comes from VANTU_BACKEND_STUB, which the test program's build defines.
class BackendStubProcess {
 public:
  BackendStubProcess() {
    int input[2];
    int output[2];
    if (pipe(input) != 0) return;
    if (pipe(output) != 0) {
      close(input[0]);
      close(input[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child must not keep the write end of its own input: holding it, it would not see end of
    // file when the test closes or dies, and --exit-on-eof would have no effect.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const char* program = VANTU_BACKEND_STUB;
    char* const arguments[] = {const_cast<char*>(program), const_cast<char*>("--exit-on-eof"),
                               nullptr};
    const bool spawned = posix_spawn(&pid, program, &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. With output[1] still open here, a child that died before
    // printing would give no end of file, and ReadLine would wait out its full limit.
    close(input[0]);
    close(output[1]);
    toChild = input[1];
    fromChild = output[0];
    if (!spawned) {
      // The value is unspecified after a failed spawn; -1 makes the destructor skip the wait and
      // the kill, while it still closes both pipe ends.
      pid = -1;
      return;
    }
    baseAddress = ReadLine(std::chrono::seconds(10));
    const size_t colon = baseAddress.rfind(':');
    if (baseAddress.starts_with("http://127.0.0.1:") && colon != std::string::npos) {
      port = static_cast<uint16_t>(std::stoi(baseAddress.substr(colon + 1)));
    }
  }

  ~BackendStubProcess() {
    // Closing comes before the wait, since this end of file is what tells the child to stop. It
    // gets five seconds, then is killed; the blocking waitpid after the kill collects it so that
    // no zombie stays behind.
    if (toChild >= 0) close(toChild);
    if (fromChild >= 0) close(fromChild);
    if (pid <= 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // A copy would close the same descriptors and wait for the same child a second time.
  BackendStubProcess(const BackendStubProcess&) = delete;
  BackendStubProcess& operator=(const BackendStubProcess&) = delete;

  bool Running() const { return port != 0; }
  // "http://127.0.0.1:<port>/Norvex.VantuSphereEvolutionBackend/"
  const std::string& BaseAddress() const { return baseAddress; }
  uint16_t Port() const { return port; }

  // How the next `times` operations (of `operation` alone, when given) answer (see BackendStub).
  void Next(const std::string& answer, int delayMs = 0, int times = 1,
            const std::string& operation = "") {
    Call("POST", "/stub/next",
         nlohmann::json{
             {"answer", answer}, {"delayMs", delayMs}, {"times", times}, {"operation", operation}}
             .dump());
  }
  // Every operation request so far: {"path", "contentType", "body", "problems"}.
  nlohmann::ordered_json Requests() {
    // Parsing without exceptions turns the empty text of a failed call into a discarded value
    // instead of a throw.
    return nlohmann::ordered_json::parse(Call("GET", "/stub/requests", ""), nullptr, false);
  }

 private:
  // Returns the line without its newline, or an empty string on timeout, read error or end of
  // file, even if part of a line had arrived. Polling in 50 ms slices lets the deadline be checked
  // while the child is silent.
  std::string ReadLine(std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      pollfd ready{fromChild, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      char c = 0;
      if (read(fromChild, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return {};
  }

  // One blocking exchange; the body of the answer.
  std::string Call(const std::string& method, const std::string& path, const std::string& body) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      if (s >= 0) close(s);
      return {};
    }
    const std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                "Content-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
    // MSG_NOSIGNAL keeps a connection the server has already closed from killing the test program
    // with SIGPIPE.
    send(s, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char chunk[4096];
    // The request asks for "Connection: close", so the end of the stream marks the end of the
    // answer and no length needs parsing.
    for (ssize_t n; (n = recv(s, chunk, sizeof(chunk), 0)) > 0;) {
      answer.append(chunk, static_cast<size_t>(n));
    }
    close(s);
    const size_t bodyStart = answer.find("\r\n\r\n");
    return bodyStart == std::string::npos ? std::string() : answer.substr(bodyStart + 4);
  }

  pid_t pid = -1;
  int toChild = -1;
  int fromChild = -1;
  std::string baseAddress;
  uint16_t port = 0;
};

}  // namespace game::testing
