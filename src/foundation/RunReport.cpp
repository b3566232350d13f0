/*
 * One process-wide list of keys and writers backs all the calls here: Add and Remove edit it,
 * Collect runs the writers in list order, and Write saves the result as text. Nothing locks the
 * list, so calls from several threads must not overlap.
 */
#include "src/foundation/RunReport.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace game {
namespace {

struct Entry {
  std::string key;
  RunReport::Writer writer;
};

// Built on the first call, so a key can be added even during static initialisation.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void RunReport::Add(std::string key, Writer writer) {
  for (Entry& entry : Entries()) {
    if (entry.key == key) {
      entry.writer = std::move(writer);
      return;
    }
  }
  Entries().push_back({std::move(key), std::move(writer)});
}

void RunReport::Remove(std::string_view key) {
  std::erase_if(Entries(), [key](const Entry& entry) { return entry.key == key; });
}

std::vector<std::string> RunReport::Keys() {
  std::vector<std::string> keys;
  for (const Entry& entry : Entries()) keys.push_back(entry.key);
  return keys;
}

RunReport::Value RunReport::Collect() {
  Value report = Value::object();
  // An empty writer yields null. Writers must not add or remove keys, which would invalidate this
  // loop.
  for (const Entry& entry : Entries()) report[entry.key] = entry.writer ? entry.writer() : Value();
  return report;
}

bool RunReport::Write(const std::filesystem::path& file) {
  // Collected before the file is opened, so a writer that throws leaves an existing file
  // untouched.
  const std::string text = Collect().dump(2) + "\n";
  // A plain stream, not the atomic writer: the report may go to a terminal or a pipe.
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << text;
  // Closing flushes the buffer, so a late write failure such as a full disk still reaches the
  // check below.
  if (out) out.close();
  if (!out) {
    // Copied at once, before later calls can overwrite it.
    const int error = errno;
    engine::Log::Error(
        "[RunReport] cannot write the run report to " + file.string() + ": " +
        (error != 0 ? std::generic_category().message(error) : std::string("the stream failed")));
    return false;
  }
  return true;
}

void RunReport::Clear() { Entries().clear(); }

}  // namespace game
