/*
 * Builds game objects, keeps their active flags consistent down the tree, and copies or destroys
 * whole trees. The scene decides who hears of a change: in a live scene the engine is told, after
 * the object's own state has been updated, while a dormant scene changes silently. Instantiate
 * works in phases: CloneTree copies the nodes and records pairs of original and copy, references
 * are redirected through those pairs, the root is linked, and only then does the engine awaken the
 * tree. Destruction is handed to the engine, which schedules it or carries it out at once.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Scene.h"

namespace engine {

// The transform goes in directly instead of through Attach, so the engine is not told of it here;
// Create reports it later, once the object is a root and active. It is the first entry of the
// component list, and the raw pointer stays valid because that list owns it.
GameObject::GameObject(std::string objectName, Scene* owner)
    : name(std::move(objectName)), scene(owner) {
  auto t = std::make_unique<Transform>();
  transform = t.get();
  transform->gameObject = this;
  transform->type = &ComponentType::Of<Transform>();
  components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, Scene* target) {
  Scene* s = target ? target : &Engine::Require().GetLiveScene();
  GameObject* go = s->NewObject(std::move(objectName));
  s->AddRoot(go);
  go->activeInHierarchy = true;
  if (s->IsLive()) s->GetEngine()->ComponentAttached(*go->transform);
  return go;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  return Engine::Require().GetLiveScene().Find(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view value) {
  for (GameObject* root : Engine::Require().GetLiveScene().GetRootObjects()) {
    GameObject* found = nullptr;
    // Returning false from the visitor ends the walk at the first match. Inactive objects are
    // skipped together with everything below them.
    root->VisitTree(false, [&](const GameObject& go) {
      if (go.tag == value) found = const_cast<GameObject*>(&go);
      return found == nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view value) {
  std::vector<GameObject*> found;
  for (GameObject* root : Engine::Require().GetLiveScene().GetRootObjects()) {
    root->VisitTree(false, [&](const GameObject& go) {
      if (go.tag == value) found.push_back(const_cast<GameObject*>(&go));
      return true;
    });
  }
  return found;
}

// A value out of range is logged and leaves the old layer in place. The shared counter moves only
// on a real change, so setting the same layer again does not make those who watch it look anew.
void GameObject::SetLayer(int value) {
  if (value < 0 || value >= LayerMask::LAYER_COUNT) {
    Log::Error("[GameObject] layer " + std::to_string(value) + " is outside 0..31 on '" + name +
               "'");
    return;
  }
  if (value != layer) ++layerChanges;
  layer = value;
}

const std::vector<GameObject*>& GameObject::LiveRoots() {
  return Engine::Require().GetLiveScene().GetRootObjects();
}

GameObject* GameObject::Parent() const {
  Transform* p = transform->GetParent();
  return p ? p->GetGameObject() : nullptr;
}

// Works from the top down, because each child reads the flag its parent has just been given. If a
// parent is switched off, a child with activeSelf true becomes inactive in the hierarchy but keeps
// its own flag, so it comes back when the parent does.
void GameObject::UpdateActiveInHierarchy() {
  GameObject* p = Parent();
  activeInHierarchy = activeSelf && (!p || p->activeInHierarchy);
  for (Transform* child : transform->children) child->gameObject->UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (destroyed || activeSelf == value) return;
  // The old state must be read before the update, so that the engine can compare. Under an
  // inactive parent, activeSelf changes while the hierarchy flag stays false before and after.
  bool was = activeInHierarchy;
  activeSelf = value;
  UpdateActiveInHierarchy();
  if (scene->IsLive()) scene->GetEngine()->ActivationChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& componentType) {
  // The reference stays good after the move below, since moving a unique_ptr hands over ownership
  // without relocating the component. Its object and type are set before the engine learns of it.
  Component& c = *component;
  c.gameObject = this;
  c.type = &componentType;
  components.push_back(std::move(component));
  if (scene->IsLive()) scene->GetEngine()->ComponentAttached(c);
}

Component* GameObject::RefuseOnDestroyed(const ComponentType& componentType) const {
  // The pointer outlives the object until the end of the frame; nothing may be added to it.
  Log::Error("[GameObject] cannot add " + componentType.name + " to destroyed '" + name + "'");
  return nullptr;
}

Component* GameObject::AddComponent(const ComponentType& componentType) {
  if (destroyed) return RefuseOnDestroyed(componentType);
  if (!componentType.create) {
    Log::Error("[GameObject] component type '" + componentType.name +
               "' cannot be created by name (no default constructor)");
    return nullptr;
  }
  std::unique_ptr<Component> component = componentType.create();
  Component* raw = component.get();
  Attach(std::move(component), componentType);
  return raw;
}

bool GameObject::SendMessage(std::string_view operation, const MessageArg& arg,
                             bool requireReceiver) {
  bool received = false;
  // Snapshot: a receiver may add or destroy components.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : components) {
    if (!c->destroyed && c->type->operations.Find(operation)) receivers.emplace_back(c.get());
  }
  // Each receiver is looked up again through its Ref, so one destroyed by an earlier receiver's
  // handler reads as none and is skipped. Components added during the calls are not in the
  // snapshot and get no message.
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c) continue;
    if (const OperationTable::Invoker* invoker = c->type->operations.Find(operation)) {
      (*invoker)(*c, arg);
      received = true;
    }
  }
  if (!received && requireReceiver) {
    Log::Error("[GameObject] SendMessage " + std::string(operation) + " has no receiver on '" +
               name + "'");
  }
  return received;
}

// Destruction and instantiation.

namespace {

// Gives null for a component not attached to an object and for other kinds of Object; Destroy and
// DestroyImmediate then do nothing.
Engine* EngineOf(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetScene()->GetEngine();
  if (auto* c = dynamic_cast<Component*>(object)) {
    return c->GetGameObject() ? c->GetGameObject()->GetScene()->GetEngine() : nullptr;
  }
  return nullptr;
}

}  // namespace

// Adds components to `copies` parent before child, in list order. References still point at the
// originals when this returns, because a component may refer to an object that is copied later in
// the walk; the caller redirects them once the map is complete.
GameObject* GameObject::CloneTree(const GameObject& original, Scene& target, ReferenceMap& map,
                                  std::vector<Component*>& copies) {
  GameObject* copy = target.NewObject(original.name);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->isStatic = original.isStatic;
  copy->activeSelf = original.activeSelf;
  Transform* t = copy->transform;
  const Transform* ot = original.transform;
  t->localPosition = ot->localPosition;
  t->localRotation = ot->localRotation;
  t->localScale = ot->localScale;
  map.Add(&original, copy);
  map.Add(ot, t);
  for (const auto& component : original.components) {
    // The copy already has its own transform, whose local pose was set above, so cloning the
    // original's would give it a second one.
    if (component.get() == ot || component->destroyed) continue;
    const ComponentType& type = *component->type;
    if (!type.clone) {
      Log::Error("[Instantiate] component '" + type.name + "' on '" + original.name +
                 "' cannot be copied and was left out");
      continue;
    }
    std::unique_ptr<Component> clone = type.clone(*component);
    clone->gameObject = copy;
    clone->type = &type;
    map.Add(component.get(), clone.get());
    copies.push_back(clone.get());
    copy->components.push_back(std::move(clone));
  }
  for (Transform* child : ot->children) {
    if (child->gameObject->destroyed) continue;
    GameObject* childCopy = CloneTree(*child->gameObject, target, map, copies);
    // Children are linked by hand on both sides, parent pointer and child list. The copy's root
    // gets neither here; Instantiate links it.
    childCopy->transform->parent = t;
    t->AddChild(childCopy->transform);
  }
  return copy;
}

void Destroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (Engine* e = EngineOf(object)) e->ScheduleDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (Engine* e = EngineOf(object)) e->DestroyNow(object);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original || !original->IsAlive()) {
    Log::Error("[Instantiate] the object to copy is none");
    return nullptr;
  }
  Scene& target = parent ? *parent->GetGameObject()->GetScene() : Engine::Require().GetLiveScene();
  ReferenceMap map;
  std::vector<Component*> copies;
  GameObject* root = GameObject::CloneTree(*original, target, map, copies);
  // Runs only after the whole tree is cloned, when the map holds every pair. The type's remap
  // function, if it has one, goes before the component's own.
  for (Component* c : copies) {
    if (c->GetType().remapReferences) c->GetType().remapReferences(*c, map);
    c->RemapReferences(map);
  }
  // Link the finished copy, then let it come alive.
  Transform* t = root->transform;
  if (parent) {
    // The world pose is read from the original, as the copy holds only local values. Without
    // worldPositionStays those local values are kept and now count relative to the new parent.
    Vector3 position = original->transform->GetPosition();
    Quaternion rotation = original->transform->GetRotation();
    t->parent = parent;
    parent->AddChild(t);
    t->MarkDirty();
    if (worldPositionStays) t->SetPositionAndRotation(position, rotation);
  } else {
    target.AddRoot(root);
  }
  // The copies start out inactive in the hierarchy, so the flags must be worked out after linking,
  // when the parent's state is known, and before the engine awakens the tree.
  root->UpdateActiveInHierarchy();
  if (target.IsLive()) target.GetEngine()->AwakenTree(*root);
  return root;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  GameObject* copy = Instantiate(original, parent, false);
  // The pose is applied after the inner call returns, so creation callbacks that run during that
  // call still see the pose copied from the original.
  if (copy) copy->GetTransform()->SetPositionAndRotation(position, rotation);
  return copy;
}

Component* InstantiateComponent(const Component* original, Transform* parent) {
  if (!original || !original->IsAlive()) {
    Log::Error("[Instantiate] the component to copy is none");
    return nullptr;
  }
  const GameObject* go = original->GetGameObject();
  GameObject* copy = Instantiate(go, parent, false);
  if (!copy) return nullptr;
  // Same position in the component list, counting live components.
  size_t index = 0;
  for (const auto& c : go->Components()) {
    if (c.get() == original) break;
    ++index;
  }
  const auto& copied = copy->Components();
  return index < copied.size() ? copied[index].get() : nullptr;
}

// The flag is set on the topmost ancestor, whichever object is passed in. For a tree A/B/C, a call
// with C logs a warning and marks A, which keeps B and C as well.
void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->GetTransform()->GetRoot();
  if (root != object->GetTransform()) {
    Log::Warning("[GameObject] DontDestroyOnLoad applies to root objects; keeping the root of '" +
                 object->GetName() + "'");
  }
  root->GetGameObject()->dontDestroyOnLoad = true;
}

}  // namespace engine
