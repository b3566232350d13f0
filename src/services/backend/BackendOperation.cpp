/*
 * Judges a backend answer in steps and prepares unreadable ones for the log. ReadLogin checks the
 * transport error, then parses the body, then looks at the statuses before it passes on the login
 * status and user data. A body that fails to parse goes to LogUnparsedAnswer, with the string
 * values of the identity keys masked.
 */
#include "src/services/backend/BackendOperation.h"

#include <array>

#include "engine/base/Log.h"

namespace game {
namespace {

// The answer's identity values: a log line must never show them.
constexpr std::array<std::string_view, 3> IDENTITY_KEYS = {"\"GUID\"", "\"InstallID\"",
                                                           "\"GameCenterId\""};
constexpr std::string_view BLANKED = "***";

size_t SkipSpaces(std::string_view text, size_t at) {
  while (at < text.size() &&
         (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
    ++at;
  }
  return at;
}

// The closing quote of the string that opens before `at`, or the end of a cut-off text.
size_t StringEnd(std::string_view text, size_t at) {
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  // A backslash steps over two characters, so an escaped quote does not end the string. In a text
  // of 5 characters with a backslash at 4, that step gives 6, and min brings it back to 5.
  return std::min(at, text.size());
}

std::string BlankIdentity(std::string_view body) {
  std::string text(body);
  for (std::string_view key : IDENTITY_KEYS) {
    for (size_t found = text.find(key); found != std::string::npos;
         found = text.find(key, found + key.size())) {
      size_t at = SkipSpaces(text, found + key.size());
      if (at >= text.size() || text[at] != ':') continue;
      at = SkipSpaces(text, at + 1);
      // Only string values are masked: "GUID": "ab" becomes "GUID": "***", while a key followed by
      // anything else is left as it is.
      if (at >= text.size() || text[at] != '"') continue;
      const size_t end = StringEnd(text, at + 1);
      text.replace(at + 1, end - (at + 1), BLANKED);
    }
  }
  return text;
}

}  // namespace

BackendOperation::BackendOperation(const std::string& baseAddress, std::string_view path,
                                   BackendLoginData login)
    : loginData(std::move(login)), postUrl(baseAddress + std::string(path)) {}

bool BackendOperation::IsServed(long httpStatus, int32_t envelopeStatus) {
  return httpStatus == BackendResponse<>::STATUS_SERVED &&
         envelopeStatus == BackendResponse<>::STATUS_SERVED;
}

BackendOperation::LoginReading BackendOperation::ReadLogin(const engine::HttpResponse& response) {
  LoginReading reading;
  if (response.error != engine::HttpError::None) return reading;
  BackendResponse<> answer;
  if (!ParseAnswer(response.body, answer)) {
    LogUnparsedAnswer(response.body);
    reading.kind = AnswerKind::Unparseable;
    return reading;
  }
  reading.kind = AnswerKind::Read;
  const bool identityHandled = answer.OperationStatus == OperationStatus::OK ||
                               answer.OperationStatus == OperationStatus::UserDataOnly;
  // Both statuses must say served and the operation status must be OK or UserDataOnly. Otherwise
  // the kind is still Read, so the answer goes on to ProcessResponse, but without login data.
  if (IsServed(response.status, answer.Status) && identityHandled) {
    reading.status = answer.LoginStatus;
    if (answer.Content) reading.loginData = answer.Content->UserData;
  }
  return reading;
}

std::string BackendOperation::DescribeAnswerForLog(std::string_view body) {
  std::string shown = BlankIdentity(body).substr(0, LOGGED_ANSWER_CHARACTERS);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // Anything outside printable ASCII becomes a question mark, so a line break in the body cannot
    // split the log line.
    if (byte < 0x20 || byte >= 0x7f) c = '?';
  }
  return std::to_string(body.size()) + " bytes: " + shown;
}

void BackendOperation::LogUnparsedAnswer(std::string_view body) {
  engine::Log::Error("Backend response could not be parsed: " + DescribeAnswerForLog(body));
}

}  // namespace game
