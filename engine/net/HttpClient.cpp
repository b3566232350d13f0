/*
 * Runs HTTP requests without blocking the thread that owns the client. Start records a request in
 * inFlight and hands a configured Job to the Worker, whose thread drives the transfers and queues
 * each outcome in finished. OnPollInput collects those outcomes, matches them to inFlight by id,
 * finishes the requests and then calls their callbacks. Cancelling removes the request from
 * inFlight at once, so an outcome that still arrives finds no entry and is dropped.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Version.h"

namespace engine {
namespace {

const std::string USER_AGENT = std::string("VantuSphere/") + VERSION_TEXT;
constexpr int IDLE_POLL_MS = 1000;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A transfer as the worker sees it. Set up on the main thread, then owned by the worker.
struct Job {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string requestBody;
  std::string responseBody;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle still refers to the header list, so it goes first. It must already have left
  // the multi handle by then.
  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  size_t length = size * count;
  // responseBody never grows beyond maxBytes, so the subtraction cannot wrap. With a limit of 100
  // and 90 bytes held, a chunk of 10 fits and one of 11 ends the transfer.
  if (length > job.maxBytes - job.responseBody.size()) {
    job.tooLarge = true;
    return 0;  // anything short of length aborts the transfer
  }
  job.responseBody.append(data, length);
  return length;
}

HttpError ErrorOf(CURLcode code, bool tooLarge) {
  switch (code) {
    case CURLE_OK:
      return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpError::CannotResolve;
    case CURLE_COULDNT_CONNECT:
      return HttpError::CannotConnect;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpError::BadUrl;
    // Receive's refusal comes back from curl as a write error; the flag tells it from other write
    // failures.
    case CURLE_WRITE_ERROR:
      return tooLarge ? HttpError::TooLarge : HttpError::Transfer;
    default:
      return HttpError::Transfer;
  }
}

HttpResponse Complete(Job& job, CURLcode code) {
  HttpResponse response;
  // The status is read even for failures, so a transfer that broke after the headers arrived still
  // reports one.
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.error = ErrorOf(code, job.tooLarge);
  if (response.error == HttpError::None) {
    response.body = std::move(job.responseBody);
  } else {
    response.errorText = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
    if (response.error == HttpError::TooLarge)
      response.errorText = "answer above " + std::to_string(job.maxBytes) + " bytes";
  }
  return response;
}

float Checked(float seconds, float fallback, const char* what) {
  if (seconds > 0) return seconds;
  Log::Error(std::string("[Http] ") + what + " must be above 0; using the default");
  return fallback;
}

}  // namespace

// Runs every transfer on one thread with curl's multi interface; the main thread talks to it only
// through the queues under the mutex and wakes it with curl_multi_wakeup.
struct HttpClient::Worker {
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Job>> incoming;
  std::vector<uint64_t> cancels;
  std::vector<std::pair<uint64_t, HttpResponse>> finished;
  bool stopping = false;
  std::thread thread;

  // Members are initialised in declaration order, so thread has to stay last: Run starts at once
  // and uses the mutex and the queues.
  Worker() : multi(curl_multi_init()), thread([this] { Run(); }) {}

  // The flag is set before the wake-up so that Run sees it on its next pass; joining comes before
  // the cleanup because Run uses multi until it returns.
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Submit(std::unique_ptr<Job> job) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(multi);
  }

  void Cancel(uint64_t id) {
    {
      std::lock_guard lock(mutex);
      cancels.push_back(id);
    }
    curl_multi_wakeup(multi);
  }

  // A request that failed before it could start still answers through the frame loop.
  void Fail(uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(response));
  }

  std::vector<std::pair<uint64_t, HttpResponse>> TakeFinished() {
    std::lock_guard lock(mutex);
    // Takes the whole list at once, so the lock is released before any callback runs.
    return std::exchange(finished, {});
  }

  void Run() {
    std::map<uint64_t, std::unique_ptr<Job>> active;
    for (;;) {
      std::vector<std::unique_ptr<Job>> added;
      std::vector<uint64_t> cancelled;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        added.swap(incoming);
        cancelled.swap(cancels);
      }
      // Additions go before cancellations: a request submitted and cancelled between two passes is
      // then already in active when its id is looked up.
      for (auto& job : added) {
        curl_multi_add_handle(multi, job->easy);
        uint64_t id = job->id;
        active.emplace(id, std::move(job));
      }
      for (uint64_t id : cancelled) {
        auto it = active.find(id);
        if (it == active.end()) continue;
        curl_multi_remove_handle(multi, it->second->easy);
        active.erase(it);
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* tag = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
        // Start stored the id itself in the private pointer, so it is converted back and not
        // dereferenced.
        auto it = active.find(reinterpret_cast<uintptr_t>(tag));
        if (it == active.end()) continue;
        // The result is read before the handle is removed, since removal invalidates the message,
        // and the body is moved out before erasing the entry frees the Job.
        HttpResponse response = Complete(*it->second, message->data.result);
        curl_multi_remove_handle(multi, it->second->easy);
        {
          std::lock_guard lock(mutex);
          finished.emplace_back(it->first, std::move(response));
        }
        active.erase(it);
      }
      // Sleeps until a socket is ready, a curl timer is due or the main thread wakes us.
      curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    // The handles leave multi here; their Jobs are freed when active goes out of scope, before the
    // destructor cleans up multi.
    for (auto& [id, job] : active) curl_multi_remove_handle(multi, job->easy);
  }
};

HttpClient::HttpClient(Engine&) {
  InitCurlOnce();
  worker = std::make_unique<Worker>();
}

HttpClient::~HttpClient() {
  // Cancelling uses the worker, so it comes first. It also clears each request's client pointer,
  // so a request that outlives the client no longer refers to it.
  CancelAll();
  worker.reset();
}

HttpRequestPtr HttpClient::Post(std::string url, std::string body, std::string contentType,
                                HttpRequest::Callback callback, const HttpOptions& options) {
  return Start("POST", std::move(url), std::move(body), std::move(contentType), std::move(callback),
               options);
}

HttpRequestPtr HttpClient::Get(std::string url, HttpRequest::Callback callback,
                               const HttpOptions& options) {
  return Start("GET", std::move(url), {}, {}, std::move(callback), options);
}

HttpRequestPtr HttpClient::Start(std::string method, std::string url, std::string body,
                                 std::string contentType, HttpRequest::Callback callback,
                                 const HttpOptions& options) {
  const HttpOptions defaults;
  uint64_t id = nextId++;
  HttpRequestPtr request(new HttpRequest(this, id, method, url, std::move(callback)));
  // Registered before anything can fail, so even a failed setup is delivered through OnPollInput.
  inFlight.emplace(id, request);

  auto job = std::make_unique<Job>();
  job->id = id;
  job->easy = curl_easy_init();
  if (!job->easy) {
    worker->Fail(id, {0, {}, HttpError::Transfer, "curl_easy_init failed"});
    return request;
  }
  // curl does not copy a body given with CURLOPT_POSTFIELDS. The Job owns it and lives on the
  // heap, so the pointers set below stay valid when the unique_ptr moves to the worker.
  job->requestBody = std::move(body);
  job->maxBytes = options.maxResponseBytes;
  CURL* easy = job->easy;
  auto ms = [](float seconds) { return static_cast<long>(seconds * 1000.0f); };
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   ms(Checked(options.timeoutSeconds, defaults.timeoutSeconds, "timeoutSeconds")));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   ms(Checked(options.connectTimeoutSeconds, defaults.connectTimeoutSeconds,
                              "connectTimeoutSeconds")));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(id)));
  if (method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets the body contain zero bytes; otherwise curl would measure it as a C
    // string.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(job->requestBody.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job->requestBody.data());
    job->headers = curl_slist_append(job->headers, ("Content-Type: " + contentType).c_str());
    // Without this curl asks the server for permission before larger bodies and waits for it.
    job->headers = curl_slist_append(job->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headers);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  worker->Submit(std::move(job));
  return request;
}

void HttpClient::Cancel(HttpRequest& request) {
  auto it = inFlight.find(request.id);
  if (it == inFlight.end()) return;
  // Holds a reference until the function ends, as the map may have had the last one and request
  // must survive Finish.
  HttpRequestPtr keep = std::move(it->second);
  inFlight.erase(it);
  worker->Cancel(request.id);
  request.Finish({0, {}, HttpError::Cancelled, "cancelled"});
}

void HttpClient::CancelAll() {
  while (!inFlight.empty()) Cancel(*inFlight.begin()->second);
}

void HttpClient::OnPollInput() {
  for (auto& [id, response] : worker->TakeFinished()) {
    auto it = inFlight.find(id);
    if (it == inFlight.end()) continue;  // cancelled after it had finished
    HttpRequestPtr request = std::move(it->second);
    inFlight.erase(it);
    if (response.error != HttpError::None) {
      Log::Warning("[Http] " + request->method + " " + request->url + ": " +
                   HttpErrorName(response.error) + " (" + response.errorText + ")");
    }
    // Finish clears the request's callback, so it is moved out first. It runs once the request is
    // done and gone from inFlight, so it may itself start or abort requests.
    HttpRequest::Callback callback = std::move(request->callback);
    request->Finish(std::move(response));
    if (callback) callback(*request);
  }
}

void HttpClient::OnApplicationQuit() { CancelAll(); }

}  // namespace engine
