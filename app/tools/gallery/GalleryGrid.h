#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace vantu {

// A gallery page of labelled cells: each cell shows its own camera's picture above a label, rows
// counted down the page (viewports count from the bottom).
struct GalleryGrid {
  int columns = 1;
  int rows = 1;
  float cellWidth = 0;
  float cellHeight = 0;
  float labelHeight = 0;

  // The cell's camera: a narrow lens from `position` onto `target`, clearing to the cell colour,
  // drawn after the cells before it.
  void Camera(const std::string& name, int column, int row, const engine::Vector3& position,
              const engine::Vector3& target, float depth) const;
  // The cell's label: bold and centred under its picture.
  void Label(engine::GameObject* canvas, int column, int row, const std::string& text,
             int fontSize) const;
};

// The page's frame colour behind the cells, the sun (no shadows) and the canvas of the labels,
// which it returns.
engine::GameObject* GalleryStage(const engine::Vector3& sunEuler, float sunIntensity);

}  // namespace vantu
