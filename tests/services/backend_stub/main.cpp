// vantu-backend-stub [--port N] [--exit-on-eof]: the backend stand-in on 127.0.0.1. It prints its
// base address on the first line of its output, then serves until SIGINT or SIGTERM, or, with
// --exit-on-eof, until its standard input closes (the tests' way: it dies with them).
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/services/backend_stub/BackendStub.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

int Usage() {
  std::fprintf(stderr, "usage: vantu-backend-stub [--port N] [--exit-on-eof]\n");
  return 2;
}

// True once standard input has closed; waits at most the given milliseconds.
bool InputClosed(int waitMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, waitMs) <= 0) return false;
  char buffer[256];
  return read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0;
}

}  // namespace

int main(int argc, char** argv) {
  long port = 0;
  bool exitOnEof = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--exit-on-eof") {
      exitOnEof = true;
    } else if (argument == "--port" && i + 1 < argc) {
      char* end = nullptr;
      port = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || port < 1 || port > 65535) return Usage();
    } else {
      return Usage();
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);

  game::testing::BackendStub::Server server(static_cast<uint16_t>(port));
  if (!server.Running()) {
    std::fprintf(stderr, "vantu-backend-stub: cannot listen on 127.0.0.1:%ld\n", port);
    return 1;
  }
  game::testing::BackendStub stub(server);
  std::printf("%s\n", server.Url(game::testing::BackendStub::BASE_PATH).c_str());
  std::fflush(stdout);
  while (!stopRequested) {
    if (exitOnEof) {
      if (InputClosed(100)) break;
    } else {
      poll(nullptr, 0, 100);
    }
  }
  server.Stop();
  return 0;
}
