#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace engine::fuzz {

// What every fuzz program does once: the code under test logs every refusal, which at thousands
// of inputs a second would bury the fuzzer's own report.
inline void Quiet() { Log::SetStderrEnabled(false); }

// A folder of this process for the files the code under test reads or writes, removed at exit.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantu-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(Scratch(), error);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// A promise the code under test breaks: reported as a crash, with the reason.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

// Puts an input where the code under test reads it, without the sync of the engine's own writes
// (a fuzzer writes thousands a second).
inline void WriteScratch(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(out.good(), "the scratch file is written");
}

}  // namespace engine::fuzz
