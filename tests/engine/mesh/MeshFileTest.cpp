/*
 * Exercises the binary mesh format from both sides: a mesh that is encoded and decoded must come
 * back equal, and damaged bytes must either be refused with an error text or, where they still
 * decode, give a mesh whose indices and channel sizes agree. The damage tests take one valid
 * encoding of the shared many-channel mesh and patch, cut or randomly overwrite it. The patch
 * offsets are worked out from that mesh's name and sub-meshes, so a change to the shared helper
 * has to be followed here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogCapture.h"
#include "engine/mesh/MeshFile.h"
#include "tests/engine/mesh/MeshShapes.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::ExpectSameMesh;
using testing::MakeEveryChannelMesh;

// A decoded mesh must be safe to use whatever bytes it came from.
void ExpectUsable(const Mesh& mesh) {
  const size_t count = static_cast<size_t>(mesh.GetVertexCount());
  // A channel is either absent or holds one entry per vertex; anything between would let a loop
  // over the vertices read past its end.
  for (size_t size : {mesh.GetNormals().size(), mesh.GetTangents().size(), mesh.GetColors().size(),
                      mesh.GetBoneWeights().size()}) {
    EXPECT_TRUE(size == 0 || size == count);
  }
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    // GetIndices adds the base vertex, so the final vertex numbers are checked here, not the
    // stored ones.
    for (uint32_t index : mesh.GetIndices(s)) ASSERT_LT(index, count);
  }
}

// Damaged input is expected by the hundred here; keep the console readable.
class QuietLog {
 public:
  // The destructor turns the output back on even when an ASSERT leaves the test early. It does so
  // without regard to the earlier state, so use one guard at a time.
  QuietLog() { Log::SetStderrEnabled(false); }
  ~QuietLog() { Log::SetStderrEnabled(true); }
};

// Overwrites four existing bytes, lowest first: 0x80 is stored as 80 00 00 00. The caller keeps
// offset + 4 within the vector.
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = uint8_t(value >> (8 * i));
}

TEST(MeshFile, RoundTripKeepsEveryChannel) {
  Mesh mesh = MakeEveryChannelMesh();
  mesh.SetReadable(false);
  mesh.SetIndexFormat(IndexFormat::UInt32);
  Bounds custom;
  custom.center = Vector3(1, 2, 3);
  custom.extents = Vector3(40, 50, 60);
  // These bounds do not fit the vertices, so a decoder that recalculated them would fail the
  // comparison.
  mesh.SetBounds(custom);

  const MeshFileResult result = MeshFile::Decode(MeshFile::Encode(mesh));
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.error.empty());
  ExpectSameMesh(*result.mesh, mesh);

  const MeshFileResult empty = MeshFile::Decode(MeshFile::Encode(Mesh()));
  ASSERT_TRUE(empty) << empty.error;
  ExpectSameMesh(*empty.mesh, Mesh());
}

TEST(MeshFile, WritesAndReadsFiles) {
  const testing::TempFolder temp;
  const std::filesystem::path& folder = temp.Path();
  const std::filesystem::path path = folder / "level.vmsh";
  const Mesh mesh = MakeEveryChannelMesh();
  ASSERT_TRUE(MeshFile::Write(mesh, path));
  ASSERT_TRUE(MeshFile::Write(mesh, path));  // over an existing file
  EXPECT_FALSE(std::filesystem::exists(folder / "level.vmsh.tmp"));
  const MeshFileResult read = MeshFile::Read(path);
  ASSERT_TRUE(read) << read.error;
  ExpectSameMesh(*read.mesh, mesh);

  LogCapture log;
  const MeshFileResult missing = MeshFile::Read(folder / "missing.vmsh");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("missing.vmsh"), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[MeshFile]"));
  EXPECT_FALSE(MeshFile::Write(mesh, folder / "no such folder" / "x.vmsh"));
}

TEST(MeshFile, RejectsInconsistentData) {
  const std::vector<uint8_t> valid = MeshFile::Encode(MakeEveryChannelMesh());
  // Offsets of the fixed header fields: magic 0, version 4, flags 8, name length 12.
  const size_t nameLength = valid[12];
  const size_t vertexCountAt = 16 + nameLength;
  // The sub-meshes close the file: a count, then 9 header bytes and the indices of each.
  const size_t subMeshBytes = 4 + (9 + 6 * 4) + (9 + 4 * 4) + (9 + 1 * 4) + 9;
  const size_t subMeshCountAt = valid.size() - subMeshBytes;
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* error;
  };
  // In the base vertex case, sub-mesh 1 holds indices up to 2 over base 4. A base of 5 makes that
  // 7, one past the last of the 7 vertices.
  const std::vector<Case> cases{
      {"bad magic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
      {"newer version", [](auto& b) { PutU32(b, 4, 2); }, "unsupported version 2"},
      {"unknown flags", [](auto& b) { PutU32(b, 8, 0x80); }, "unknown flags"},
      {"name past the end", [](auto& b) { PutU32(b, 12, 0xFFFFFF00); }, "name needs"},
      {"vertex count past the end", [&](auto& b) { PutU32(b, vertexCountAt, 0x7FFFFFFF); },
       "vertices needs"},
      {"uv dimension 1", [&](auto& b) { b[vertexCountAt + 8] = 1; }, "uv0 has dimension 1"},
      {"sub-mesh count past the end", [&](auto& b) { PutU32(b, subMeshCountAt, 0xFFFFFFFF); },
       "sub-meshes needs"},
      {"unknown topology", [&](auto& b) { b[subMeshCountAt + 4] = 3; }, "unknown topology 3"},
      {"index past the vertices", [&](auto& b) { PutU32(b, subMeshCountAt + 4 + 9, 7); },
       "sub-mesh 0: index 7"},
      {"base vertex past the vertices",
       [&](auto& b) { PutU32(b, subMeshCountAt + 4 + 9 + 24 + 1, 5); }, "sub-mesh 1: index"},
      {"trailing bytes", [](auto& b) { b.push_back(0); }, "1 unexpected bytes"},
  };
  // Shows that the undamaged bytes decode, so each refusal below comes from its own damage.
  ASSERT_TRUE(MeshFile::Decode(valid));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = valid;
    c.damage(bytes);
    LogCapture log;
    const MeshFileResult result = MeshFile::Decode(bytes);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[MeshFile] " + result.error));
  }
}

TEST(MeshFile, EveryTruncationIsRejected) {
  const std::vector<uint8_t> valid = MeshFile::Encode(MakeEveryChannelMesh());
  QuietLog quiet;
  // Stops one short of the full size, since the complete data is valid; length 0 covers empty
  // input.
  for (size_t length = 0; length < valid.size(); ++length) {
    const MeshFileResult result = MeshFile::Decode(std::span<const uint8_t>(valid.data(), length));
    ASSERT_FALSE(result) << "length " << length;
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(MeshFile, RandomCorruptionNeverCrashes) {
  const std::vector<uint8_t> valid = MeshFile::Encode(MakeEveryChannelMesh());
  std::mt19937 random(20240611);
  std::uniform_int_distribution<size_t> position(0, valid.size() - 1);
  // Drawn as int because uniform_int_distribution is not defined for byte-sized types.
  std::uniform_int_distribution<int> byte(0, 255);
  QuietLog quiet;
  int rejected = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = valid;
    const int edits = 1 + round % 4;
    for (int e = 0; e < edits; ++e) bytes[position(random)] = uint8_t(byte(random));
    // The new length is at most size - 1, so this does shorten the data. It happens in 1000 of the
    // 3000 rounds, the number that the final count must exceed.
    if (round % 3 == 0) bytes.resize(position(random));
    const MeshFileResult result = MeshFile::Decode(bytes);
    if (result) {
      ExpectUsable(*result.mesh);
    } else {
      EXPECT_FALSE(result.error.empty());
      ++rejected;
    }
  }
  // Truncated rounds alone are a third; most edits land in float data and still decode.
  EXPECT_GT(rejected, 1000);
}

}  // namespace
}  // namespace engine
