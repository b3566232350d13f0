#pragma once

namespace engine {

// How Rigidbody::AddForce and AddTorque read their vector. The two continuous modes act over the
// next physics step; the two instant modes change the velocity at the start of it.
enum class ForceMode {
  Force = 0,           // newtons (newton metres): scaled by 1 / mass (1 / inertia) and the step
  Acceleration = 1,    // m/s^2 (rad/s^2): scaled by the step, whatever the mass
  Impulse = 2,         // N s: scaled by 1 / mass (1 / inertia)
  VelocityChange = 3,  // m/s (rad/s): added as it is, whatever the mass
};

}  // namespace engine
