#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Mesh;
}

namespace game {

// 26 integers sampled from a generated mesh. Its text names the shared mesh asset that can stand
// in for the mesh, and equal fingerprints (within a small tolerance) mark meshes as the same.
class MeshFingerprint {
 public:
  // Positions and texture coordinates are scaled by these before rounding.
  static constexpr int32_t vPrecision = 10000;
  static constexpr int32_t uPrecision = 10000;
  // Scaled units: samples and bounds may differ by less than this and still compare equal.
  static constexpr int32_t vTolerance = 10;
  static constexpr int32_t uTolerance = 10;
  static constexpr std::string_view INVALID_PREFIX = "INVALID";

  bool isValid = false;
  int32_t vertexCount = 0;
  int32_t vertex0x = 0;
  int32_t vertex0y = 0;
  int32_t vertex0z = 0;
  int32_t vertex1x = 0;
  int32_t vertex1y = 0;
  int32_t vertex1z = 0;
  int32_t vertex2x = 0;
  int32_t vertex2y = 0;
  int32_t vertex2z = 0;
  int32_t subMeshCount = 0;
  int32_t uv0x = 0;
  int32_t uv0y = 0;
  int32_t uv1x = 0;
  int32_t uv1y = 0;
  int32_t uv2x = 0;
  int32_t uv2y = 0;
  int32_t trisLenght = 0;
  int32_t tris0 = 0;
  int32_t tris1 = 0;
  int32_t vertexMinX = INT32_MAX;
  int32_t vertexMinY = INT32_MAX;
  int32_t vertexMinZ = INT32_MAX;
  int32_t vertexMaxX = INT32_MIN;
  int32_t vertexMaxY = INT32_MIN;
  int32_t vertexMaxZ = INT32_MIN;

  explicit MeshFingerprint(const engine::Mesh& mesh);
  // A malformed text gives a fingerprint that is not valid (and logs, unless it is marked
  // invalid already); the numbers read before the fault stay.
  explicit MeshFingerprint(std::string_view text);

  // "INVALID" in front when not valid.
  std::string ToString() const;
  // Tolerant: counts and the first and last index must match exactly. Never true when this one
  // is not valid, whatever the other is.
  bool Equals(const MeshFingerprint& other) const;
  bool operator==(const MeshFingerprint& other) const { return Equals(other); }
  bool operator!=(const MeshFingerprint& other) const { return !Equals(other); }
  size_t GetHashCode() const;

  // Nearest integer, halves to even; beyond the 32-bit range it saturates and NaN gives 0.
  static int32_t ToInt(float value);

 private:
  static constexpr int FIELD_COUNT = 26;
  using Members = std::array<int32_t MeshFingerprint::*, FIELD_COUNT>;
  static const Members& NumberFields();
  // Only these must match exactly; every other number within the tolerance.
  static bool IsExactField(int field);
};

}  // namespace game
