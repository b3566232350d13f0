/*
 * Forwards debug lines to a single DebugLines component, found or created through the Lines
 * helper. The visibility flag gates drawing before that lookup, so hidden drawing creates no
 * object, and switching it off also discards the lines already held.
 */
#include "engine/effects/DebugDraw.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/DebugLines.h"

namespace engine {

namespace {

bool visible = false;

// The holder of the current engine's live scene, made on first use.
DebugLines* Lines(bool create) {
  static Ref<DebugLines> lines;
  static Engine* owner = nullptr;
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  // The cached component is reused only for the engine it was made for; under another engine a new
  // holder is needed. Counting and clearing pass false for create, so they never make a holder
  // just to find it empty.
  if (DebugLines* existing = lines.Get(); existing && owner == engine) return existing;
  if (!create) return nullptr;
  GameObject* holder = GameObject::Create("[DebugDraw]", &engine->GetLiveScene());
  DontDestroyOnLoad(holder);
  lines = Ref<DebugLines>(holder->AddComponent<DebugLines>());
  owner = engine;
  return lines.Get();
}

}  // namespace

void DebugDraw::SetVisible(bool value) {
  visible = value;
  if (!visible) Clear();
}

bool DebugDraw::IsVisible() { return visible; }

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color,
                         float duration) {
  if (!visible) return;
  if (DebugLines* lines = Lines(true)) lines->Add(start, end, color, duration);
}

void DebugDraw::DrawRay(const Vector3& start, const Vector3& direction, const Color& color,
                        float duration) {
  DrawLine(start, start + direction, color, duration);
}

int DebugDraw::GetLineCount() {
  const DebugLines* lines = Lines(false);
  return lines ? lines->GetLineCount() : 0;
}

void DebugDraw::Clear() {
  if (DebugLines* lines = Lines(false)) lines->Clear();
}

}  // namespace engine
