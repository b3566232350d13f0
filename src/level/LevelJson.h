#pragma once

// How level documents spell the game's pose and path values.

#include <nlohmann/json.hpp>

#include "engine/json/JsonTraits.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/PointsPath.h"

namespace engine {

// A pose: the text "none" for a pose that is not set, null for a record never filled in (all
// zero, rotation included), or {"position": [x, y, z], "rotation":
// [x, y, z] (Euler degrees) or {"x":..,"y":..,"z":..,"w":..}}, as objects place themselves in a
// template; a missing key gives the zero position or the identity rotation.
template <>
struct JsonTraits<game::OrientedPoint> {
  // The rotation goes out as a quaternion, which reads back to the same value.
  static void Write(JsonWriter& writer, const game::OrientedPoint& value);
  static bool Read(const nlohmann::ordered_json& value, game::OrientedPoint& out,
                   JsonReadContext& context);
};

// A sampled path, as the camera-path parts make them: {"points": [[x, y, z], ...], "isOnGround":
// [true, ...] (one flag per point; missing: none on the ground), "length": metres, "pointsStep":
// metres between points, "calculationRadius": the search radius (50 when missing)}. A path of two
// or more points needs a positive step.
template <>
struct JsonTraits<game::PointsPath> {
  static void Write(JsonWriter& writer, const game::PointsPath& value);
  static bool Read(const nlohmann::ordered_json& value, game::PointsPath& out,
                   JsonReadContext& context);
};

}  // namespace engine
