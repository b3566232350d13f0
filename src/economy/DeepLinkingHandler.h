#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/Single.h"

namespace game {

// Turns the link that opened the game, or one that arrives while it runs, into one of the known
// parameters and keeps it pending until the menu has acted on it. One handler lives for the whole
// run; a later copy removes itself.
class DeepLinkingHandler : public CustomBehaviour {
 public:
  enum class Param { unknown = 0, epicrace = 1, earthday = 2 };

  static DeepLinkingHandler* instance() { return Single<DeepLinkingHandler>::Get(); }
  static inline engine::OwnedEvent<DeepLinkingHandler, Param> OnDeepLinkActivated;

  std::string deeplinkURL;
  Param deeplinkParam = Param::unknown;
  bool isDeepLinkActivated = false;

  void Awake() override;

  void ResetDeepLinkActivation();
  // Accepts a link with a known parameter and raises OnDeepLinkActivated; others are ignored and a
  // pending link stays pending.
  void OnDeepLinkActivation(const std::string& url);
  // Only the text between the first "?" and the next one (or the end) counts, exactly.
  static Param ExtractParameter(std::string_view url);
};

}  // namespace game
