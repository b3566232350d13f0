#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/BackboneNode.h"
#include "src/authoring/WaveType.h"

namespace game {

// The path of a generated course element: one wave per axis plus a twist (roll, degrees) and a
// width wave, in the element's local space. The default is a straight 4 m run along +z, 4 m wide.
// Frames come at equal arc length; the arc length is cached until a setting changes.
class Backbone {
 public:
  Backbone() = default;

  WaveType xWave() const { return _xWave; }
  void SetXWave(WaveType value) { Assign(_xWave, value); }
  WaveType yWave() const { return _yWave; }
  void SetYWave(WaveType value) { Assign(_yWave, value); }
  WaveType zWave() const { return _zWave; }
  void SetZWave(WaveType value) { Assign(_zWave, value); }
  WaveType twistWave() const { return _twistWave; }
  void SetTwistWave(WaveType value) { Assign(_twistWave, value); }
  WaveType widthWave() const { return _widthWave; }
  void SetWidthWave(WaveType value) { Assign(_widthWave, value); }
  float xScale() const { return _xScale; }
  void SetXScale(float value) { Assign(_xScale, value); }
  float yScale() const { return _yScale; }
  void SetYScale(float value) { Assign(_yScale, value); }
  float zScale() const { return _zScale; }
  void SetZScale(float value) { Assign(_zScale, value); }
  float twistScale() const { return _twistScale; }
  void SetTwistScale(float value) { Assign(_twistScale, value); }
  float widthScale() const { return _widthScale; }
  void SetWidthScale(float value) { Assign(_widthScale, value); }
  float xStart() const { return _xStart; }
  void SetXStart(float value) { Assign(_xStart, value); }
  float yStart() const { return _yStart; }
  void SetYStart(float value) { Assign(_yStart, value); }
  float zStart() const { return _zStart; }
  void SetZStart(float value) { Assign(_zStart, value); }
  float twistStart() const { return _twistStart; }
  void SetTwistStart(float value) { Assign(_twistStart, value); }
  float widthStart() const { return _widthStart; }
  void SetWidthStart(float value) { Assign(_widthStart, value); }
  float xFinish() const { return _xFinish; }
  void SetXFinish(float value) { Assign(_xFinish, value); }
  float yFinish() const { return _yFinish; }
  void SetYFinish(float value) { Assign(_yFinish, value); }
  float zFinish() const { return _zFinish; }
  void SetZFinish(float value) { Assign(_zFinish, value); }
  float twistFinish() const { return _twistFinish; }
  void SetTwistFinish(float value) { Assign(_twistFinish, value); }
  float widthFinish() const { return _widthFinish; }
  void SetWidthFinish(float value) { Assign(_widthFinish, value); }
  float twistInitial() const { return _twistInitial; }
  void SetTwistInitial(float value) { Assign(_twistInitial, value); }
  float widthInitial() const { return _widthInitial; }
  void SetWidthInitial(float value) { Assign(_widthInitial, value); }
  float arcDegrees() const { return _arcDegrees; }
  void SetArcDegrees(float value) { Assign(_arcDegrees, value); }
  bool upLock() const { return _upLock; }
  void SetUpLock(bool value) { Assign(_upLock, value); }

  // Mismatched circle or arc axes, or a zero length, make the backbone unusable.
  bool IsValid();
  bool IsDirty() const { return lengthDirty; }
  void SetDirty() { lengthDirty = true; }

  // arcValid: exactly one ArcCos and one ArcSin axis; arcNotValid: unequal counts. Same for
  // circles.
  bool arcValid() const;
  bool arcNotValid() const;
  bool circleValid() const;
  bool circleNotValid() const;

  // Frames at most maxSegmentLength apart in arc length, plus optional extra frames at the given
  // distances from either end (a distance <= 0 asks for none). Empty when not valid. A segment
  // length of 0 gives a frame at every parameter step.
  std::vector<BackboneNode> GetNodes(float maxSegmentLength, float additionalStartNodeDistance,
                                     float additionalEndNodeDistance);

