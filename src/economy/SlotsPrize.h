#pragma once

#include <cstdint>

namespace game {

// What one slot-machine reel shows.
enum class SlotsPrize : int32_t {
  Nothing = 0,
  CoinsFew = 1,
  CoinsMany = 2,
  TicketsFew = 3,
  TicketsMany = 4,
  RVTicket = 5,
  Jackpot = 6,
};

}  // namespace game
