/*
 * Names the basic shapes that Primitives can build.
 */
#pragma once

#include <cstdint>

namespace engine {

// The values index a six-slot mesh cache, Sphere 0 to Quad 5.
enum class PrimitiveType : uint8_t { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

}  // namespace engine
