// Mesh side files as found beside a template: any bytes decode or are refused with a reason, and a
// mesh that decoded encodes to bytes that decode to the same mesh; a refused write leaves nothing
// behind.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::fuzz::Require;
  const engine::MeshFileResult read =
      engine::MeshFile::Decode(std::span<const uint8_t>(data, size));
  if (!read) {
    Require(!read.error.empty(), "a refusal says why");
    return 0;
  }
  const std::vector<uint8_t> encoded = engine::MeshFile::Encode(*read.mesh);
  const engine::MeshFileResult again = engine::MeshFile::Decode(encoded);
  Require(static_cast<bool>(again), "an encoded mesh decodes");
  Require(engine::MeshFile::Encode(*again.mesh) == encoded, "a mesh decodes as it was encoded");
  // Into a folder that is not there: refused, and nothing is made on the way.
  const std::filesystem::path missing = engine::fuzz::Scratch() / "missing";
  Require(!engine::MeshFile::Write(*read.mesh, missing / "m.vmesh"), "a write needs its folder");
  Require(!std::filesystem::exists(missing), "a refused write leaves nothing");
  return 0;
}
