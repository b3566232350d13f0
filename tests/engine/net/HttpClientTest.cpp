// The HTTP client against a server on the loopback interface: answers, error statuses, time-outs,
// refused connections, delivery on the main thread during a frame, and cancellation.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackHttpServer;
using testing::RunFramesUntil;

// Gives each test its own server and engine. Answers are delivered only while frames run, so a
// test starts requests through http and then calls Wait.
class Http : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Running()); }

  // Runs frames until the request is done and fails if it still is not. The assert leaves only
  // this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
  void Wait(const HttpRequestPtr& request) {
    RunFramesUntil(engine, [&] { return request->IsDone(); });
    ASSERT_TRUE(request->IsDone()) << request->GetUrl();
  }

  // Members are destroyed in reverse order, so the engine and its requests go before the server;
  // http refers into engine and must follow it.
  LoopbackHttpServer server;
  Engine engine;
  HttpClient& http = engine.GetOrAddSystem<HttpClient>();
};

TEST_F(Http, PostSendsTheWholeBodyAndBuffersTheAnswer) {
  const std::string body = R"({"UserData":{"PlayerName":"Zoë ✓"},"OperationData":{"Ticks":1}})";
  // Above the size at which curl would otherwise ask for permission to send.
  const std::string bigBody = std::string(5000, 'x');
  server.Route("/api/gettime", LoopbackHttpServer::Reply{200, R"({"Status":200})"});

  int calls = 0;
  // Plain variables suffice because the callback runs on this thread inside a frame; from a
  // worker, both writes would be data races.
  std::thread::id callbackThread;
  HttpRequestPtr request =
      http.Post(server.Url("/api/gettime"), body, "application/json", [&](const HttpRequest& done) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(done.IsDone());
      });
  HttpRequestPtr big = http.Post(server.Url("/api/gettime"), bigBody, "text/plain");
  // No frame has run yet, so both still count even if the server has already answered.
  EXPECT_EQ(http.InFlightCount(), 2u);
  ASSERT_NO_FATAL_FAILURE(Wait(request));
  ASSERT_NO_FATAL_FAILURE(Wait(big));

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  const HttpResponse& response = request->GetResponse();
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, R"({"Status":200})");
  EXPECT_EQ(http.InFlightCount(), 0u);

  auto received = server.Received();
  ASSERT_EQ(received.size(), 2u);
  for (const auto& r : received) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/gettime");
    EXPECT_FALSE(r.headers.contains("transfer-encoding"));
    EXPECT_FALSE(r.headers.contains("expect"));
    // The length is in bytes, not characters: the ë in the small body takes two and the ✓ three.
    EXPECT_EQ(r.headers.at("content-length"), std::to_string(r.body.size()));
  }
  // The two posts run side by side and may arrive in either order, so the body tells them apart.
  const auto& small = received[0].body == body ? received[0] : received[1];
  EXPECT_EQ(small.body, body);
  EXPECT_EQ(small.headers.at("content-type"), "application/json");
  const auto& large = received[0].body == body ? received[1] : received[0];
  EXPECT_EQ(large.body, bigBody);
  EXPECT_EQ(large.headers.at("content-type"), "text/plain");
}

TEST_F(Http, ConcurrentGetsEachGetTheirOwnAnswer) {
  std::string binary;
  // Multiplying by 7 runs through all 256 byte values, starting with zero, so treating the body as
  // a C string would cut it to nothing.
  for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>(i * 7));
  server.Route("/bundle", LoopbackHttpServer::Reply{200, binary});
  server.Route("/fail", LoopbackHttpServer::Reply{500, "server trouble"});
  server.Route("/moved", LoopbackHttpServer::Reply{302, ""});
  struct Case {
    const char* path;
    long status;
    std::string body;
    bool succeeded;
  };
  // /missing has no route and must come back as 404. The 302 is expected as it stands: the client
  // does not follow it, and it does not count as success.
  const std::vector<Case> cases = {
      {"/bundle", 200, binary, true},
      {"/missing", 404, "", false},
      {"/fail", 500, "server trouble", false},
      {"/moved", 302, "", false},
  };
  std::vector<HttpRequestPtr> requests;
  // All four are started before the first wait, so they are in flight together and a mixed-up
  // answer would show.
  for (const Case& c : cases) requests.push_back(http.Get(server.Url(c.path)));
  LogCapture log;
  for (size_t i = 0; i < cases.size(); ++i) {
    ASSERT_NO_FATAL_FAILURE(Wait(requests[i]));
    const HttpResponse& response = requests[i]->GetResponse();
    EXPECT_EQ(response.error, HttpError::None) << cases[i].path;
    EXPECT_EQ(response.status, cases[i].status) << cases[i].path;
    EXPECT_EQ(response.body, cases[i].body) << cases[i].path;
    EXPECT_EQ(response.Succeeded(), cases[i].succeeded) << cases[i].path;
  }
  // Error statuses are answers, for the caller to judge; only failed exchanges are logged.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  for (const auto& r : server.Received()) EXPECT_EQ(r.method, "GET");
}

