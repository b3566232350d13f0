#include "src/authoring/generators/GeneratorHammer.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float PI = std::numbers::pi_v<float>;
// Below this a curved surface has no direction to face.
constexpr float MIN_RADIUS = 0.00001f;

// Ring position k of n: the first and last coincide at 90 degrees, so every ring starts on the
// same side and the texture seam lines up along the hammer.
struct Ring {
  float c;
  float s;
  Ring(int k, int n) {
    const float angle =
        (90.0f + static_cast<float>(k) * (360.0f / static_cast<float>(n))) * (PI / 180.0f);
    c = std::cos(angle);
    s = std::sin(angle);
  }
};

Vector3 Radial(float radius, const Vector3& direction) {
  return radius < MIN_RADIUS ? Vector3(0, 0, 0) : direction;
}

struct Point {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// Triangles (A, B, C) and (C, B, D), four vertices of their own.
void Rectangle(EditableMesh& mesh, const Point& a, const Point& b, const Point& c, const Point& d,
               int subMesh) {
  const int ia = mesh.AddVertex(a.position, a.normal, a.uv);
  const int ib = mesh.AddVertex(b.position, b.normal, b.uv);
  const int ic = mesh.AddVertex(c.position, c.normal, c.uv);
  const int id = mesh.AddVertex(d.position, d.normal, d.uv);
  mesh.AddTriangle(ia, ib, ic, subMesh);
  mesh.AddTriangle(ic, ib, id, subMesh);
}

void Triangle(EditableMesh& mesh, const Point& a, const Point& b, const Point& c, int subMesh) {
  const int ia = mesh.AddVertex(a.position, a.normal, a.uv);
  const int ib = mesh.AddVertex(b.position, b.normal, b.uv);
  const int ic = mesh.AddVertex(c.position, c.normal, c.uv);
  mesh.AddTriangle(ia, ib, ic, subMesh);
}

// One quad per ring segment between the rings a(k) and c(k): (Ak, Ak-1, Ck, Ck-1).
template <class RingA, class RingC>
void Band(EditableMesh& mesh, int n, int subMesh, RingA a, RingC c) {
  for (int k = 1; k <= n; ++k) Rectangle(mesh, a(k), a(k - 1), c(k), c(k - 1), subMesh);
}

// One triangle per ring segment: (Pk, Pk-1, centre), or (Pk, centre, Pk-1) when centreSecond.
template <class RingP>
void Fan(EditableMesh& mesh, int n, int subMesh, const Point& centre, bool centreSecond, RingP p) {
  for (int k = 1; k <= n; ++k) {
    if (centreSecond) {
      Triangle(mesh, p(k), centre, p(k - 1), subMesh);
    } else {
      Triangle(mesh, p(k), p(k - 1), centre, subMesh);
    }
  }
}

// The head's sizes, shared by the renderer and the collider.
struct Head {
  float r = GeneratorHammer::headDiameter / 2;
  float d = GeneratorHammer::headDiameter;
  float zh = GeneratorHammer::headDiameter / 2 - GeneratorHammer::hammerLength;
  int n = GeneratorHammer::headResolution;

  Point At(int k, float x, const Vector2& uv) const {
    const Ring ring(k, n);
    return {Vector3(x, -r * ring.c, zh + r * ring.s), Radial(r, Vector3(0, -ring.c, ring.s)), uv};
  }
  // u runs round the head in metres of its circumference.
  float U(int k) const { return PI * d * static_cast<float>(k) / static_cast<float>(n); }
};

void AppendFixed(std::string& text, float value) {
  for (char c : engine::Text::ToFixed(value, 3)) text += c == '.' ? '_' : c;
}

}  // namespace

void GeneratorHammer::ResetSettings() {
  handleDiameter = 0.25f;
  hammerLength = 5.0f;
  headDiameter = 1.0f;
  headLength = 2.0f;
  handleLinkLength = 0.666f;
  handleLinkDiameter = 0.4f;
}

