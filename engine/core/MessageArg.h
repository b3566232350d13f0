#pragma once

#include <string>
#include <variant>

namespace engine {

// The optional argument of a named message or animation event.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
