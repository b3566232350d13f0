#pragma once

namespace game {

// The previews behind "screen:<Name>" of the garage's two layouts and of the offer, notice and
// lock windows: sample content that shows every widget each layout holds.
class CollectionScreenPreviews {
 public:
  CollectionScreenPreviews() = delete;

  static void Register();
};

}  // namespace game
