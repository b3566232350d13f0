#pragma once

#include <string>

#include "src/foundation/VantuSphereModels.h"

namespace game {

// A recorded run of one ball, as far as the backend's race builder needs it: the ball and run
// values it writes, and the recording's text carried through unread. The ghost recorder brings
// the samples and their text format; until then the text is whatever the record was made from.
class GameRecord {
 public:
  // Whether the text the record was made from read; an empty record is valid.
  bool isValid = true;
  VantuSphereModels sphereModel = VantuSphereModels::none;
  float sphereHandling = 0;
  float sphereTopSpeed = 0;
  float gameTimeInSeconds = 0;

  static GameRecord FromText(std::string text) {
    GameRecord record;
    record.text = std::move(text);
    return record;
  }
  const std::string& ToText() const { return text; }

 private:
  std::string text;
};

}  // namespace game
