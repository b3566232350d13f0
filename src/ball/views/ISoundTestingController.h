#pragma once

namespace game {

class IEnvironmentSoundSet;
class ISphereSoundSet;

// What the sound-testing overlay asks of the sound controller, which ranks above the ball: the
// controller implements it and puts itself in `current` while it exists.
class ISoundTestingController {
 public:
  virtual ~ISoundTestingController() = default;

  // Makes the set the ball's sounds.
  virtual void LoadSphereSounds(const ISphereSoundSet& set) = 0;
  // Gives the environment's music to the controller.
  virtual void ChangeEnvironment(const IEnvironmentSoundSet& set) = 0;
  // Swaps the music's volume with the one remembered at the previous call.
  virtual void MuteMusic() = 0;
  // Moves the music to its next start point.
  virtual void JumpMusic() = 0;

  // None while there is no sound controller.
  static inline ISoundTestingController* current = nullptr;
};

}  // namespace game
