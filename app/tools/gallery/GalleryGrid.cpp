/*
 * Lays out a page of pictures with labels beneath them. GalleryStage sets the shared lighting,
 * clears the whole page and returns the canvas, which the caller then passes to Label for each
 * cell. Camera and Label both flip the row in the same way, so a picture and its label land in the
 * same cell.
 */
#include "app/tools/gallery/GalleryGrid.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace vantu {

using engine::Color;
using engine::GameObject;

void GalleryGrid::Camera(const std::string& name, int column, int row,
                         const engine::Vector3& position, const engine::Vector3& target,
                         float depth) const {
  GameObject* eye = GameObject::Create(name);
  eye->GetTransform()->SetPosition(position);
  eye->GetTransform()->LookAt(target);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 30;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.86f, 0.9f, 0.95f, 1);
  camera->depth = depth;
  const float w = static_cast<float>(columns) * cellWidth;
  const float h = static_cast<float>(rows) * cellHeight;
  // The viewport is in fractions of the page, inset by 3 at the sides and top, with the label
  // strip left free below. With 10 by 6 cells of 168 by 184 and labels 30 high, cell (0, 0) starts
  // at x 3/1680 and y (5 * 184 + 30)/1104, and its top edge is at 1101 of 1104.
  camera->rect = engine::Rect((static_cast<float>(column) * cellWidth + 3) / w,
                              (static_cast<float>(rows - 1 - row) * cellHeight + labelHeight) / h,
                              (cellWidth - 6) / w, (cellHeight - labelHeight - 3) / h);
}

void GalleryGrid::Label(GameObject* canvas, int column, int row, const std::string& text,
                        int fontSize) const {
  GameObject* go = GameObject::Create("Label " + text);
  go->GetTransform()->SetParent(canvas->GetTransform(), false);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  // Both anchors sit at the canvas's bottom left corner, so this is the label's centre measured
  // from there. For the same cell (0, 0) it is (84, 937).
  rect->SetAnchoredPosition(
      {(static_cast<float>(column) + 0.5f) * cellWidth,
       static_cast<float>(rows - 1 - row) * cellHeight + labelHeight * 0.5f + 2});
  rect->SetSizeDelta({cellWidth - 4.0f, labelHeight});
  auto* label = go->AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(Color(0.1f, 0.12f, 0.22f, 1));
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetFontStyle(engine::FontStyle::Bold);
}

GameObject* GalleryStage(const engine::Vector3& sunEuler, float sunIntensity) {
  engine::RenderSettings::Reset();
  engine::RenderSettings::ambientLight = Color(0.55f, 0.57f, 0.62f, 1);
  engine::RenderSettings::fog = false;

  GameObject* backdrop = GameObject::Create("Backdrop Camera");
  auto* back = backdrop->AddComponent<engine::Camera>();
  back->clearFlags = engine::CameraClearFlags::SolidColor;
  back->backgroundColor = Color(0.62f, 0.68f, 0.78f, 1);
  // An empty mask draws no objects, so this camera only clears. Its depth of -1 puts it before
  // cell cameras numbered from 0, and its colour stays visible in the gaps between their
  // viewports.
  back->cullingMask = 0;
  back->depth = -1;

  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles(sunEuler);
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = sunIntensity;
  light->shadows = engine::LightShadows::None;
  engine::RenderSettings::sun = light;

  GameObject* canvas = GameObject::Create("Labels");
  canvas->AddComponent<engine::Canvas>();
  return canvas;
}

}  // namespace vantu
