/*
 * Builds the countdown as one tween sequence in which callbacks change the text and tweens drive
 * SetTransition from 0 to 1. Both the natural end and Stop go through Finish, which resets the
 * look and deactivates the object.
 */
#include "src/ui/GameStartCountdown.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"
#include "src/foundation/UIPublicEvents.h"

namespace game {

void GameStartCountdown::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  label = GetComponent<engine::Label>();
  outline = GetComponent<engine::Outline>();
}

void GameStartCountdown::SetText(std::string_view text) {
  if (label) label->SetText(std::string(text));
}

void GameStartCountdown::SetTransition(float value) {
  transition = value;
  const float rise = engine::Mathf::Clamp(value, 0.0f, 1.0f);
  if (rectTransform) rectTransform->SetAnchoredPosition({0, 250 + 150 * rise});
  GetTransform()->SetLocalScale(engine::Vector3(1 + value, 1 + value, 1));
  float alpha = 1;
  // Fades in over the first 5 % and out over the last 10 %: 0.025 and 0.95 both give an alpha of
  // 0.5, and 0 hides the text.
  if (value < 0.05f) {
    alpha = value / 0.05f;
  } else if (value > 0.9f) {
    alpha = 1 - (value - 0.9f) / 0.1f;
  }
  if (label) {
    engine::Color color = label->GetColor();
    color.a = alpha;
    label->SetColor(color);
  }
  if (outline) outline->SetEnabled(alpha > 0.1f);
}

void GameStartCountdown::Play(bool longCountdown, float stepSeconds, std::function<void()> onGo) {
  sequence.Kill();
  GetGameObject()->SetActive(true);
  // Keeps any earlier text invisible during the lead-in.
  SetTransition(0);

  std::vector<std::string> numbers;
  if (longCountdown) numbers = {"3", "2"};
  numbers.emplace_back("1");
  const Localization* texts = Localization::instance();
  const std::string go = texts ? texts->txtGo : std::string(GO);

  // Each step restarts from 0, since the one before left the transition at 1.
  const auto step = [this, stepSeconds] {
    return engine::Tweens::To([this] { return transition; },
                              [this](const float& value) { SetTransition(value); }, 1.0f,
                              stepSeconds)
        .From(0.0f)
        .SetEase(engine::EaseType::InSine);
  };
  sequence = engine::Tweens::CreateSequence();
  sequence.AppendInterval(LEAD_IN_SECONDS);
  for (const std::string& number : numbers) {
    sequence.AppendCallback([this, number] {
      SetText(number);
      UIPublicEvents::FireUIStarCountNo();
    });
    sequence.Append(step());
  }
  // onGo runs as the "GO!" step begins, not after it. A long countdown with 0.8 s steps calls it
  // at 0.5 + 3 * 0.8 = 2.9 s and ends at 3.7 s.
  sequence.AppendCallback([this, go, onGo = std::move(onGo)] {
    SetText(go);
    UIPublicEvents::FireUIStarCountGo();
    if (onGo) onGo();
  });
  sequence.Append(step());
  sequence.AppendCallback([this] { Finish(); });
  // The callbacks hold a bare this, so the sequence is tied to the object's life.
  sequence.SetLink(GetGameObject());
}

void GameStartCountdown::Stop() {
  sequence.Kill();
  // The killed sequence no longer reaches its own closing callback.
  Finish();
}

void GameStartCountdown::Finish() {
  SetTransition(0);
  GetGameObject()->SetActive(false);
}

}  // namespace game