TEST_F(Http, FailedExchangesReportTheirCause) {
  // The 20 s delay is far beyond the 0.3 s limit, and the 1000-byte body is one byte over the 999
  // allowed, the smallest excess.
  server.Route("/slow", LoopbackHttpServer::Reply{200, "late", 20s});
  server.Route("/big", LoopbackHttpServer::Reply{200, std::string(1000, 'b')});
  HttpOptions quick;
  quick.timeoutSeconds = 0.3f;
  HttpOptions small;
  small.maxResponseBytes = 999;
  struct Case {
    std::string url;
    HttpOptions options;
    HttpError expected;
  };
  const std::vector<Case> cases = {
      {server.Url("/slow"), quick, HttpError::Timeout},
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/x",
       {},
       HttpError::CannotConnect},
      {server.Url("/big"), small, HttpError::TooLarge},
      {"ftp://127.0.0.1/file", {}, HttpError::BadUrl},
  };
  LogCapture log;
  for (const Case& c : cases) {
    bool called = false;
    // The callback writes to a local of this iteration, so the request has to finish before the
    // next case starts.
    HttpRequestPtr request = http.Get(
        c.url, [&](const HttpRequest&) { called = true; }, c.options);
    ASSERT_NO_FATAL_FAILURE(Wait(request));
    const HttpResponse& response = request->GetResponse();
    EXPECT_EQ(response.error, c.expected) << c.url << ": " << response.errorText;
    EXPECT_FALSE(response.Succeeded());
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.errorText.empty());
    EXPECT_TRUE(called) << c.url;
    // The capture spans all cases, so the URL ties a warning to its own request.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.url)) << c.url;
  }
}

TEST_F(Http, AnswersArriveOnlyDuringAFrame) {
  server.Route("/ok", LoopbackHttpServer::Reply{200, "ok"});
  server.Route("/next", LoopbackHttpServer::Reply{200, "next"});
  bool called = false;
  HttpRequestPtr next;
  HttpRequestPtr request = http.Get(server.Url("/ok"), [&](const HttpRequest&) {
    called = true;
    // Starting a request from a callback is fine.
    next = http.Get(server.Url("/next"));
  });
  // Give the worker ample time to finish; without a frame nothing may change.
  for (int i = 0; i < 200 && server.Received().empty(); ++i) std::this_thread::sleep_for(1ms);
  // Reaching the server does not mean the reply is back, so the worker gets another 50 ms before
  // the checks.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(called);
  ASSERT_NO_FATAL_FAILURE(Wait(request));
  EXPECT_TRUE(called);
  ASSERT_TRUE(next);
  ASSERT_NO_FATAL_FAILURE(Wait(next));
  EXPECT_EQ(next->GetResponse().body, "next");
}

TEST_F(Http, TimeLimitsOfZeroFallBackToTheDefaults) {
  server.Route("/ok", LoopbackHttpServer::Reply{200, "ok"});
  HttpOptions none;
  none.timeoutSeconds = 0;
  none.connectTimeoutSeconds = -1;
  LogCapture log;
  HttpRequestPtr request = http.Get(server.Url("/ok"), {}, none);
  // Both limits are checked within Get, before any frame, so the capture has to exist by then.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "timeoutSeconds must be above 0"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "connectTimeoutSeconds must be above 0"));
  ASSERT_NO_FATAL_FAILURE(Wait(request));
  EXPECT_TRUE(request->GetResponse().Succeeded());
}

TEST_F(Http, AbortedAndShutDownRequestsEndWithoutCallbacks) {
  server.Route("/slow", LoopbackHttpServer::Reply{200, "late", 20s});
  int calls = 0;
  auto count = [&](const HttpRequest&) { ++calls; };

  HttpRequestPtr aborted = http.Get(server.Url("/slow"), count);
  // Abort completes the request at once, with no frame in between.
  aborted->Abort();
  EXPECT_TRUE(aborted->IsDone());
  EXPECT_EQ(aborted->GetResponse().error, HttpError::Cancelled);

  // A quit cancels what is still running.
  HttpRequestPtr atQuit = http.Post(server.Url("/slow"), "{}", "application/json", count);
  engine.RequestQuit();
  engine.RunFrame();
  EXPECT_TRUE(atQuit->IsDone());
  EXPECT_EQ(atQuit->GetResponse().error, HttpError::Cancelled);

  // An engine going away with a request in flight does not wait for the answer.
  HttpRequestPtr orphan;
  // Earlier requests may already be listed, so the loop below waits for the list to grow. Without
  // that, the engine could go away before the request was sent.
  size_t seen = server.Received().size();
  auto start = std::chrono::steady_clock::now();
  {
    Engine other;
    orphan = other.GetOrAddSystem<HttpClient>().Get(server.Url("/slow"), count);
    for (int i = 0; i < 1000 && server.Received().size() == seen; ++i)
      std::this_thread::sleep_for(1ms);
  }
  // Ten seconds lies well under the server's 20 s delay, so waiting for the reply would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(orphan->IsDone());
  EXPECT_EQ(orphan->GetResponse().error, HttpError::Cancelled);
  aborted->Abort();  // no effect once done

  // Extra frames give a late callback the chance to show up before the count is checked.
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(http.InFlightCount(), 0u);
}

}  // namespace
}  // namespace engine
