#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class SharedData;

// The start target "finish:<N>:<coins>:<keys>": the levels up to N unlocked, the campaign
// window moved onto level N, and level N's finish reached at once by a run that collected that
// many coins and keys, as if the ball had just entered its gate; from there the finish flow and
// the return run as in play.
class FinishStart {
 public:
  struct Request {
    int level = 1;
    int coins = 0;
    int keys = 0;
  };

  FinishStart() = delete;

  // The argument read, or the refusal in `error`.
  static std::optional<Request> Parse(std::string_view argument, std::string* error = nullptr);
  static void Register();

 private:
  static void TakeOver(SharedData& shared, const Request& request);
};

}  // namespace game
