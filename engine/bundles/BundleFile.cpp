/*
 * Converts a named set of text entries to and from one binary file. The layout is a magic number,
 * a version, the bundle name, an entry count, a table with the name, length and digest of each
 * entry, then the texts back to back in table order. Encode builds it with Writer, and Decode
 * walks it with Reader, checking that enough bytes remain before each read. Integers are stored
 * lowest byte first whatever the machine.
 */
#include "engine/bundles/BundleFile.h"

#include <cstring>
#include <limits>
#include <set>

#include "engine/base/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr char MAGIC[8] = {'V', 'S', 'B', 'U', 'N', 'D', 'L', 'E'};
// The digest is stored as 32 hex characters, not as 16 raw bytes.
constexpr size_t DIGEST_SIZE = 32;
// The smallest table entry: an empty name, a length and a digest.
constexpr size_t MIN_ENTRY_SIZE = 2 + 4 + DIGEST_SIZE;

class Writer {
 public:
  void U16(uint16_t v) { Little(v, 2); }
  void U32(uint32_t v) { Little(v, 4); }
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  // The length is cut to 16 bits, so the text must not exceed 65535 bytes; Encode checks this
  // before writing.
  void Text16(const std::string& text) {
    U16(static_cast<uint16_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  std::vector<uint8_t> bytes;

 private:
  void Little(uint32_t v, int count) {
    // With a count of 2, 0x0102 is written as 02 01.
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
};

// A cursor over the caller's bytes. Little and Take do no bounds check of their own, so Has must
// be asked first.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : bytes(data) {}
  // Subtracting cannot wrap while at stays within the data, whereas adding a large count to at
  // could.
  bool Has(size_t count) const { return bytes.size() - at >= count; }
  size_t Left() const { return bytes.size() - at; }
  size_t Offset() const { return at; }
  uint32_t Little(int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) v |= static_cast<uint32_t>(bytes[at++]) << (8 * i);
    return v;
  }
  // Returns a view into the input, so callers copy what they keep.
  std::span<const uint8_t> Take(size_t count) {
    auto part = bytes.subspan(at, count);
    at += count;
    return part;
  }

 private:
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

}  // namespace

std::vector<uint8_t> BundleFile::Encode(const BundleContent& content) {
  auto fits = [](const std::string& name) {
    return !name.empty() && name.size() <= std::numeric_limits<uint16_t>::max();
  };
  bool valid = fits(content.name);
  std::set<std::string> names;
  for (const BundleEntry& entry : content.entries) {
    // insert reports false in second for a name already seen, which rejects duplicates that Decode
    // would refuse.
    valid = valid && fits(entry.name) && names.insert(entry.name).second &&
            entry.text.size() <= std::numeric_limits<uint32_t>::max();
  }
  if (!valid) {
    Log::Error("[Bundles] bundle '" + content.name +
               "': names must be unique, 1 to 65535 bytes, and entries below 4 GiB");
    return {};
  }
  Writer w;
  w.Bytes(MAGIC, sizeof(MAGIC));
  w.U32(VERSION);
  w.Text16(content.name);
  w.U32(static_cast<uint32_t>(content.entries.size()));
  for (const BundleEntry& entry : content.entries) {
    w.Text16(entry.name);
    w.U32(static_cast<uint32_t>(entry.text.size()));
    std::string digest = Md5::Hex(entry.text);
    w.Bytes(digest.data(), digest.size());
  }
  for (const BundleEntry& entry : content.entries) w.Bytes(entry.text.data(), entry.text.size());
  // A member is not moved implicitly on return, so without std::move the whole buffer would be
  // copied.
  return std::move(w.bytes);
}

bool BundleFile::Write(const std::filesystem::path& file, const BundleContent& content) {
  std::vector<uint8_t> bytes = Encode(content);
  // A valid bundle holds at least its magic number, so an empty result can only mean that Encode
  // refused the content, and the file is then not touched.
  return !bytes.empty() && Files::WriteAllBytes(file, bytes);
}

std::optional<BundleContent> BundleFile::Decode(std::span<const uint8_t> bytes,
                                                std::string& error) {
  Reader r(bytes);
  // The offset is where reading stopped, which may lie just past the value being reported.
  auto fail = [&](const std::string& message) {
    error = message + " (at byte " + std::to_string(r.Offset()) + ")";
    return std::nullopt;
  };
  auto text16 = [&](std::string& out) {
    if (!r.Has(2)) return false;
    size_t length = r.Little(2);
    if (!r.Has(length)) return false;
    auto part = r.Take(length);
    out.assign(part.begin(), part.end());
    return true;
  };
  if (!r.Has(sizeof(MAGIC)) || std::memcmp(r.Take(sizeof(MAGIC)).data(), MAGIC, sizeof(MAGIC)))
    return fail("not a bundle file");
  if (!r.Has(4)) return fail("truncated header");
  uint32_t version = r.Little(4);
  if (version != VERSION)
    return fail("bundle version " + std::to_string(version) + " is not supported (expected " +
                std::to_string(VERSION) + ")");
  BundleContent content;
  if (!text16(content.name)) return fail("truncated header");
  if (content.name.empty()) return fail("bundle without a name");
  if (!r.Has(4)) return fail("truncated header");
  uint32_t count = r.Little(4);
  // Checked before reserving, so a damaged count cannot ask for a huge allocation.
  if (count > r.Left() / MIN_ENTRY_SIZE) return fail("entry table longer than the file");
  // The check above bounds these allocations: an entry takes at least 38 bytes, so with 100 bytes
  // left a count above 2 is refused.
  std::vector<std::string> digests(count);
  std::vector<size_t> lengths(count);
  std::set<std::string> names;
  content.entries.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    BundleEntry& entry = content.entries[i];
    if (!text16(entry.name) || !r.Has(4 + DIGEST_SIZE)) return fail("truncated entry table");
    if (entry.name.empty()) return fail("entry " + std::to_string(i) + " has no name");
    if (!names.insert(entry.name).second) return fail("entry '" + entry.name + "' appears twice");
    lengths[i] = r.Little(4);
    auto digest = r.Take(DIGEST_SIZE);
    digests[i].assign(digest.begin(), digest.end());
  }
  // The texts start after the whole table, so the lengths and digests kept from the first pass are
  // matched to them by index.
  for (uint32_t i = 0; i < count; ++i) {
    BundleEntry& entry = content.entries[i];
    if (!r.Has(lengths[i])) return fail("entry '" + entry.name + "' is truncated");
    auto data = r.Take(lengths[i]);
    entry.text.assign(data.begin(), data.end());
    // The digest is computed again from the text read, so a changed byte is reported against its
    // entry and no partial content is returned.
    if (Md5::Hex(entry.text) != digests[i]) return fail("entry '" + entry.name + "' is damaged");
  }
  // The entries must use up the input exactly; leftover bytes mean that the table and the data
  // disagree.
  if (r.Left() != 0) return fail("unexpected data after the last entry");
  return content;
}

}  // namespace engine
