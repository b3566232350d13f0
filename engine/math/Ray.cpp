/*
 * Both ways of giving a direction normalise it, so GetPoint's distance is measured in world units.
 */
#include "engine/math/Ray.h"

#include "engine/math/Vec3.h"

namespace engine {

Ray::Ray(const Vector3& origin, const Vector3& direction)
    : origin(origin), direction(Vec3::Normalize(direction)) {}

void Ray::SetDirection(const Vector3& value) { direction = Vec3::Normalize(value); }

}  // namespace engine
