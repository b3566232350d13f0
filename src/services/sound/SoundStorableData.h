#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/IStorable.h"

namespace game {

// The player's two volumes (0..1), kept between runs under STORAGE_KEY as indented JSON. The
// changed mark is not stored: it only says whether the next Save writes.
class SoundStorableData : public IStorable {
 public:
  static constexpr const char* STORAGE_KEY = "StoredSoundData";

  float musicVolume = 1;
  float soundVolume = 1;

  static auto Fields() {
    using D = SoundStorableData;
    return std::tuple{engine::Field("musicVolume", &D::musicVolume),
                      engine::Field("soundVolume", &D::soundVolume)};
  }

  // Reads the stored record over the volumes and clears the mark; a missing key leaves them. A
  // stored text that does not read as this record is logged once and leaves the defaults: it
  // holds only two switches, and the next save replaces it.
  void Load() override;
  // Writes only when marked, then clears the mark; the store reaches disk at its next flush.
  void Save() override;
  void MarkChanged() { changed = true; }
  bool IsChanged() const { return changed; }

 private:
  bool changed = false;
};

}  // namespace game
