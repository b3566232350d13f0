/*
 * Carries material edits from a level part's renderer into the current theme and theme changes
 * back to the part. Update compares each slot with the material last stored; TakeEdit records a
 * difference and fires the editor's event. The subscribed handler then lets the part apply the
 * theme and stores what the renderer shows. Init must run first, as it sets the references, the
 * subscription and the stored materials.
 */
#include "src/authoring/LTHelperLevelPart.h"

#include "engine/core/GameObject.h"
#include "src/authoring/AuthoringMode.h"
#include "src/foundation/LevelTheme.h"

namespace game {

// --- base ---

void LTHelperLevelPart::Init(LevelPart* part, LevelThemeEditor* editor) {
  // Init may run again with another editor, so the old subscription is removed while its token and
  // editor are still known.
  if (LevelThemeEditor* previous = levelThemeEditor.Get()) {
    previous->OnLevelThemeChanged.Remove(subscription);
  }
  levelPart = engine::Ref<LevelPart>(part);
  levelThemeEditor = engine::Ref<LevelThemeEditor>(editor);
  subscription = {};
  if (editor) {
    subscription =
        editor->OnLevelThemeChanged.Add(this, [this] { LevelThemeEditor_OnLevelThemeChanged(); });
  }
}

void LTHelperLevelPart::LevelThemeEditor_OnLevelThemeChanged() {
  LevelThemeEditor* editor = levelThemeEditor.Get();
  // The part must apply the theme before the materials are stored. In the other order the old
  // materials would be stored, and the next Update would take the new ones for an edit.
  if (LevelPart* part = levelPart.Get()) {
    part->OnLevelThemeChanged(editor ? editor->currentTheme : nullptr);
  }
  UpdateStoredMaterials();
}

void LTHelperLevelPart::OnThemeChanged() {
  if (LevelThemeEditor* editor = levelThemeEditor.Get()) editor->FireOnLevelThemeChanged();
}

// The handler captures this, so it must not stay subscribed once the watcher is gone.
void LTHelperLevelPart::OnDestroy() {
  if (LevelThemeEditor* editor = levelThemeEditor.Get()) {
    editor->OnLevelThemeChanged.Remove(subscription);
  }
  subscription = {};
}

std::shared_ptr<engine::Material> LTHelperLevelPart::SlotOf(
    const engine::Ref<engine::Renderer>& renderer, size_t slot) {
  const engine::Renderer* r = renderer.Get();
  if (!r) return nullptr;
  const auto& materials = r->GetSharedMaterials();
  return slot < materials.size() ? materials[slot] : nullptr;
}

// Null outside authoring edit mode, which makes each Update return before comparing anything.
LevelTheme* LTHelperLevelPart::EditedTheme() const {
  if (!IsAuthoringEdit()) return nullptr;
  const LevelThemeEditor* editor = levelThemeEditor.Get();
  return editor ? editor->currentTheme.get() : nullptr;
}

bool LTHelperLevelPart::TakeEdit(std::shared_ptr<engine::Material>& stored,
                                 const std::shared_ptr<engine::Material>& current,
                                 std::shared_ptr<engine::Material>& themeField) {
  if (stored == current) return false;
  // Both writes come before the event: its handlers read the theme, and would apply the old
  // material again if the field were still unchanged.
  stored = current;
  themeField = current;
  OnThemeChanged();
  return true;
}

// --- balance platform ---

void LTHelperBalancePlatform::Init(LevelPart* part, LevelThemeEditor* editor) {
  LTHelperLevelPart::Init(part, editor);
  // Takes the present materials as the starting point; the stored ones begin as null, so the first
  // Update would otherwise see every assigned slot as edited.
  UpdateStoredMaterials();
}

void LTHelperBalancePlatform::UpdateStoredMaterials() {
  sides = theRenderer_sides();
  middle = theRenderer_middle();
  nut = theRenderer_nut();
}

void LTHelperBalancePlatform::Update() {
  LevelTheme* theme = EditedTheme();
  if (!theme || !theme->balancePlatform) return;
  MaterialsBalancePlatform& set = *theme->balancePlatform;
  // Each slot is read just before its own comparison, because an edit taken on one line fires the
  // event and can change both renderer and stored materials before the next.
  TakeEdit(sides, theRenderer_sides(), set.sides);
  TakeEdit(middle, theRenderer_middle(), set.middle);
  TakeEdit(nut, theRenderer_nut(), set.nut);
}

// --- moving platform ---

void LTHelperMovingPlatform::Init(LevelPart* part, LevelThemeEditor* editor) {
  // Unlike the pipe and terrain watchers, this one does not look up its renderer; theRenderer must
  // already be set.
  LTHelperLevelPart::Init(part, editor);
  UpdateStoredMaterials();
}

void LTHelperMovingPlatform::UpdateStoredMaterials() {
  details = theRenderer_details();
  bottom = theRenderer_bottom();
  top = theRenderer_top();
}

void LTHelperMovingPlatform::Update() {
  LevelTheme* theme = EditedTheme();
  if (!theme || !theme->movingPlatform) return;
  MaterialsMovingPlatform& set = *theme->movingPlatform;
  TakeEdit(details, theRenderer_details(), set.details);
  TakeEdit(bottom, theRenderer_bottom(), set.bottom);
  TakeEdit(top, theRenderer_top(), set.top);
}

// --- pipe ---

void LTHelperPipe::Init(LevelPart* part, LevelThemeEditor* editor) {
  LTHelperLevelPart::Init(part, editor);
  target = engine::Ref<Pipe>(GetComponent<Pipe>());
  // The renderer must be found before the materials are stored, as SlotOf gives null without one.
  theRenderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
  UpdateStoredMaterials();
}

void LTHelperPipe::UpdateStoredMaterials() { main = theRenderer_main(); }

void LTHelperPipe::Update() {
  LevelTheme* theme = EditedTheme();
  if (!theme || !theme->pipe) return;
  TakeEdit(main, theRenderer_main(), theme->pipe->main);
}

// --- terrain ---

std::shared_ptr<MaterialsTerrain> LTHelperTerrain::GetMaterialsTerrain() const {
  const LevelThemeEditor* editor = levelThemeEditor.Get();
  const LevelTheme* theme = editor ? editor->currentTheme.get() : nullptr;
  if (!theme) return nullptr;
  // The tag is tested before the part, so a slippery piece gets its set whatever its appearance,
  // even with no Terrain reference.
  if (CompareTag(SLIPPERY_TAG)) return theme->terrainSlippery;
  const Terrain* part = terrain.Get();
  return part ? Terrain::GetMaterialsTerrain(theme, part->appearance) : nullptr;
}

void LTHelperTerrain::Init(LevelPart* part, LevelThemeEditor* editor) {
  LTHelperLevelPart::Init(part, editor);
  terrain = engine::Ref<Terrain>(GetComponent<Terrain>());
  theRenderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
  UpdateStoredMaterials();
}

void LTHelperTerrain::UpdateStoredMaterials() {
  sides = theRenderer_sides();
  topSides = theRenderer_topSides();
  top = theRenderer_top();
  bottom = theRenderer_bottom();
}

void LTHelperTerrain::Update() {
  if (!EditedTheme()) return;
  // The shared pointer keeps the set alive while the event handlers run inside TakeEdit.
  const std::shared_ptr<MaterialsTerrain> set = GetMaterialsTerrain();
  if (!set) return;
  TakeEdit(top, theRenderer_top(), set->top);
  TakeEdit(topSides, theRenderer_topSides(), set->topSides);
  TakeEdit(sides, theRenderer_sides(), set->sides);
  TakeEdit(bottom, theRenderer_bottom(), set->bottom);
}

}  // namespace game
