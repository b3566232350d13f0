/*
 * Sends the launch link and later links down one path: extract the parameter, store it as pending,
 * then raise the event. Awake claims the single slot before it subscribes, so a duplicate handler
 * destroys itself without listening. The pending state stays until ResetDeepLinkActivation or a
 * newer known link replaces it.
 */
#include "src/economy/DeepLinkingHandler.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/Single.h"

namespace game {

void DeepLinkingHandler::Awake() {
  if (!Single<DeepLinkingHandler>::Claim(this)) {
    engine::Destroy(GetGameObject());
    return;
  }
  ResetDeepLinkActivation();
  engine::LinkService& links = engine::PlatformServices::Get().Links();
  // Owned by this handler: a destroyed handler is never called.
  links.OnLinkActivated.Add(this, [this](const std::string& url) { OnDeepLinkActivation(url); });
  // Has to follow the reset above, which would otherwise wipe the launch link.
  if (!links.LaunchLink().empty()) OnDeepLinkActivation(links.LaunchLink());
  engine::DontDestroyOnLoad(GetGameObject());
}

void DeepLinkingHandler::ResetDeepLinkActivation() {
  deeplinkParam = Param::unknown;
  isDeepLinkActivated = false;
  deeplinkURL.clear();
}

void DeepLinkingHandler::OnDeepLinkActivation(const std::string& url) {
  const Param param = ExtractParameter(url);
  if (param == Param::unknown) return;
  // The pending fields are filled before the event is raised, so listeners can read them.
  deeplinkURL = url;
  deeplinkParam = param;
  isDeepLinkActivated = true;
  OnDeepLinkActivated.Raise(param);
}

DeepLinkingHandler::Param DeepLinkingHandler::ExtractParameter(std::string_view url) {
  const size_t first = url.find('?');
  if (first == std::string_view::npos) {
    engine::Log::Error("Deep Linking: error extracting parameter");
  } else {
    const size_t second = url.find('?', first + 1);
    // "a?epicrace?b" yields "epicrace", while "a?epicrace&b" yields "epicrace&b" and is unknown.
    const std::string_view parameter = url.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    if (parameter == "epicrace") return Param::epicrace;
    if (parameter == "earthday") return Param::earthday;
  }
  engine::Log::Warning("Deep Linking: parameter unknown");
  return Param::unknown;
}

}  // namespace game
