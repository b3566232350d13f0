/*
 * Counts what the scene contains and writes the result as text into a label. Update triggers the
 * first count after a delay and later ones on request, both through RefreshStats. CollectStats
 * fills the counters map by name, and StringStats reads it back through Count, so the two must
 * agree on the names.
 */
#include "src/devtools/tools/HudStats.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// These are the map keys that are zeroed before every count; a counter missing here would keep
// growing from one count to the next.
constexpr const char* COUNTERS[] = {
    "total", "active", "inactive", "static",   "renderers", "vertices",    "verticesStatic",
    "faces", "cBox",   "cSphere",  "cCapsule", "cMesh",     "rigidbodies", "kinematic"};

}  // namespace

void HudStats::Start() {
  for (const char* name : COUNTERS) counters[name] = 0;
  firstRefreshIn = FIRST_REFRESH_DELAY;
}

void HudStats::Update() {
  // A negative value means no first count is pending. The countdown drops below zero once and
  // stays there, and unscaled time keeps it running while the game's time scale is 0.
  if (firstRefreshIn >= 0) {
    firstRefreshIn -= engine::Time::UnscaledDeltaTime();
    if (firstRefreshIn < 0) RefreshStats();
  }
  if (refresh) {
    refresh = false;
    RefreshStats();
  }
}

void HudStats::RefreshStats() {
  // CollectStats makes the button pressable again once the label is filled.
  if (engine::Button* button = refreshButton.Get()) button->SetInteractable(false);
  CollectStats();
}

int32_t HudStats::Count(const std::string& name) const {
  auto found = counters.find(name);
  // An unknown name reads as 0 and, unlike operator[], adds no entry to the map.
  return found == counters.end() ? 0 : found->second;
}

void HudStats::CollectStats() {
  // Every object of the scene, inactive ones too, each root's tree in order.
  const std::vector<engine::Transform*> all =
      engine::GameObject::FindObjectsOfType<engine::Transform>(true);
  for (const char* name : COUNTERS) counters[name] = 0;
  std::string listed;
  // An object has one transform, so walking the transforms visits each object once.
  for (const engine::Transform* transform : all) {
    const engine::GameObject* object = transform->GetGameObject();
    if (object->GetLayer() == SKIPPED_LAYER) continue;
    listed += object->GetName();
    listed += ", ";
    ++counters["total"];
    ++counters[object->IsActiveInHierarchy() ? "active" : "inactive"];
    if (object->GetComponent<engine::Renderer>()) {
      ++counters["renderers"];
      // Static objects are the ones the renderer batches once: the batch's mesh is counted once.
      const bool batched = object->IsStatic();
      if (batched) ++counters["static"];
      const engine::MeshFilter* filter = object->GetComponent<engine::MeshFilter>();
      const engine::Mesh* mesh = filter ? filter->GetSharedMesh().get() : nullptr;
      if (mesh) {
        if (batched) {
          // The zero test lets only the first batched mesh with vertices count: two static objects
          // sharing a 5000-vertex mesh add 5000, not 10000.
          if (counters["verticesStatic"] == 0) counters["verticesStatic"] += mesh->GetVertexCount();
        } else {
          counters["vertices"] += mesh->GetVertexCount();
          // Three indices make a triangle, so 36 indices give 12 faces. The check guards against a
          // mesh without submeshes.
          if (mesh->GetSubMeshCount() > 0)
            counters["faces"] += static_cast<int32_t>(mesh->GetSubMesh(0).indexCount / 3);
        }
      }
    }
    // These tests ask for presence, not number: an object with two box colliders adds 1, and one
    // with a box and a sphere adds 1 to each kind.
    if (object->GetComponent<engine::BoxCollider>()) ++counters["cBox"];
    if (object->GetComponent<engine::SphereCollider>()) ++counters["cSphere"];
    if (object->GetComponent<engine::CapsuleCollider>()) ++counters["cCapsule"];
    if (object->GetComponent<engine::MeshCollider>()) ++counters["cMesh"];
    if (const engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>()) {
      ++counters["rigidbodies"];
      if (body->IsKinematic()) ++counters["kinematic"];
    }
  }
  engine::Log::Info("counted objects: " + listed);
  // The text is built only after the loop, when all counters are final.
  if (engine::Label* shown = label.Get()) shown->SetText(StringStats());
  if (engine::Button* button = refreshButton.Get()) button->SetInteractable(true);
}

std::string HudStats::StringStats() const {
  const auto n = [this](const char* name) { return std::to_string(Count(name)); };
  std::string text = " Objects: " + n("total") + "\n      active: " + n("active") +
                     "\n             static: " + n("static") + "\n    inactive: " + n("inactive") +
                     "\n" + "\n Renderers: " + n("renderers") +
                     "\n      Vertices: " + n("vertices") + "\n      Faces: " + n("faces");
  if (Count("verticesStatic") > 0) text += "\n      Static Vertices: " + n("verticesStatic");
  text += "\n";
  // Two boxes and one mesh collider give a total of 3, followed by lines for Box and Mesh only,
  // since kinds with a count of 0 are left out.
  const int32_t colliders = Count("cBox") + Count("cSphere") + Count("cCapsule") + Count("cMesh");
  text += "\n Colliders: " + std::to_string(colliders);
  const std::pair<const char*, const char*> kinds[] = {
      {"cBox", "Box"}, {"cSphere", "Sphere"}, {"cCapsule", "Capsule"}, {"cMesh", "Mesh"}};
  for (const auto& [counter, title] : kinds) {
    if (Count(counter) > 0) text += std::string("\n      ") + title + ": " + n(counter);
  }
  text += "\n";
  // The non-kinematic number is derived: 5 bodies of which 2 are kinematic leave 3. It cannot go
  // negative, because a kinematic body is counted in both.
  text += "\n Rigidbobies: " + n("rigidbodies") + "\n      Kinematic: " + n("kinematic") +
          "\n      Non-Kinematic: " + std::to_string(Count("rigidbodies") - Count("kinematic"));
  return text;
}

}  // namespace game