  void CalculateLength();
  std::vector<BackboneNode> Split(int segmentCount, float additionalStartNodeDistance,
                                  float additionalEndNodeDistance) const;
  engine::Vector3 GetPosition(float t) const;
  // Unit tangent; (0, 0, 1) with a logged line where the curve stands still.
  engine::Vector3 GetForward(float t) const;
  // The tangent at t or up to ten parameter steps away that is not straight up or down, so
  // locked frames get a usable up hint.
  engine::Vector3 GetNearestNonVerticalForward(float t) const;
  BackboneNode GetNode(float t, float distanceTo0,
                       engine::Quaternion& previousUntwistedRotation) const;

  static engine::Quaternion CalculateRotation(const engine::Vector3& forward, float twist);
  static engine::Quaternion CalculateRotation(const engine::Vector3& forward, float twist,
                                              const engine::Vector3& up);

  bool lengthDirty = true;
  float length = 0.0f;

  static auto Fields() {
    return std::tuple{engine::Field("xWave", &Backbone::_xWave),
                      engine::Field("yWave", &Backbone::_yWave),
                      engine::Field("zWave", &Backbone::_zWave),
                      engine::Field("twistWave", &Backbone::_twistWave),
                      engine::Field("widthWave", &Backbone::_widthWave),
                      engine::Field("xScale", &Backbone::_xScale),
                      engine::Field("yScale", &Backbone::_yScale),
                      engine::Field("zScale", &Backbone::_zScale),
                      engine::Field("twistScale", &Backbone::_twistScale),
                      engine::Field("widthScale", &Backbone::_widthScale),
                      engine::Field("xStart", &Backbone::_xStart),
                      engine::Field("yStart", &Backbone::_yStart),
                      engine::Field("zStart", &Backbone::_zStart),
                      engine::Field("twistStart", &Backbone::_twistStart),
                      engine::Field("widthStart", &Backbone::_widthStart),
                      engine::Field("xFinish", &Backbone::_xFinish),
                      engine::Field("yFinish", &Backbone::_yFinish),
                      engine::Field("zFinish", &Backbone::_zFinish),
                      engine::Field("twistFinish", &Backbone::_twistFinish),
                      engine::Field("widthFinish", &Backbone::_widthFinish),
                      engine::Field("twistInitial", &Backbone::_twistInitial),
                      engine::Field("widthInitial", &Backbone::_widthInitial),
                      engine::Field("arcDegrees", &Backbone::_arcDegrees),
                      engine::Field("upLock", &Backbone::_upLock),
                      engine::Field("lengthDirty", &Backbone::lengthDirty),
                      engine::Field("length", &Backbone::length)};
  }

 private:
  template <class T>
  void Assign(T& field, T value) {
    if (field != value) {
      field = value;
      lengthDirty = true;
    }
  }
  int CountAxes(WaveType waveType) const;

  WaveType _xWave = WaveType::Zero;
  WaveType _yWave = WaveType::Zero;
  WaveType _zWave = WaveType::Linear;
  WaveType _twistWave = WaveType::Zero;
  WaveType _widthWave = WaveType::Zero;
  float _xScale = 0.0f;
  float _yScale = 0.0f;
  float _zScale = 4.0f;
  float _twistScale = 0.0f;
  float _widthScale = 0.0f;
  float _xStart = 0.0f;
  float _yStart = 0.0f;
  float _zStart = 0.0f;
  float _twistStart = 0.0f;
  float _widthStart = 0.0f;
  float _xFinish = 0.5f;
  float _yFinish = 0.5f;
  float _zFinish = 0.5f;
  float _twistFinish = 0.5f;
  float _widthFinish = 0.5f;
  float _twistInitial = 0.0f;
  float _widthInitial = 4.0f;
  float _arcDegrees = 0.0f;
  bool _upLock = true;
};

}  // namespace game