MeshStats GeneratorHammer::GenerateMesh(engine::Mesh& mesh, bool isCollider) {
  if (headResolution < 1 || handleResolution < 1 || hingeResolution < 1) {
    engine::Log::Error(
        "[GeneratorHammer] resolutions must be 1 or more (head " + std::to_string(headResolution) +
        ", handle " + std::to_string(handleResolution) + ", hinge " +
        std::to_string(hingeResolution) + "); mesh '" + mesh.GetName() + "' left as it was");
    return {};
  }
  if (!(headMargin > 0)) {
    engine::Log::Error("[GeneratorHammer] headMargin must be above 0 (is " +
                       std::to_string(headMargin) + "); mesh '" + mesh.GetName() +
                       "' left as it was");
    return {};
  }
  EditableMesh editMesh(isCollider ? 1 : RENDERER_SUBMESHES);
  if (isCollider) {
    GenerateCollider(editMesh);
  } else {
    GenerateRenderer(editMesh);
  }
  editMesh.ExportTo(mesh);
  return editMesh.stats();
}

void GeneratorHammer::GenerateRenderer(EditableMesh& m) {
  const Head head;
  const float L = headLength;
  const float margin = headMargin;
  const float H = hammerLength;
  const float dh = handleDiameter;
  const float rh = dh / 2;
  const float rl = handleLinkDiameter / 2;
  const float ll = handleLinkLength;
  const float D = head.d;
  const float r = head.r;
  const float zh = head.zh;
  const float inner = L / 2 - margin;
  const int nh = head.n;
  const auto bandU = [&](int k) { return head.U(k) / margin; };

  // Head body, then the bands at both ends: a separate sub-mesh so the bands can carry a trim.
  Band(
      m, nh, 0, [&](int k) { return head.At(k, -inner, Vector2(head.U(k), -inner)); },
      [&](int k) { return head.At(k, inner, Vector2(head.U(k), inner)); });
  Band(
      m, nh, 1, [&](int k) { return head.At(k, -L / 2, Vector2(-bandU(k), 0)); },
      [&](int k) { return head.At(k, -inner, Vector2(-bandU(k), 1)); });
  Band(
      m, nh, 1, [&](int k) { return head.At(k, inner, Vector2(bandU(k), 1)); },
      [&](int k) { return head.At(k, L / 2, Vector2(bandU(k), 0)); });

  // Head caps. Radius over diameter is a half whatever the size, so a zero head maps finitely.
  const auto cap = [&](int k, float x, float uSign, const Vector3& normal) {
    const Ring ring(k, nh);
    return Point{Vector3(x, -r * ring.c, zh + r * ring.s), normal,
                 Vector2(0.5f + uSign * ring.c / 2, 0.5f + ring.s / 2)};
  };
  const Vector3 left(-1, 0, 0);
  const Vector3 right(1, 0, 0);
  Fan(m, nh, 2, Point{Vector3(-L / 2, 0, zh), left, Vector2(0.5f, 0.5f)}, true,
      [&](int k) { return cap(k, -L / 2, -1, left); });
  Fan(m, nh, 2, Point{Vector3(L / 2, 0, zh), right, Vector2(0.5f, 0.5f)}, false,
      [&](int k) { return cap(k, L / 2, 1, right); });

  // Handle from the head's axis to just beyond the hinge, and its end (mapped in diameters, as
  // the head's caps are).
  const int nd = handleResolution;
  const float handleEnd = 1.5f * dh;
  const auto handle = [&](int k, float z, float v) {
    const Ring ring(k, nd);
    return Point{Vector3(-rh * ring.c, rh * ring.s, z), Radial(rh, Vector3(-ring.c, ring.s, 0)),
                 Vector2(2.0f * static_cast<float>(k) / static_cast<float>(nd) + 0.5f, v)};
  };
  Band(
      m, nd, 3, [&](int k) { return handle(k, zh, 2 * (zh - handleEnd)); },
      [&](int k) { return handle(k, handleEnd, 0); });
  const Vector3 forward(0, 0, 1);
  Fan(m, nd, 3, Point{Vector3(0, 0, handleEnd), forward, Vector2(0.5f, 0.5f)}, false, [&](int k) {
    const Ring ring(k, nd);
    return Point{Vector3(-rh * ring.c, rh * ring.s, handleEnd), forward,
                 Vector2(0.5f + ring.c / 2, 0.5f + ring.s / 2)};
  });

  // Link sleeve round the handle, from the head's axis to beyond the head, and its end. Its end
  // is mapped in metres, not in diameters.
  const float linkEnd = D - H + ll;
  const auto link = [&](int k, float z, float v) {
    const Ring ring(k, nd);
    return Point{Vector3(-rl * ring.c, rl * ring.s, z), Radial(rl, Vector3(-ring.c, ring.s, 0)),
                 Vector2(2 * PI * rl * static_cast<float>(k) / static_cast<float>(nd) + 0.5f, v)};
  };
  Band(
      m, nd, 4, [&](int k) { return link(k, zh, -(D + ll) / 2); },
      [&](int k) { return link(k, linkEnd, 0); });
  Fan(m, nd, 4, Point{Vector3(0, 0, linkEnd), forward, Vector2(0.5f, 0.5f)}, false, [&](int k) {
    const Ring ring(k, nd);
    return Point{Vector3(-rl * ring.c, rl * ring.s, linkEnd), forward,
                 Vector2(0.5f + rl * ring.c, 0.5f + rl * ring.s)};
  });

  // Hinge: a drum of radius and half height dh about the y axis, with both caps.
  const int ng = hingeResolution;
  const auto hinge = [&](int k, float y, float v) {
    const Ring ring(k, ng);
    return Point{Vector3(-dh * ring.c, y, dh * ring.s), Radial(dh, Vector3(-ring.c, 0, ring.s)),
                 Vector2(2.0f * static_cast<float>(k) / static_cast<float>(ng), v)};
  };
  Band(
      m, ng, 5, [&](int k) { return hinge(k, dh, 0); }, [&](int k) { return hinge(k, -dh, 1); });
  const auto hingeCap = [&](int k, float y, float uSign, const Vector3& normal) {
    const Ring ring(k, ng);
    return Point{Vector3(-dh * ring.c, y, dh * ring.s), normal,
                 Vector2(0.5f + uSign * ring.c / 2, 0.5f + ring.s / 2)};
  };
  const Vector3 down(0, -1, 0);
  const Vector3 up(0, 1, 0);
  Fan(m, ng, 5, Point{Vector3(0, -dh, 0), down, Vector2(0.5f, 0.5f)}, false,
      [&](int k) { return hingeCap(k, -dh, 1, down); });
  Fan(m, ng, 5, Point{Vector3(0, dh, 0), up, Vector2(0.5f, 0.5f)}, true,
      [&](int k) { return hingeCap(k, dh, -1, up); });
}

