/*
 * Keeps the colour, material, tint and mesh of one drawable interface element and answers whether
 * a screen point hits it. Setters only record a change and mark the interface as changed; Rebuild
 * later regenerates the vertices if they are dirty or the rectangle differs from the one last
 * built. The colour is baked into the vertices, while the tint and material are kept apart from
 * them, so fading or swapping a material leaves the mesh alone.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

// Copies the settings only. The cached RectTransform, mesh, depth, tint and any running fade
// belong to the other object, so the copy starts with a white tint and dirty vertices.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      raycastTarget(other.raycastTarget),
      maskable(other.maskable),
      color(other.color),
      material(other.material) {}

Graphic::~Graphic() {
  CanvasUpdate::Forget(this);
  UiChanges::Mark();
}

void Graphic::SetColor(const Color& value) {
  if (color == value) return;
  color = value;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
  return material ? material : DefaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
  if (material == value) return;
  material = std::move(value);
  UiChanges::Mark();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
  static const std::shared_ptr<Material> shared = [] {
    auto m = std::make_shared<Material>("UI/Default");
    m->name = "UI Default";
    return m;
  }();
  return shared;
}

std::shared_ptr<Texture2D> Graphic::MainTexture() const { return WhiteTexture(); }

const std::shared_ptr<Texture2D>& Graphic::WhiteTexture() {
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetPixel(0, 0, Color32(255, 255, 255, 255));
    t->Apply();
    return t;
  }();
  return white;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha, bool useRgb) {
  // Starting from the current tint keeps the channels that are not selected, and lets a fade that
  // interrupts another continue from the colour on screen.
  Color goal = tint;
  if (useRgb) {
    goal.r = target.r;
    goal.g = target.g;
    goal.b = target.b;
  }
  if (useAlpha) goal.a = target.a;
  UiChanges::Mark();
  // Applying at once also stops a running fade, and keeps a zero duration out of the division in
  // StepCrossFade.
  if (duration <= 0) {
    tint = goal;
    fade.active = false;
    return;
  }
  fade = Fade{tint, goal, duration, 0, ignoreTimeScale, true};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::StepCrossFade(float deltaTime, float unscaledDeltaTime) {
  if (!fade.active) return;
  fade.elapsed += fade.unscaled ? unscaledDeltaTime : deltaTime;
  // After 0.2 of 0.5 seconds t is 0.4, so an alpha going from 1 to 0 stands at 0.6. The cap makes
  // a long last frame end exactly on the goal.
  float t = std::min(1.0f, fade.elapsed / fade.duration);
  tint = Color::Lerp(fade.from, fade.to, t);
  UiChanges::Mark();
  if (t >= 1) fade.active = false;
}

RectTransform* Graphic::GetRectTransform() const {
  if (!rectTransform && GetGameObject()) {
    rectTransform = GetGameObject()->GetComponent<RectTransform>();
  }
  return rectTransform;
}

Canvas* Graphic::GetCanvas() const {
  for (Transform* t = GetTransform(); t; t = t->GetParent()) {
    for (const auto& component : t->GetGameObject()->Components()) {
      // The kind bit is what makes the static_cast below valid. A disabled canvas is passed over
      // and the search goes on upwards.
      if ((UiComponentKinds::Of(*component) & UiComponentKinds::CANVAS) &&
          component->IsActiveAndEnabled()) {
        return static_cast<Canvas*>(component.get());
      }
    }
  }
  return nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
  RectTransform* rect = GetRectTransform();
  if (!rect ||
      !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
    return false;
  }
  if (!maskable) return true;
  // Starts at the parent, so a mask on the graphic's own object does not clip it. The root canvas
  // ends the walk only after its own clips have been tested.
  for (Transform* t = GetTransform()->GetParent(); t; t = t->GetParent()) {
    GameObject* object = t->GetGameObject();
    auto* clip = object->GetComponent<RectMask2D>();
    if (clip && clip->IsActiveAndEnabled() && clip->GetRectTransform() &&
        !RectTransformUtility::RectangleContainsScreenPoint(*clip->GetRectTransform(), screenPoint,
                                                            eventCamera)) {
      return false;
    }
    auto* mask = object->GetComponent<Mask>();
    // This asks the mask's own graphic, which in turn tests the masks above it if it is maskable.
    if (mask && mask->IsMaskActive() && !mask->GetGraphic()->Raycast(screenPoint, eventCamera)) {
      return false;
    }
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
  }
  return true;
}

const VertexHelper& Graphic::Rebuild() {
  RectTransform* rect = GetRectTransform();
  Rect current = rect ? rect->GetRect() : Rect();
  if (!verticesDirty && current == builtRect) return mesh;
  mesh.Clear();
  OnPopulateMesh(mesh);
  for (const auto& component : GetGameObject()->Components()) {
    IMeshModifier* modifier = UiComponentKinds::AsMeshModifier(*component);
    // Modifiers run in component order, each working on the vertices the one before it left, so
    // reordering components can change the result.
    if (modifier && component->IsEnabled()) modifier->ModifyMesh(mesh);
  }
  builtRect = current;
  verticesDirty = false;
  return mesh;
}

void Graphic::Awake() {
  if (!GetGameObject()->GetComponent<RectTransform>()) {
    GetGameObject()->AddComponent<RectTransform>();
  }
}

void Graphic::OnEnable() { SetVerticesDirty(); }

void Graphic::OnDisable() {
  CanvasUpdate::Forget(this);
  UiChanges::Mark();
  depth = -1;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  Rect r = rect->GetRect();
  Color32 c = Color32::FromColor(color);
  std::array<UiVertex, 4> quad;
  const Vector2 corners[4] = {
      {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
  // Listed in the same corner order as the positions: a rectangle from (-50, -20) to (50, 20) gets
  // (0, 0) at its minimum and (1, 1) at (50, 20).
  const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = Vector3(corners[i], 0);
    quad[i].color = c;
    quad[i].uv0 = Vector4(uvs[i], 0, 0);
  }
  vertices.AddUIVertexQuad(quad);
}

}  // namespace engine
