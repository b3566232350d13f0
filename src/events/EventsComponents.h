#pragma once

namespace game {

// The events' parts of the program, registered once at start-up from the program's list: the
// mode chooser's component and the run-report key "gameModes" (the stored chooser record:
// totalViews, lastOption1, lastOption2 and the weights by mode number; null before the chooser
// was first needed).
class EventsComponents {
 public:
  static void Register();
};

}  // namespace game
