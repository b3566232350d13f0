#pragma once

#include "src/foundation/RunReport.h"

namespace game {

class Economy;

// The events library's registrations, made once at start-up from the program's list: the mode
// chooser's and the sticker preview's components, and the run-report keys "gameModes" (the stored
// chooser record: totalViews, lastOption1, lastOption2 and the weights by mode number; null before
// the chooser was first needed) and "event".
class EventsComponents {
 public:
  EventsComponents() = delete;

  static void Register();

  // The "event" key: the season's and the road trip's progress as the economy holds it.
  static RunReport::Value EventReport(const Economy& economy);
};

}  // namespace game
