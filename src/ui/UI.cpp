#include "src/ui/UI.h"

#include <cstdio>

namespace game {

namespace {
constexpr const char* THIN_SPACE = "\xE2\x80\x89";
}

std::string UI::FormatHighAmount(int value) {
  if (value < 10000) return std::to_string(value);
  const int millions = value / 1000000;
  const int thousands = value / 1000 % 1000;
  const int units = value % 1000;
  char buffer[48];
  if (millions > 0) {
    std::snprintf(buffer, sizeof buffer, "%d%s%03d%s%03d", millions, THIN_SPACE, thousands,
                  THIN_SPACE, units);
  } else {
    std::snprintf(buffer, sizeof buffer, "%d%s%03d", thousands, THIN_SPACE, units);
  }
  return buffer;
}

}  // namespace game
