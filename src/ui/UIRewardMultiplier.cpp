/*
 * Swings an arrow over a row of cells and keeps the factor of the cell it points at. Show measures
 * the cells' right edges and starts an endless tween, whose steps all go through SetTransition,
 * where arrow, highlight and factor change together. The edges have to be measured before the
 * swing starts, or no cell is selected.
 */
#include "src/ui/UIRewardMultiplier.h"

#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {

void UIRewardMultiplier::Show(bool instant) {
  UIItem::Show(instant);
  if (itemsContainer) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(itemsContainer.Get());
  MeasureCells();
  StartAnimation();
}

void UIRewardMultiplier::Hide(bool instant) {
  UIItem::Hide(instant);
  tween.Kill();
  tween = engine::Sequence();
}

void UIRewardMultiplier::OnDestroy() { tween.Kill(); }

void UIRewardMultiplier::MeasureCells() {
  itemsPositions.clear();
  for (const engine::Ref<UIRewardMultiplierItem>& item : items) {
    // Half the width is added to the local x, which gives the right edge for a centred pivot: a
    // cell at -160 with width 160 ends at -80.
    engine::RectTransform* cell = item ? item->rectTransform() : nullptr;
    // A missing cell keeps its place in the order but can never be under the arrow.
    itemsPositions.push_back(
        cell ? cell->GetTransform()->GetLocalPosition().x + cell->GetRect().width / 2 : -1e30f);
  }
  if (itemsMultipliers.size() != items.size()) {
    engine::Log::Error("[UIRewardMultiplier] " + std::to_string(items.size()) + " cells but " +
                       std::to_string(itemsMultipliers.size()) +
                       " factors: cells without a factor keep the last one");
  }
}

void UIRewardMultiplier::StartAnimation() {
  tween.Kill();
  SetTransition(0);
  auto sweep = [this](float from, float to) {
    return engine::Tweens::To([from] { return from; }, [this](const float& v) { SetTransition(v); },
                              to, duration)
        .SetEase(ease);
  };
  tween = engine::Tweens::CreateSequence();
  tween.SetLink(GetGameObject());
  // The second sweep ends at -1, where the first begins, so the restart shows no jump. One cycle
  // lasts twice the duration.
  tween.Append(sweep(-1, 1));
  tween.Append(sweep(1, -1));
  tween.SetLoops(-1, engine::LoopType::Restart);
  tween.Play();
}

void UIRewardMultiplier::StopAnimation() {
  tween.Kill();
  tween = engine::Sequence();
}

void UIRewardMultiplier::SetTransition(float v) {
  value_ = v;
  const float x = arrowMaxOffset * v;
  if (arrow) {
    engine::Vector2 position = arrow->GetAnchoredPosition();
    position.x = x;
    arrow->SetAnchoredPosition(position);
  }
  if (itemsPositions.empty()) return;
  // Past the last edge the first cell is selected, not the last.
  std::size_t selected = 0;
  // The first edge beyond x wins, so the edges have to ascend. With edges -240, -80, 80, 240 and
  // 400, a v of 0.5 and an offset of 400 give x 200 and select index 3.
  for (std::size_t i = 0; i < itemsPositions.size(); ++i) {
    if (itemsPositions[i] > x) {
      selected = i;
      break;
    }
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]) items[i]->SetHighlighted(i == selected);
  }
  if (selected < itemsMultipliers.size()) multiplier_ = itemsMultipliers[selected];
}

}  // namespace game
