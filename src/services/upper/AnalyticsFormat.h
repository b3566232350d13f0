#pragma once

#include <string>

// The number pieces of the analytics ids. Dashboards group by these texts, so a bucket that moved
// would split one series into two.
namespace game::analytics {

// Zero-filled to the width, a minus sign in front of the zeros; a longer number is written whole.
std::string Pad(long long value, int width);
// The player's level as the mirrors carry it (five digits).
std::string Level5(int lastUnlockedLevel);

// Seconds in buckets of 1 below 10 (halves to even), 10 below 180, 30 below 1000; "999" for
// anything else, not-a-number included. Three digits.
std::string FormatTime(float seconds);
// Counts in buckets of 1 below 10, 10 below 180, 100 below 1000; "999" from 1000. Three digits.
std::string FormatNumber(int number);
// The counts worth a report: 1 to 9, the tens to 50, then every hundred.
bool IsSampledCount(int count);

}  // namespace game::analytics
