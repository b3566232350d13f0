#pragma once

// GLM stays at its default configuration: other modules include GLM headers directly, and a
// layout or constructor define set only here would make their view of these types differ from
// ours. Default constructors therefore leave components uninitialised; initialise explicitly.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
// Constructor order is (w, x, y, z); storage order is x, y, z, w.
using Quaternion = glm::quat;
// Column-major: m[column][row]. Points are column vectors, so m * v applies m to v.
using Matrix4x4 = glm::mat4;

}  // namespace engine