void GeneratorHammer::GenerateCollider(EditableMesh& m) {
  const Head head;
  const float half = headLength / 2;
  const Point b{Vector3(-half, 0, head.zh), Vector3(-1, 0, 0), Vector2(0.5f, 0.5f)};
  const Point c{Vector3(half, 0, head.zh), Vector3(1, 0, 0), Vector2(0.5f, 0.5f)};
  const auto a = [&](int k) { return head.At(k, -half, Vector2(head.U(k), -half)); };
  const auto cc = [&](int k) { return head.At(k, half, Vector2(head.U(k), half)); };
  for (int k = 1; k <= head.n; ++k) {
    Rectangle(m, a(k), a(k - 1), cc(k), cc(k - 1), 0);
    Triangle(m, a(k), b, a(k - 1), 0);
    Triangle(m, cc(k), cc(k - 1), c, 0);
  }
}

std::string GeneratorHammer::GetFingerPrint() {
  std::string text;
  const float sizes[] = {handleDiameter, hammerLength,     headDiameter,
                         headLength,     handleLinkLength, handleLinkDiameter};
  for (size_t i = 0; i < std::size(sizes); ++i) {
    if (i > 0) text += "__";
    AppendFixed(text, sizes[i]);
  }
  return text;
}

}  // namespace game
