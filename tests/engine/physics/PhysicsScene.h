/*
 * Gives physics tests a small world of their own and short helpers to fill it with boxes, balls
 * and triangle floors. A test places its objects, calls Step to advance time, and reads the
 * results from the components. Box and MeshFloor add only a collider, so what they make stays put
 * unless the test adds a Rigidbody; Ball comes with one.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

// A headless world stepped one fixed step (1/60 s) per frame.
class PhysicsScene : public ::testing::Test {
 public:
  static constexpr float DT = 1.0f / 60.0f;

  // Built anew for each test along with the fixture, and before the members of derived fixtures,
  // whose initialisers may therefore already create objects.
  Engine engine;

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.RunFrame();
  }

  // The position is the box's centre. The size goes to the collider and not to the transform's
  // scale, so local points such as joint anchors stay in metres.
  static GameObject* Box(const Vector3& position, const Vector3& size, const char* name = "box") {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }

  static Rigidbody* Ball(const Vector3& position, float radius = 0.5f, float mass = 5) {
    GameObject* go = GameObject::Create("ball");
    go->GetTransform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetSleepSpeeds(Rigidbody::ROLLING);  // as the game's balls
    return body;
  }

  // A flat grid of cells x cells squares of `cell` metres, centred on the origin, facing up.
  static std::shared_ptr<Mesh> Grid(int cells, float cell,
                                    float (*height)(float, float) = nullptr) {
    auto mesh = std::make_shared<Mesh>("grid");
    std::vector<Vector3> vertices;
    // Grid(20, 1) runs from -10 to 10 on both axes, with 21 x 21 = 441 vertices and 800 triangles.
    float half = cells * cell * 0.5f;
    for (int z = 0; z <= cells; ++z) {
      for (int x = 0; x <= cells; ++x) {
        float px = x * cell - half, pz = z * cell - half;
        vertices.emplace_back(px, height ? height(px, pz) : 0.0f, pz);
      }
    }
    std::vector<uint32_t> indices;
    // Vertices lie row by row along x, with cells + 1 in a row: for 20 cells, (1, 1) is number 22.
    auto at = [cells](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z) {
      for (int x = 0; x < cells; ++x) {
        // Clockwise seen from above.
        indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
        // Both triangles share the diagonal from (x, z) to (x + 1, z + 1), so an inner vertex
        // belongs to six triangles. The query tests aim rays at such vertices and diagonals.
        indices.insert(indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
      }
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices, 0);
    return mesh;
  }

  static GameObject* MeshFloor(std::shared_ptr<Mesh> mesh) {
    GameObject* go = GameObject::Create("floor");
    go->AddComponent<MeshCollider>()->SetSharedMesh(std::move(mesh));
    return go;
  }
};

}  // namespace engine::testing
