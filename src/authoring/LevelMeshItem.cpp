/*
 * Gives an authored item a child object with generated meshes and later releases that child into
 * the level. In an authoring edit, InitMeshItem makes sure the child exists and then runs the base
 * Init, the defaults and the first refresh. The component getters all go through levelObject(),
 * which caches the child. BakeLevelObject renames the child and moves it out from under the item,
 * so from then on the cached reference finds it, not the search by name.
 */
#include "src/authoring/LevelMeshItem.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/SelectParent.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/level/Level.h"

namespace game {

namespace {

// Returns the cached component if there is one, else takes it from the level object and caches it.
// A null level object leaves the cache untouched, so a later call can still fill it.
template <class T>
T* CachedComponent(engine::Ref<T>& cache, engine::GameObject* levelObject) {
  if (T* cached = cache.Get()) return cached;
  if (!levelObject) return nullptr;
  cache = ObjectExtensions::GetOrAddComponent_<T>(*levelObject);
  return cache.Get();
}

}  // namespace

const std::string& LevelMeshItem::name() const { return GetGameObject()->GetName(); }

std::shared_ptr<engine::PhysicsMaterial> LevelMeshItem::LoadPhysicsMaterial(
    std::string_view path) const {
  std::shared_ptr<engine::PhysicsMaterial> material = engine::Resources::LoadPhysicsMaterial(path);
  if (!material) {
    engine::Log::Error(std::string(GetType().name) + ": no physics material at '" +
                       std::string(path) + "' for " + name() + "; its collider keeps the default");
  }
  return material;
}

engine::GameObject* LevelMeshItem::levelObject() {
  if (engine::GameObject* cached = _levelObject.Get()) return cached;
  engine::Transform* own = transform();
  // A child that already exists is adopted by name, which keeps a second one from being added when
  // the cache is empty.
  if (engine::Transform* child = own->Find(LEVEL_OBJECT_NAME)) {
    _levelObject = child->GetGameObject();
    return _levelObject.Get();
  }
  engine::GameObject* created =
      engine::GameObject::Create(std::string(LEVEL_OBJECT_NAME), GetGameObject()->GetScene());
  created->SetLayer(LevelObjectLayer());
  created->GetTransform()->SetParent(own, false);
  created->AddComponent<SelectParent>();
  _levelObject = created;
  return created;
}

engine::MeshFilter* LevelMeshItem::meshFilter() {
  // The argument is evaluated first, so levelObject() finds or creates the child even when the
  // filter is already cached.
  return CachedComponent(_meshFilter, levelObject());
}

engine::MeshRenderer* LevelMeshItem::meshRenderer() {
  return CachedComponent(_meshRenderer, levelObject());
}

engine::MeshCollider* LevelMeshItem::meshCollider() {
  return CachedComponent(_meshCollider, levelObject());
}

void LevelMeshItem::InitMeshItem() {
  if (!IsAuthoringEdit()) return;
  // This runs before the initialised check, so a child adopted by name gets its marker on items
  // that were set up earlier too.
  if (engine::GameObject* object = levelObject()) {
    ObjectExtensions::GetOrAddComponent_<SelectParent>(*object);
  }
  if (levelItemInitialized) return;
  LevelItem::Init();
  // Defaults come before the refresh so that the first meshes are built from them.
  CreateDefaults();
  Refresh();
}

bool LevelMeshItem::IsConnected(ItemType kind) {
  LevelItem* parent = anchorParent.Get();
  if (!parent || parent->type != kind) return false;
  const engine::Vector3 displacement = GetConnectDisplacement();
  // The x offset is ignored and the comparison is strict: (3, 0.05, -0.08) connects, while a y of
  // exactly 0.1 does not.
  return std::abs(displacement.y) < CONNECT_TOLERANCE &&
         std::abs(displacement.z) < CONNECT_TOLERANCE;
}

engine::Mesh& LevelMeshItem::RendererMesh(const std::string& meshName) {
  if (!meshForRenderer) meshForRenderer = std::make_shared<engine::Mesh>(meshName);
  return *meshForRenderer;
}

engine::Mesh& LevelMeshItem::ColliderMesh(const std::string& meshName, bool* created) {
  // Must be read before the next line creates the mesh; afterwards it would report false every
  // time.
  if (created) *created = !meshForCollider;
  if (!meshForCollider) meshForCollider = std::make_shared<engine::Mesh>(meshName);
  return *meshForCollider;
}

void LevelMeshItem::ShowRendererMesh(bool castShadows) {
  if (engine::MeshFilter* filter = meshFilter()) filter->SetSharedMesh(meshForRenderer);
  engine::MeshRenderer* renderer = meshRenderer();
  if (!renderer) return;
  renderer->SetSharedMaterials(GetRendererMaterials());
  renderer->receiveShadows = true;
  renderer->castShadows = castShadows;
}

engine::GameObject* LevelMeshItem::BakeLevelObject(const std::string& runtimeName) {
  engine::GameObject* object = levelObject();
  if (!object) {
    engine::Log::Error(std::string(GetType().name) + ": no level object to bake for " + name());
    return nullptr;
  }
  object->SetName(runtimeName);
  object->GetTransform()->SetParent(transform()->GetParent());
  object->SetStatic(true);
  // Without a current level the object is still baked, but it enters no list.
  if (Level* baked = LevelController::level()) {
    const engine::GameObject* own = GetGameObject();
    // The tag is read from the item, while the level object is what goes into the list.
    if (own->CompareTag(TAG_BONUS_PORTAL_PLATFORM)) {
      baked->bonusLevelPortalPlatform.emplace_back(object);
    }
    if (own->CompareTag(TAG_HARDCORE_SECTION)) baked->hardcoreSectionEntry.emplace_back(object);
  }
  return object;
}

int LevelMeshItem::BottomTextureDirection(const std::optional<Slice3D>& slice) {
  // Edge 5 of the terrain section.
  constexpr int BOTTOM_EDGE = 5;
  // Index 5 needs at least six edges; a slice with five gives 0, as a missing slice does.
  if (!slice || slice->GetEdgesCount() <= BOTTOM_EDGE) return 0;
  return slice->GetEdge(BOTTOM_EDGE).textureDirection;
}

}  // namespace game
