#pragma once

namespace game {

// A persistent record: Save writes it to its storage, Load reads it back over its current values.
class IStorable {
 public:
  virtual ~IStorable() = default;
  virtual void Save() = 0;
  virtual void Load() = 0;
};

}  // namespace game
