#pragma once

namespace vantu {

// The one list of the game libraries' template components, lowest rank first: every game
// library with components that content places on objects has a Register here.
void RegisterGameComponents();

}  // namespace vantu
