#pragma once

#include "src/foundation/RunReport.h"

namespace game {

class Economy;

// The events library's registrations: its components and its run-report key.
class EventsComponents {
 public:
  EventsComponents() = delete;

  static void Register();

  // The "event" key: the season's and the road trip's progress as the economy holds it.
  static RunReport::Value EventReport(const Economy& economy);
};

}  // namespace game
