#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

namespace vantu {

// FNV-1a over the pose and velocities of every rigid body in the scene, in scene order. Two runs
// of the same input that end on the same value played the same, whatever they drew.
uint64_t HashBodies(const engine::Scene& scene);

}  // namespace vantu
