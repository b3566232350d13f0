#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "src/economy/SlotsPrize.h"
#include "src/foundation/BaseMediator.h"

namespace engine {
class AudioSource;
}

namespace game {

class SharedData;
class SlotsBehaviour;

// One spin of the slot machine. The spin number fixes the deal: the triple comes from the
// progression, the amounts from the global generator seeded by the spin number (put back after),
// so a machine opened twice at the same count pays the same. The player spins, the reels land,
// and collect is the only way out: it grants the sum, counts the spin and ends the flow.
//
// The spin is counted with the grants, not when the reels stop: a flow cut short between the two
// (the game closed) deals the same triple and amounts at the next opening instead of losing a
// spin the player paid for.
class MediatorSlotMachine : public BaseMediator {
 public:
  static constexpr int SEED_OFFSET = 13;
  static constexpr float STREAM_SECONDS = 1;
  static constexpr float STREAM_AFFECT_LIFETIME = 0.5f;

  struct Deal {
    std::array<SlotsPrize, 3> prize{};
    std::array<int, 3> amounts{};
    int coins = 0;
    int tickets = 0;
    int rvTickets = 0;

    bool operator==(const Deal&) const = default;
  };

  // The deal of spin number `spins` for this triple; the global generator is left as it was.
  static Deal DealFor(const std::array<SlotsPrize, 3>& prize, int spins);
  // A reel's prize line: "+" and the amount, nothing for a reel that pays nothing.
  static std::string PrizeLine(SlotsPrize prize, int amount);

  // Needs shared.mediatorManager and shared.economy. context names the caller in the resource
  // events ("InLevel", "RollingOffer").
  static MediatorSlotMachine* Create(SharedData& shared, SlotsBehaviour& reels,
                                     std::function<void()> onContinue, std::string context);

  enum class Phase { Ready, Spinning, Result, Ended };

  Phase CurrentPhase() const { return phase; }
  const Deal& CurrentDeal() const { return deal; }
  const std::string& Context() const { return context; }

  // The window's buttons; each acts only in its own phase.
  void OnSpin();
  void OnCollect();

 protected:
  void OnDestroyMediator() override;

 private:
  void Init(SharedData& sharedData, SlotsBehaviour& slots, std::function<void()> done,
            std::string caller);
  void OnSpinComplete();
  engine::AudioSource* MachineSource() const;

  SharedData* shared = nullptr;
  engine::Ref<SlotsBehaviour> reels;
  std::function<void()> OnContinue;
  std::string context;
  Deal deal;
  Phase phase = Phase::Ready;
};

}  // namespace game
