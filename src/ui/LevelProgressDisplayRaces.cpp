/*
 * Keeps a target position for each opponent marker and eases the markers towards those targets
 * after the base class has moved the player's bar. SetOpponentProgress turns a 0..1 share into a
 * target, and Update makes the visible move. Init sizes the target list; until then HasMarker
 * rejects each index, so progress and icons set earlier are dropped.
 */
#include "src/ui/LevelProgressDisplayRaces.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void LevelProgressDisplayRaces::Init() {
  LevelProgressDisplay::Init();
  const float firstY =
      !opponents.empty() && opponents[0] ? opponents[0]->GetAnchoredPosition().y : 0.0f;
  opponentsPositions.assign(opponents.size(), engine::Vector2(-TrackWidth() / 2, firstY));
}

void LevelProgressDisplayRaces::Update() {
  LevelProgressDisplay::Update();
  const float step = EaseStep(EASE_RATE, engine::Time::DeltaTime());
  for (size_t i = 0; i < opponents.size() && i < opponentsPositions.size(); ++i) {
    engine::RectTransform* marker = opponents[i].Get();
    if (!marker) continue;
    const engine::Vector2 at = marker->GetAnchoredPosition();
    marker->SetAnchoredPosition(at + (opponentsPositions[i] - at) * step);
  }
}

bool LevelProgressDisplayRaces::HasMarker(int index) const {
  // The sign test comes first because a negative index would turn into a huge one in the cast.
  // Both lists are checked, as they can differ in length.
  return index >= 0 && static_cast<size_t>(index) < opponents.size() &&
         static_cast<size_t>(index) < opponentsPositions.size() && opponents[index];
}

float LevelProgressDisplayRaces::TrackWidth() const {
  return opponentsParent ? opponentsParent->GetRect().width : 0.0f;
}

engine::Image* LevelProgressDisplayRaces::Part(engine::RectTransform& marker, int child) {
  engine::Transform* transform = marker.GetTransform();
  // A marker with too few children gives null, and the callers then leave that image alone.
  if (child >= transform->GetChildCount()) return nullptr;
  return transform->GetChild(child)->GetGameObject()->GetComponent<engine::Image>();
}

void LevelProgressDisplayRaces::SetOpponentProgress(int index, float value, bool instant) {
  if (!HasMarker(index)) return;
  engine::RectTransform& marker = *opponents[index];
  const float width = TrackWidth();
  // The track is centred on x = 0: at width 400, a value of 0.25 gives -200 + 100 = -100. The
  // height is the marker's present one, replacing the shared height from Init.
  const engine::Vector2 target(-width / 2 + std::clamp(value, 0.0f, 1.0f) * width,
                               marker.GetAnchoredPosition().y);
  opponentsPositions[index] = target;
  // The target is stored in both cases, otherwise Update would pull an instantly placed marker
  // back to its old target.
  if (instant) marker.SetAnchoredPosition(target);
}

void LevelProgressDisplayRaces::HideSpheres() {
  for (size_t i = 0; i < opponents.size(); ++i) {
    // Moves position and target to the left end, so a marker shown again later does not slide back
    // from its old place.
    SetOpponentProgress(static_cast<int>(i), 0, true);
    if (opponents[i]) opponents[i]->GetGameObject()->SetActive(false);
  }
  if (playerSphere) playerSphere->GetGameObject()->SetActive(false);
}

void LevelProgressDisplayRaces::ShowOpponent(int index, std::shared_ptr<engine::Sprite> sprite) {
  if (!HasMarker(index)) return;
  engine::RectTransform& marker = *opponents[index];
  marker.GetGameObject()->SetActive(true);
  if (engine::Image* icon = Part(marker, 1)) icon->SetSprite(std::move(sprite));
  if (engine::Image* frame = Part(marker, 0)) frame->SetColor(OPPONENT_FRAME);
}

void LevelProgressDisplayRaces::ShowPlayerSphere(std::shared_ptr<engine::Sprite> sprite) {
  if (!playerSphere) return;
  playerSphere->GetGameObject()->SetActive(true);
  playerSphere->SetSprite(std::move(sprite));
}

}  // namespace game
