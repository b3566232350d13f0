/*
 * Serves one registered fake account through static getters. Start either registers the component
 * or destroys its object, and OnDestroy releases the registration.
 */
#include "src/services/DebugSocialData.h"

#include "engine/core/GameObject.h"
#include "src/foundation/Single.h"

namespace game {

void DebugSocialData::Start() {
  // Returning before Set matters: a refused copy never becomes the instance, so the getters don't
  // see its account.
  if (!allowOnLive) {
    engine::Destroy(GetGameObject());
    return;
  }
  Single<DebugSocialData>::Set(this);
}

void DebugSocialData::OnDestroy() { Single<DebugSocialData>::Release(this); }

bool DebugSocialData::isActive() { return Single<DebugSocialData>::Get() != nullptr; }

bool DebugSocialData::userIsAuthenticated() {
  const DebugSocialData* instance = Single<DebugSocialData>::Get();
  // The null test comes first, so no instance reads as not signed in.
  return instance && instance->debugIsAuthenticated;
}

std::optional<std::string> DebugSocialData::userId() {
  const DebugSocialData* instance = Single<DebugSocialData>::Get();
  if (!instance) return std::nullopt;
  return instance->debugUserId;
}

std::optional<std::string> DebugSocialData::userName() {
  const DebugSocialData* instance = Single<DebugSocialData>::Get();
  if (!instance) return std::nullopt;
  return instance->debugUserName;
}

}  // namespace game
