#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/resources/Material.h"

namespace engine {
class GameObject;
}

namespace game {

// Builds the mesh of one ball-skin part from coloured pieces in the part's own space (the ball
// is a sphere of RADIUS around the origin, y up, +z its front), then gives the whole the game's
// toy look: flat facets, each a shade off its colour. Pieces go into one of three finishes
// (opaque, glass, glowing), which become the sub-meshes of the part's one renderer. Every
// triangle is wound to face away from its piece's inside, so no piece shows its back. The same
// calls give the same mesh, always.
class SkinMeshBuilder {
 public:
  static constexpr float RADIUS = 0.5f;
  // How far surface markings stand off the ball, so they never fight with it.
  static constexpr float LIFT = 0.004f;

  enum class Finish { Opaque = 0, Glass = 1, Glow = 2 };

  using Paint = std::function<engine::Color(const engine::Vector3& direction)>;
  using Lump = std::function<float(const engine::Vector3& direction)>;

  // Later pieces go into this finish.
  void SetFinish(Finish value) { finish = value; }

  // A sphere with its poles on `axis`, `segments` facets around and `rings` from pole to pole;
  // each facet takes the colour `paint` gives for the direction of its centre. `lump` scales the
  // radius by direction (none: round).
  void Shell(const Paint& paint, int segments = 48, int rings = 24,
             const engine::Vector3& axis = engine::Vector3(0, 1, 0), float radius = RADIUS,
             const Lump& lump = nullptr);
  // A convex (or star-shaped about its corners' average) polygon lying on the sphere of `radius` +
  // lift around `centre`: its corners are angles (radians) across the surface, x toward `right`, y
  // toward the up hint's side.
  void Patch(const engine::Vector3& centre, const engine::Vector3& upHint,
             std::span<const engine::Vector2> polygon, const engine::Color& color,
             float lift = LIFT, float radius = RADIUS);
  // A round patch, an N-gon for few sides.
  void Disc(const engine::Vector3& centre, float angularRadius, const engine::Color& color,
            int sides = 24, float lift = LIFT, float radius = RADIUS, float turn = 0);
  void Annulus(const engine::Vector3& centre, float innerAngle, float outerAngle,
               const engine::Color& color, int sides = 24, float lift = LIFT,
               float radius = RADIUS);
  // A star of `points` points around `centre`.
  void Star(const engine::Vector3& centre, const engine::Vector3& upHint, float outerAngle,
            float innerAngle, int points, const engine::Color& color, float lift = LIFT);
  // A round tube through the points; closed joins the last to the first.
  void Tube(std::span<const engine::Vector3> points, float thickness, const engine::Color& color,
            bool closed, int sides = 6);
  // A line on the sphere: the circle around `axis` at `polar` radians from it (pi/2: a great
  // circle), between two azimuths (full circle by default), as a tube.
  void Circle(const engine::Vector3& axis, float polar, float thickness, const engine::Color& color,
              float radius = RADIUS + LIFT, float fromAzimuth = 0,
              float toAzimuth = 6.28318530718f);
  // A line drawn on the sphere in the tangent frame at `centre`, as in Patch.
  void Stroke(const engine::Vector3& centre, const engine::Vector3& upHint,
              std::span<const engine::Vector2> points, float thickness, const engine::Color& color,
              float radius = RADIUS + LIFT);
  // A mesh of one colour, placed by the matrix.
  void Solid(const engine::Mesh& mesh, const engine::Color& color,
             const engine::Matrix4x4& transform);

  bool Empty() const;
  // The finished mesh and the materials of its sub-meshes, in order.
  engine::Mesh Build(const std::string& name, int seed, float variation = 0.05f) const;
  std::vector<std::shared_ptr<engine::Material>> Materials() const;
  // A MeshFilter and a MeshRenderer with the finished mesh on the object (nothing when empty).
  void Apply(engine::GameObject& object, int seed, float variation = 0.05f) const;

  // A faceted cone, base at the origin, tip at +y.
  static engine::Mesh Cone(float radius, float height, int segments = 12);
  static engine::Matrix4x4 Place(const engine::Vector3& position,
                                 const engine::Quaternion& rotation = engine::Quaternion(1, 0, 0,
                                                                                         0),
                                 const engine::Vector3& scale = engine::Vector3(1, 1, 1));
  // An object standing on the ball: its +y along the direction, its base `height` from the
  // centre, turned `spin` degrees about its own y.
  static engine::Matrix4x4 OnSurface(const engine::Vector3& direction, float height, float spin = 0,
                                     const engine::Vector3& scale = engine::Vector3(1, 1, 1));
  // A unit direction from spherical angles about y: polar from +y, azimuth from +z toward +x.
  static engine::Vector3 Direction(float polar, float azimuth);
  // Smooth 3D value noise in [0, 1], the same for the same seed.
  static float Noise(const engine::Vector3& p, uint32_t seed);
  // A few octaves of it.
  static float Fractal(const engine::Vector3& p, uint32_t seed, int octaves = 4);

  // Materials shared by every skin: vertex colours lit, glass and glowing.
  static std::shared_ptr<engine::Material> OpaqueMaterial();
  static std::shared_ptr<engine::Material> GlassMaterial();
  static std::shared_ptr<engine::Material> GlowMaterial();
  // Soft round particles, blended or added.
  static std::shared_ptr<engine::Material> ParticleMaterial(bool additive);

 private:
  struct Triangle {
    engine::Vector3 a;
    engine::Vector3 b;
    engine::Vector3 c;
    engine::Color color;
  };

  // Adds a triangle turned so its face points away from `inside`.
  void Add(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
           const engine::Color& color, const engine::Vector3& inside);
  // A point on the sphere: the tangent-plane angle p at the frame (centre, right, up).
  static engine::Vector3 OnSphere(const engine::Vector3& centre, const engine::Vector3& right,
                                  const engine::Vector3& up, const engine::Vector2& p);
  static void Frame(const engine::Vector3& centre, const engine::Vector3& upHint,
                    engine::Vector3& right, engine::Vector3& up);

  Finish finish = Finish::Opaque;
  std::array<std::vector<Triangle>, 3> triangles;
};

}  // namespace game
