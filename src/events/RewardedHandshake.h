#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "src/economy/GameSessionStatus.h"
#include "src/services/AdPlacement.h"

namespace game {

class SharedData;
struct AdViewInfo;

// The one way a flow or state asks for a rewarded action and hears its result. The owner keeps
// its last-asked placement (`currentAdPlacement`) and one waiting flag per action; the handshake
// only reads and writes them, so the owner's fields stay the truth its reports and tests see.
//
// A result decides by the owner's placement and flag, never by the placement the result
// carries: an ad of another owner, or a second final result of the same ad, grants nothing here
// because the flag was clear or already cleared.
class RewardedHandshake {
 public:
  // How a request may be paid.
  enum class Payment {
    // A held skip ticket first, then the developer fake-ads switch, then an ad.
    TicketOrAd,
    // The reward is itself a skip ticket: the fake-ads switch first, then an ad; a held ticket
    // never pays.
    AdOnly,
  };

  // What a request did at once.
  enum class Outcome {
    // One ticket spent; the grant follows the interface's hand-over (0.85 s of real time).
    TicketSpent,
    // Granted within the call.
    FakeAds,
    // The ad is showing, the action's flag set; the grant waits for the result.
    AdShown,
    // No ticket, no switch, no ad: nothing changed but the owner's placement.
    Unavailable,
  };

  // One row of the owner's result table.
  struct Row {
    AdPlacement placement;
    bool* waiting;
    std::function<void()> grant;
  };

  // Both references outlive the handshake (they are the owner's fields).
  RewardedHandshake(SharedData& shared, AdPlacement& currentAdPlacement);

  // The older analytics facade hears the ad's click before availability is asked, and its start
  // and success before the newer controller's; only the flows that always reported there set it.
  bool legacyHooks = false;

  // Starts the action: sets the owner's placement and pays as `payment` allows (AdOnly under the
  // fake-ads switch grants before touching the placement). A grant may run later, from the
  // hand-over or the result: the owner makes it safe to outlive itself.
  Outcome Request(AdPlacement placement, bool& waiting, std::function<void()> grant,
                  Payment payment = Payment::TicketOrAd);

  // The owner's rewarded-result handler. A result that ends an ad sets the session back to
  // `closedStatus` when given. Only RewardedFinished_GiveReward goes on: the rows are tried in
  // order against the owner's placement as it stands at each row (a grant may start another
  // action); a matching row whose flag is clear is dropped, one whose flag is set is cleared, the
  // success logged and its grant run. Returns whether a grant ran.
  bool Result(const AdViewInfo& info, std::optional<GameSessionStatus> closedStatus,
              std::initializer_list<Row> rows);

 private:
  void Log(AdPlacement placement, const char* state) const;

  SharedData& shared;
  AdPlacement& currentAdPlacement;
};

}  // namespace game
