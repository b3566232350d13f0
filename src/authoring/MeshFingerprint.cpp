/*
 * Reduces a mesh to 26 integers, so that two meshes can be compared or stored as text without
 * keeping their data. The constructor from a mesh takes counts, three sampled vertices and uvs,
 * the two ends of the index list and the bounds. ToString writes the numbers and the text
 * constructor reads them back; both, like Equals, walk NumberFields in the same order, so that
 * order, GROUP_SIZES and IsExactField must change together.
 */
#include "src/authoring/MeshFingerprint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Mathf.h"
#include "engine/mesh/Mesh.h"

namespace game {

namespace {

// Numbers per "+"-separated group of the text, in field order.
constexpr std::array<int, 12> GROUP_SIZES{1, 3, 3, 3, 1, 2, 2, 2, 1, 2, 3, 3};

// Needs a count above zero, as an empty list would still give index 0. Four entries are sampled at
// 0, 2 and 3; a single entry is taken all three times.
size_t SampleIndex(size_t count, float fraction) {
  return static_cast<size_t>(std::floor(static_cast<float>(count) * fraction));
}

// A precision of 1000 turns 1.2346 into 1235.
int32_t Scaled(float coordinate, int32_t precision) {
  return MeshFingerprint::ToInt(coordinate * static_cast<float>(precision));
}

// Samples at 20 %, 50 % and 80 % through the list: coordinate c of sample k goes to
// fields[k * D + c]. An empty list leaves the fields as they are.
template <int D, typename Vector>
void SampleInto(const std::vector<Vector>& values, int32_t precision,
                const std::array<int32_t*, 3 * D>& fields) {
  if (values.empty()) return;
  const std::array<float, 3> fractions{0.2f, 0.5f, 0.8f};
  for (int k = 0; k < 3; ++k) {
    const Vector& v = values[SampleIndex(values.size(), fractions[static_cast<size_t>(k)])];
    for (int c = 0; c < D; ++c) *fields[static_cast<size_t>(k * D + c)] = Scaled(v[c], precision);
  }
}

}  // namespace

// The position in this list is the field number: 0 is vertexCount, 10 subMeshCount, 17 to 19 the
// triangle data and 20 to 25 the bounds. Changing the order changes the text format.
const MeshFingerprint::Members& MeshFingerprint::NumberFields() {
  static const Members members{
      &MeshFingerprint::vertexCount, &MeshFingerprint::vertex0x,     &MeshFingerprint::vertex0y,
      &MeshFingerprint::vertex0z,    &MeshFingerprint::vertex1x,     &MeshFingerprint::vertex1y,
      &MeshFingerprint::vertex1z,    &MeshFingerprint::vertex2x,     &MeshFingerprint::vertex2y,
      &MeshFingerprint::vertex2z,    &MeshFingerprint::subMeshCount, &MeshFingerprint::uv0x,
      &MeshFingerprint::uv0y,        &MeshFingerprint::uv1x,         &MeshFingerprint::uv1y,
      &MeshFingerprint::uv2x,        &MeshFingerprint::uv2y,         &MeshFingerprint::trisLenght,
      &MeshFingerprint::tris0,       &MeshFingerprint::tris1,        &MeshFingerprint::vertexMinX,
      &MeshFingerprint::vertexMinY,  &MeshFingerprint::vertexMinZ,   &MeshFingerprint::vertexMaxX,
      &MeshFingerprint::vertexMaxY,  &MeshFingerprint::vertexMaxZ};
  return members;
}

// Counts and triangle indices must match exactly; the other fields are rounded coordinates, which
// get a tolerance.
bool MeshFingerprint::IsExactField(int field) {
  return field == 0 || field == 10 || field == 17 || field == 18 || field == 19;
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Casting a NaN or out-of-range
// float to an integer is undefined, hence the checks. The upper one uses >= because INT32_MAX
// itself has no exact float; the next float is 2147483648.
int32_t MeshFingerprint::ToInt(float value) {
  if (std::isnan(value)) return 0;
  const float rounded = engine::Mathf::RoundToEven(value);
  if (rounded >= 2147483648.0f) return INT32_MAX;
  if (rounded < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

MeshFingerprint::MeshFingerprint(const engine::Mesh& mesh) {
  isValid = true;
  const std::vector<engine::Vector3>& vertices = mesh.GetVertices();
  vertexCount = static_cast<int32_t>(vertices.size());
  SampleInto<3>(vertices, vPrecision,
                {&vertex0x, &vertex0y, &vertex0z, &vertex1x, &vertex1y, &vertex1z, &vertex2x,
                 &vertex2y, &vertex2z});
  subMeshCount = mesh.GetSubMeshCount();

  std::vector<engine::Vector2> uvs;
  mesh.GetUVs(0, uvs);
  SampleInto<2>(uvs, uPrecision, {&uv0x, &uv0y, &uv1x, &uv1y, &uv2x, &uv2y});

  // All submeshes' triangles as one list, as they are stored.
  bool first = true;
  for (int subMesh = 0; subMesh < subMeshCount; ++subMesh) {
    const std::vector<uint32_t> indices = mesh.GetTriangles(subMesh);
    // Skipped because front and back need an element. Submeshes {4, 5, 6} and {6, 7, 8} give tris0
    // = 4, tris1 = 8 and trisLenght = 6.
    if (indices.empty()) continue;
    if (first) tris0 = static_cast<int32_t>(indices.front());
    first = false;
    tris1 = static_cast<int32_t>(indices.back());
    trisLenght += static_cast<int32_t>(indices.size());
  }

  for (const engine::Vector3& v : vertices) {
    const int32_t x = Scaled(v.x, vPrecision);
    const int32_t y = Scaled(v.y, vPrecision);
    const int32_t z = Scaled(v.z, vPrecision);
    vertexMinX = std::min(vertexMinX, x);
    vertexMinY = std::min(vertexMinY, y);
    vertexMinZ = std::min(vertexMinZ, z);
    vertexMaxX = std::max(vertexMaxX, x);
    vertexMaxY = std::max(vertexMaxY, y);
    vertexMaxZ = std::max(vertexMaxZ, z);
  }
}

MeshFingerprint::MeshFingerprint(std::string_view text) {
  isValid = true;
  if (engine::Text::StartsWith(text, INVALID_PREFIX)) {
    // Numbers after the prefix are not read, and no error is logged.
    isValid = false;
    return;
  }
  const std::vector<std::string> groups = engine::Text::Split(text, '+');
  bool wellFormed = groups.size() == GROUP_SIZES.size();
  int field = 0;
  // wellFormed guards both loops, so reading stops at the first bad group and field cannot run
  // past the list; numbers read before it stay set.
  for (size_t g = 0; wellFormed && g < groups.size(); ++g) {
    const std::vector<std::string> numbers = engine::Text::Split(groups[g], '_');
    wellFormed = static_cast<int>(numbers.size()) == GROUP_SIZES[g];
    for (size_t i = 0; wellFormed && i < numbers.size(); ++i) {
      const std::optional<int32_t> number = engine::Text::ParseInt(numbers[i]);
      wellFormed = number.has_value();
      if (wellFormed) this->*NumberFields()[static_cast<size_t>(field++)] = *number;
    }
  }
  if (!wellFormed) {
    isValid = false;
    engine::Log::Error("Invalid MeshFingerprint for " + std::string(text));
  }
}

std::string MeshFingerprint::ToString() const {
  std::string text = isValid ? "" : std::string(INVALID_PREFIX);
  int field = 0;
  for (size_t g = 0; g < GROUP_SIZES.size(); ++g) {
    if (g > 0) text += '+';
    for (int i = 0; i < GROUP_SIZES[g]; ++i) {
      if (i > 0) text += '_';
      // A minus sign is the only extra character a number can bring, so it never clashes with the
      // separators.
      text += std::to_string(this->*NumberFields()[static_cast<size_t>(field++)]);
    }
  }
  return text;
}

bool MeshFingerprint::Equals(const MeshFingerprint& other) const {
  if (!isValid) return false;
  for (int field = 0; field < FIELD_COUNT; ++field) {
    const auto member = NumberFields()[static_cast<size_t>(field)];
    // Bounds of empty meshes sit at the integer limits, so differences need 64 bits.
    const int64_t difference =
        static_cast<int64_t>(this->*member) - static_cast<int64_t>(other.*member);
    // With a tolerance of 5, a difference of 4 passes and 5 fails.
    if (IsExactField(field) ? difference != 0 : std::abs(difference) >= vTolerance) return false;
  }
  return true;
}

size_t MeshFingerprint::GetHashCode() const { return std::hash<std::string>{}(ToString()); }

}  // namespace game
