#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace vantu {

// The one argument of the content tools, "--out <path>": the path, or none after the usage went
// to stderr (anything else was asked, or no path).
inline std::optional<std::filesystem::path> OutArgument(int argc, char** argv, const char* usage) {
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fputs(usage, stderr);
      return std::nullopt;
    }
  }
  if (out.empty()) {
    std::fputs(usage, stderr);
    return std::nullopt;
  }
  return out;
}

}  // namespace vantu
