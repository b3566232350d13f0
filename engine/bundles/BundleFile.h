#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct BundleEntry {
  std::string name;
  // An object template document, as Resources reads from <path>.object.json.
  std::string text;
};

struct BundleContent {
  std::string name;
  std::vector<BundleEntry> entries;
};

// The packed bundle file, all integers little-endian:
//   "VSBUNDLE", u32 version, u16 name length, name (UTF-8), u32 entry count,
//   per entry: u16 name length, name, u32 data length, MD5 of the data (32 lower-case hex
//   characters),
//   then the entries' data back to back in the same order, and nothing after it.
// Every entry carries its own digest so that damage is found when the file is opened, not when
// some object is finally built from it.
class BundleFile {
 public:
  static constexpr uint32_t VERSION = 1;

  // Empty (logged) when a name is empty, repeated or longer than 65535 bytes, or an entry is
  // 4 GiB or more.
  static std::vector<uint8_t> Encode(const BundleContent& content);
  // Atomic write (see Files::WriteAllBytes); the folder must exist.
  static bool Write(const std::filesystem::path& file, const BundleContent& content);
  // Nullopt with error saying what is wrong and where; a damaged file yields nothing at all.
  static std::optional<BundleContent> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
