#pragma once

namespace game {

// Makes the ball's scene components that content places on objects (the gameplay object's ball
// with its state record, input processor, pointer payload sources and fall watcher; the
// power-ups) available to resource templates. Called once at start-up from the program's list,
// before content loads. What the game makes by code on objects of its own (the opponents, the
// input sources, the input visualiser) is not listed.
class BallComponents {
 public:
  static void Register();
};

}  // namespace game
