#pragma once

#include "engine/math/MathTypes.h"
#include "src/authoring/WaveType.h"
#include "src/foundation/CurveType.h"

namespace game {

// Values and slopes of backbone channels over the curve parameter t in [0, 1]. start and finish
// are the phase window in periods; degrees is the backbone's arc angle. Every value is relative
// to t = 0, so each channel starts at 0.
class Wave {
 public:
  static float GetValue(float t, WaveType waveType, float start, float finish, float degrees);
  static float GetDerivative(float t, WaveType waveType, float start, float finish, float degrees);

  // The eased bump over one period p in [0, 1]: 0 -> 2 -> 0.
  static float GetValue01(float p, WaveType waveType);
  static float GetDerivative01(float p, WaveType waveType);

  static float GetArcCosValue(float t, float start, float finish, float degrees);
  static float GetArcSinValue(float t, float start, float finish, float degrees);
  // No factor for the window: these match the value's slope only for a half-period window.
  static float GetArcCosDerivative(float t, float start, float finish, float degrees);
  static float GetArcSinDerivative(float t, float start, float finish, float degrees);
  static float GetArcCosValue01(float u, float degrees);
  static float GetArcSinValue01(float u, float degrees);
  static float GetArcCosDerivative01(float u, float degrees);
  static float GetArcSinDerivative01(float u, float degrees);

  static float GetPeriodT(float t, float start, float finish);
  // The ease-in curve behind an eased type; Null for every other type.
  static CurveType GetCurve(WaveType waveType);

  static float GetCircleCosValue(float t, float degrees);
  static float GetCircleSinValue(float t, float degrees);
  static float GetCircleCosDerivative(float t, float degrees);
  static float GetCircleSinDerivative(float t, float degrees);

  // Planar arcs: without alternate the arc keeps turning, with it the second half bends back.
  static engine::Vector2 GetArcValue(float t, float start, float finish, float degrees,
                                     bool alternate);
  static engine::Vector2 GetArcValue01(float u, float degrees, bool alternate);
  static engine::Vector2 GetArcDerivative(float t, float start, float finish, float degrees,
                                          bool alternate);
  static engine::Vector2 GetArcDerivative01(float u, float degrees, bool alternate);
};

}  // namespace game
