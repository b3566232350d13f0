#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything an interface canvas draws. A graphic generates its vertices in its
// rectangle's local space (OnPopulateMesh), every enabled IMeshModifier on its object rewrites
// them, and the canvas batches the result. The mesh is regenerated only after SetVerticesDirty
// or when the rectangle changed size or pivot.
//
// Drawn colour = vertex colour x tint (CrossFadeColor) x the alpha of the canvas groups above.
// A graphic needs a RectTransform on its object; one is added on Awake when missing.
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);
  ~Graphic() override;

  const Color& GetColor() const { return color; }
  void SetColor(const Color& value);

  // Whether taps stop at this graphic (the raycaster skips it otherwise).
  bool raycastTarget = true;
  // Whether RectMask2D and Mask above it clip it.
  bool maskable = true;

  // The custom material, or the shared "UI/Default" one.
  std::shared_ptr<Material> GetMaterial() const;
  // Null returns to the default. Custom shaders receive every vertex channel.
  void SetMaterial(std::shared_ptr<Material> value);
  bool HasCustomMaterial() const { return material != nullptr; }
  static const std::shared_ptr<Material>& DefaultMaterial();
  // What the material samples as "_MainTex": a plain white texel unless a subclass draws one.
  virtual std::shared_ptr<Texture2D> MainTexture() const;
  static const std::shared_ptr<Texture2D>& WhiteTexture();

  // Asks for the mesh to be generated again at the next canvas update, and for the canvases to
  // be laid out and batched again.
  void SetVerticesDirty() {
    verticesDirty = true;
    UiChanges::Mark();
  }
  bool IsVerticesDirty() const { return verticesDirty; }

  // Fades the tint towards `target` (only its alpha when !useRgb, keeping rgb when !useAlpha)
  // over `duration` seconds of game or unscaled time; 0 applies at once.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRgb = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  const Color& GetTintColor() const { return tint; }
  // Advances a running cross-fade; the canvas update calls it every frame.
  void StepCrossFade(float deltaTime, float unscaledDeltaTime);

  RectTransform* GetRectTransform() const;
  // The nearest enabled canvas above (or on) this object.
  Canvas* GetCanvas() const;
  // Position in its canvas's drawing order as of the last update, -1 when not drawn.
  int GetDepth() const { return depth; }

  // Whether a screen point falls inside the rectangle and outside every mask that clips it.
  // eventCamera is null for overlay canvases.
  virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

  // Regenerates the mesh when dirty; returns the final vertices.
  const VertexHelper& Rebuild();
  const VertexHelper& GetMesh() const { return mesh; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("color", &Graphic::color), Field("raycastTarget", &Graphic::raycastTarget),
        Field("maskable", &Graphic::maskable), Field("material", &Graphic::material));
  }

 protected:
  // Setters mark the mesh only on a real change.
  template <class T>
  void Assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetVerticesDirty();
  }

  // Default: one quad over the rectangle in `color`. Graphics that supply their own quads
  // override it.
  virtual void OnPopulateMesh(VertexHelper& vertices);

  Color color{1, 1, 1, 1};
  std::shared_ptr<Material> material;

 private:
  friend class CanvasUpdate;

  struct Fade {
    Color from;
    Color to;
    float duration = 0;
    float elapsed = 0;
    bool unscaled = false;
    bool active = false;
  };

  mutable RectTransform* rectTransform = nullptr;
  VertexHelper mesh;
  Rect builtRect{0, 0, -1, -1};
  bool verticesDirty = true;
  Color tint{1, 1, 1, 1};
  Fade fade;
  int depth = -1;
};

}  // namespace engine
