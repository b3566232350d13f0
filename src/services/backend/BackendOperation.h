#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "src/services/backend/BackendLoginData.h"
#include "src/services/backend/BackendRequest.h"
#include "src/services/backend/BackendResponse.h"
#include "src/services/backend/BackendResponseHandler.h"
#include "src/services/backend/LoginStatus.h"

namespace game {

// One backend request and the reading of its answer. Each operation builds its URL and body when
// it is made; the client posts it, hands the answer's identity to its finish callback and then
// the answer to ProcessResponse.
//
// An answer counts as served only when both the HTTP status and the envelope's Status are 200:
// a server error never reaches a caller as data, whatever its OperationStatus says.
class BackendOperation {
 public:
  using OnFinishDelegate =
      std::function<void(const std::optional<BackendLoginData>& loginData, LoginStatus status)>;

  // Requests and answers carry the player's identity, so neither is ever logged.
  static constexpr bool showLogs = false;
  static constexpr bool prettyPrintJsons = false;
  // How much of an answer that does not read the log shows.
  static constexpr size_t LOGGED_ANSWER_CHARACTERS = 120;

  virtual ~BackendOperation() = default;
  BackendOperation(const BackendOperation&) = delete;
  BackendOperation& operator=(const BackendOperation&) = delete;

  OnFinishDelegate onFinish;
  BackendLoginData loginData;
  std::string postUrl;
  std::string postJson;
  // While the request runs.
  engine::HttpRequestPtr request;

  // After the finish callback, for every answer except one whose body did not read.
  virtual void ProcessResponse(const engine::HttpResponse& response) { (void)response; }

  enum class AnswerKind {
    // No HTTP answer: refused address, time-out, refused connection, oversized body ...
    TransportFailed,
    // An answer whose body is not the envelope; logged.
    Unparseable,
    Read,
  };
  struct LoginReading {
    AnswerKind kind = AnswerKind::TransportFailed;
    // Only for a served answer whose OperationStatus is OK or UserDataOnly.
    std::optional<BackendLoginData> loginData;
    LoginStatus status = LoginStatus::Error;
  };
  static LoginReading ReadLogin(const engine::HttpResponse& response);

  static bool IsServed(long httpStatus, int32_t envelopeStatus);
  // Whole-text reading without a log line of its own.
  template <class T>
  static bool ParseAnswer(std::string_view body, T& out) {
    nlohmann::ordered_json document;
    return engine::JsonRecord::ParseQuietly(body, document).ok &&
           engine::JsonRecord::FromJsonValueQuietly(document, out).ok;
  }
  // "Backend response could not be parsed: " with the body's length and its first characters,
  // the identity's values blanked and anything but printable ASCII replaced.
  static void LogUnparsedAnswer(std::string_view body);
  static std::string DescribeAnswerForLog(std::string_view body);

 protected:
  BackendOperation(const std::string& baseAddress, std::string_view path, BackendLoginData login);

  template <class Data>
  void SetRequestData(const Data& data) {
    postJson = engine::JsonRecord::Write(BackendRequest<Data>{loginData, data}, prettyPrintJsons);
  }
  void SetRequestLoginOnly() {
    postJson = engine::JsonRecord::Write(BackendRequest<>{loginData}, prettyPrintJsons);
  }
};

// An operation whose answer carries data for its caller.
template <class Data>
class BackendOperationWithResponse : public BackendOperation {
 public:
  BackendResponseHandler<Data> onResponseCallback;

  // A gone owner hears nothing; a failed exchange and an answer without data give null.
  void ProcessResponse(const engine::HttpResponse& response) override {
    if (!onResponseCallback.OwnerAlive()) return;
    if (response.error != engine::HttpError::None) {
      onResponseCallback(nullptr);
      return;
    }
    BackendResponse<Data> answer;
    if (!ParseAnswer(response.body, answer)) {
      LogUnparsedAnswer(response.body);
      return;
    }
    const bool delivered = IsServed(response.status, answer.Status) &&
                           answer.OperationStatus == OperationStatus::OK && answer.Content &&
                           answer.Content->OperationData;
    onResponseCallback(delivered ? &*answer.Content->OperationData : nullptr);
  }

 protected:
  BackendOperationWithResponse(const std::string& baseAddress, std::string_view path,
                               BackendLoginData login, BackendResponseHandler<Data> callback)
      : BackendOperation(baseAddress, path, std::move(login)),
        onResponseCallback(std::move(callback)) {}
};

}  // namespace game
