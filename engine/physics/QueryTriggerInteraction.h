#pragma once

namespace engine {

// Whether a query reports trigger colliders. UseGlobal follows Physics::GetQueriesHitTriggers,
// which is false by default: ground tests and explosions should not find pickup volumes.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
