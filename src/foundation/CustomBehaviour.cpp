/*
 * Fetches the transform on first use and keeps it, and raises a breakpoint signal only while a
 * tracer is attached.
 */
#include "src/foundation/CustomBehaviour.h"

#include <csignal>
#include <fstream>
#include <string>

#include "engine/base/Log.h"

namespace game {
namespace {

// Linux names the tracing process in the TracerPid line, 0 for none. An unreadable status file
// counts as no debugger, so DebugBreak then only logs.
bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  const std::string key = "TracerPid:";
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) != 0) continue;
    const size_t digit = line.find_first_not_of(" \t", key.size());
    return digit != std::string::npos && line[digit] != '0';
  }
  return false;
}

}  // namespace

engine::Transform* CustomBehaviour::transform() {
  if (!_transform) _transform = GetTransform();
  return _transform.Get();
}

void CustomBehaviour::DebugBreak() const {
  if (DebuggerAttached()) {
    std::raise(SIGTRAP);
    return;
  }
  engine::Log::Warning("[CustomBehaviour] " + GetName() +
                       ": break asked for, but no debugger is attached");
}

}  // namespace game
