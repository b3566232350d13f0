/*
 * Builds meshes, materials, pictures and object templates for level pieces in memory: boxes,
 * crates, walls, hammers, propellers, barriers, sliders and spikes. Generate() hands one Writer to
 * a function per kind. Such a function shapes a piece in a SkinMeshBuilder, lets the Writer store
 * the mesh under a path, and puts that path into a tree of Nodes that Template() turns into JSON
 * text. The parts find each other by string alone, a file by its path and a node by its name, so a
 * name changed in one place must change wherever it is mentioned. Random-looking variation is
 * seeded from the names.
 */
#include "app/tools/skingen/SkinableArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshJson.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"
#include "src/ball/views/SkinMeshBuilder.h"

namespace vantu {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using game::SkinMeshBuilder;
using Json = nlohmann::ordered_json;

// The folder constants end in a slash because names are appended to them directly.
const std::string SKINABLE = "Prefabs/_Level/Skinable/";
const std::string MESHES = "Meshes/Skinable/";
const std::string MATERIALS = "Prefabs/_Level/Skinable/Materials/";
// Must stay below MATERIALS: strings at namespace scope in one file are constructed from top to
// bottom, so above it this would read a string that does not exist yet. The path has no
// ".material.json"; Material() adds that when it stores the file.
const std::string TOY = MATERIALS + "Skinable";
const std::string CLIP = MATERIALS + "SkinableSpike";

// The neutral look of every kind, and the toy palette of the named ones.
const Color NEUTRAL(0.74f, 0.77f, 0.86f, 1);
const Color NEUTRAL_DARK(0.52f, 0.55f, 0.66f, 1);
const Color WHITE(0.95f, 0.95f, 0.93f, 1);
const Color RED(0.90f, 0.28f, 0.26f, 1);
const Color ORANGE(0.98f, 0.52f, 0.18f, 1);
const Color YELLOW(0.99f, 0.80f, 0.25f, 1);
const Color GREEN(0.42f, 0.74f, 0.40f, 1);
const Color TEAL(0.24f, 0.66f, 0.66f, 1);
const Color BLUE(0.30f, 0.52f, 0.90f, 1);
const Color PURPLE(0.58f, 0.40f, 0.80f, 1);
const Color WOOD(0.80f, 0.56f, 0.32f, 1);
const Color WOOD_DARK(0.52f, 0.33f, 0.18f, 1);
const Color BARK(0.42f, 0.28f, 0.17f, 1);
const Color CARDBOARD(0.80f, 0.62f, 0.40f, 1);
const Color TAPE(0.90f, 0.82f, 0.62f, 1);
const Color STEEL(0.66f, 0.69f, 0.74f, 1);
const Color IRON(0.30f, 0.32f, 0.37f, 1);
const Color GOLD(0.96f, 0.74f, 0.28f, 1);
const Color RUBBER(0.17f, 0.17f, 0.20f, 1);
const Color STONE(0.62f, 0.62f, 0.60f, 1);
const Color BRICK(0.70f, 0.30f, 0.22f, 1);
const Color SAUSAGE(0.76f, 0.36f, 0.28f, 1);
const Color BUN(0.93f, 0.74f, 0.46f, 1);
const Color LEATHER(0.56f, 0.30f, 0.20f, 1);

// Shorter numbers in the files; a tenth of a millimetre is finer than any facet.
Json Rounded(const Json& value) {
  // Four decimals are kept: 0.123456 becomes 1234.56, then 1235, then 0.1235. This also removes
  // the tail a float gains when widened to double, so 0.3f is written as 0.3 and not
  // 0.30000001192. Integers are not number_float and pass through unchanged.
  if (value.is_number_float()) return std::round(value.get<double>() * 1e4) / 1e4;
  if (value.is_array() || value.is_object()) {
    Json copy = value;
    // Iterating an object yields its values by reference, so they are replaced in place while the
    // keys and their order stay as they were.
    for (auto& item : copy) item = Rounded(item);
    return copy;
  }
  return value;
}

// Vectors are written in two forms: fields of a component use this object with x, y and z, while a
// node's own position and rotation use the plain list from Array3().
Json V3(float x, float y, float z) { return Json{{"x", x}, {"y", y}, {"z", z}}; }
Json Array3(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
// Points at a node inside the same template by its path from the root: "." where the collider sits
// on the root itself, "Body/spike0" for a nested node. Resource() in contrast names a stored file,
// without its suffix.
Json Ref(const std::string& path) { return Json{{"ref", path}}; }
Json Resource(const std::string& path) { return Json{{"resource", path}}; }

// --- Shapes, placed in the piece's own space -------------------------------------------------

engine::Matrix4x4 At(const Vector3& position, const Vector3& euler = Vector3(0, 0, 0),
                     const Vector3& scale = Vector3(1, 1, 1)) {
  // Angles are in degrees, unlike those for std::sin and std::cos, which need glm::radians first.
  return SkinMeshBuilder::Place(position, engine::Quat::Euler(euler), scale);
}

void Cube(SkinMeshBuilder& b, const Color& color, const Vector3& centre, const Vector3& size,
          const Vector3& euler = Vector3(0, 0, 0)) {
  b.Solid(engine::ProceduralMeshes::Box(size), color, At(centre, euler));
}

// A box with its edges cut off: three crossing boxes.
void Chamfered(SkinMeshBuilder& b, const Color& color, const Vector3& centre, const Vector3& size,
               float cut = 0.06f) {
  // Each box keeps the full size along one axis and loses the cut on both sides of the other two.
  // A unit cube with a cut of 0.06 becomes 0.88 x 0.88 x 1 and its two turned copies, so the
  // overall extents stay 1 and only the edges go.
  Cube(b, color, centre, size - Vector3(2 * cut, 2 * cut, 0));
  Cube(b, color, centre, size - Vector3(2 * cut, 0, 2 * cut));
  Cube(b, color, centre, size - Vector3(0, 2 * cut, 2 * cut));
}

// Along y unless turned.
void Cylinder(SkinMeshBuilder& b, const Color& color, const Vector3& centre, float radius,
              float height, const Vector3& euler = Vector3(0, 0, 0), int segments = 12) {
  // A turn of (90, 0, 0) lays the cylinder along z and (0, 0, 90) lays it along x; the pieces
  // below rely on these two. Height is the full length, centred, so half of it lies on either side
  // of the centre.
  b.Solid(engine::ProceduralMeshes::Cylinder(radius, height, segments), color, At(centre, euler));
}

void Ball(SkinMeshBuilder& b, const Color& color, const Vector3& centre, float radius,
          int segments = 12, int rings = 8) {
  b.Solid(engine::ProceduralMeshes::Sphere(radius, segments, rings), color, At(centre));
}

// Base at `base`, tip along the turned +y.
void Cone(SkinMeshBuilder& b, const Color& color, const Vector3& base, float radius, float height,
          const Vector3& euler = Vector3(0, 0, 0), int segments = 10,
          const Vector3& squash = Vector3(1, 1, 1)) {
  b.Solid(SkinMeshBuilder::Cone(radius, height, segments), color, At(base, euler, squash));
}

// In the xz plane unless turned.
void Ring(SkinMeshBuilder& b, const Color& color, const Vector3& centre, float major, float minor,
          const Vector3& euler = Vector3(0, 0, 0)) {
  b.Solid(engine::ProceduralMeshes::Torus(major, minor, 16, 8), color, At(centre, euler));
}

// Derives the look's seed from the name, so the same name gives the same seed on each run and a
// rename changes it.
int Seed(const std::string& name) {
  uint32_t seed = 7;
  // Unsigned arithmetic wraps on overflow by definition, and the cast gives the same value whether
  // plain char is signed or not. Both keep the seed equal across platforms.
  for (char c : name) seed = seed * 31 + static_cast<unsigned char>(c);
  // Keeps 15 bits and adds one, so the result lies in 1 to 32768 and is never zero. For the name
  // "A" the sum is 7 * 31 + 65 = 282, which gives 283.
  return static_cast<int>(seed & 0x7fff) + 1;
}

// --- Pictures ----------------------------------------------------------------------------------

engine::Color32 C32(const Color& c) {
  // Clamping comes first because a value above 255 would wrap when cast to eight bits. For example
  // 0.95 gives 242.25 and is stored as 242. The alpha passed below is fixed at 255, so the alpha a
  // painter returns is dropped.
  auto channel = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return engine::Color32(channel(c.r), channel(c.g), channel(c.b), 255);
}

using Painter = std::function<Color(int x, int y)>;

// Calls the painter once for each pixel, row by row. The painters take only x and y and keep no
// state, so a picture depends on nothing but its size and its painter.
std::shared_ptr<engine::Texture2D> Picture(int width, int height, const Painter& paint) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, C32(paint(x, y)));
  }
  return texture;
}

// Four courses of four bricks across the two-metre middle, every other course shifted half a
// brick so the pattern meets itself where it repeats.
Color BrickPixel(int x, int y) {
  // A course is 16 pixels high and a brick 32 wide, so the 128 x 64 picture holds four of each.
  const int course = y / 16;
  // The modulo wraps the shifted brick round the picture's edge: on course 1, x = 120 becomes 136
  // and then 8, so a brick cut by the right edge goes on at the left.
  const int shifted = (x + (course % 2) * 16) % 128;
  // Mortar takes the first two pixels of each course and of each brick; the neighbour's mortar
  // closes the other two sides.
  const bool mortar = y % 16 < 2 || shifted % 32 < 2;
  if (mortar) return Color(0.88f, 0.84f, 0.78f, 1);
  const int brick = course * 5 + shifted / 32;
  // The remainder is 0, 1 or 2, giving shades of 0.9, 0.95 or 1.0. The third brick of course 2 is
  // number 12, and 84 % 3 = 0 makes it 0.9. Numbers rise by one along a course, so bricks side by
  // side within the picture differ.
  const float shade = 0.9f + 0.1f * static_cast<float>((brick * 7) % 3) / 2;
  return Color(BRICK.r * shade, BRICK.g * shade, BRICK.b * shade, 1);
}

// Six boards with dark gaps, two rails behind them.
Color PicketPixel(int x, int y) {
  // A board and its gap take 21 pixels, three of them gap, so the picture must be a multiple of 21
  // wide to repeat without a seam. That is why it is 126 wide: six times 21.
  if (x % 21 < 3) return Color(0.36f, 0.24f, 0.14f, 1);
  const bool rail = (y >= 12 && y < 18) || (y >= 46 && y < 52);
  // 13x is divisible by 7 only where x is, so this darkens every seventh column. Of these, columns
  // 7 and 14 of each 21 fall on the board, and column 0 is already gap.
  const float grain = (x * 13 % 7 == 0) ? 0.93f : 1.0f;
  const Color board = rail ? WOOD_DARK : WOOD;
  return Color(board.r * grain, board.g * grain, board.b * grain, 1);
}

// Diamond wire over a pale panel.
Color WirePixel(int x, int y) {
  const int a = (x + y) % 16;
  // x - y can fall to -63, and C++ keeps the sign in a remainder, so a negative value would pass
  // the test below and be painted as wire. Adding 256, a multiple of 16, avoids that without
  // moving the pattern: x = 0, y = 5 gives 251 % 16 = 11, which is panel.
  const int b = (x - y + 256) % 16;
  if (a < 2 || b < 2) return Color(0.42f, 0.45f, 0.50f, 1);
  return Color(0.80f, 0.86f, 0.82f, 1);
}

// Diagonal red and white bands.
Color StripePixel(int x, int y) { return ((x + y) / 16) % 2 == 0 ? RED : WHITE; }

// --- The files ---------------------------------------------------------------------------------

class Writer {
 public:
  // Collects the result of all the builder functions. Entries are keyed by path, so storing a
  // second one under the same path replaces the first.
  SkinableArt::Files files;

  std::string Mesh(const std::string& name, const SkinMeshBuilder& b) {
    // The name does two jobs here: it is the file name and the source of the seed.
    return Store(name, b.Build(name, Seed(name)));
  }
  // A box whose faces keep their texture coordinates, for the pieces whose texture repeats.
  std::string TexturedBox(const std::string& name, const Vector3& size) {
    // Skips SkinMeshBuilder and passes the box to ToyLook directly. The colour is nearly white
    // because the look of these pieces comes from the picture in their material; only a slight
    // variation is added.
    engine::ToyLookOptions look;
    look.color = WHITE;
    look.variation = 0.03f;
    look.seed = Seed(name);
    engine::Mesh mesh = engine::ToyLook::Apply(engine::ProceduralMeshes::Box(size), look);
    mesh.SetName(name);
    return Store(name, mesh);
  }
  void Material(const std::string& name, const std::string& texture = "") {
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, and as an array otherwise. The nested braces here and in the node builders depend on
    // that; one pair of braces fewer changes the kind of value.
    Json doc{{"shader", "Standard"}, {"colors", {{"_Color", "#FFFFFF"}}}};
    // Materials without a picture get no "textures" key at all, instead of an empty one.
    if (!texture.empty()) doc["textures"] = {{"_MainTex", Resource(MATERIALS + texture)}};
    files.texts[MATERIALS + name + ".material.json"] = doc.dump(2) + "\n";
  }
  void RepeatingPicture(const std::string& name, int width, int height, const Painter& paint) {
    // The picture and its settings share one path and differ only in suffix, so both lines must
    // use the same name. "Repeat" is what lets the pattern run on past the picture's edge.
    files.pictures[MATERIALS + name + ".png"] = Picture(width, height, paint);
    files.texts[MATERIALS + name + ".texture.json"] = Json{{"wrapMode", "Repeat"}}.dump(2) + "\n";
  }
  void Template(const std::string& name, Json root) {
    // The root comes in by value, so setting the name here does not touch the caller's tree.
    root["name"] = name;
    // Rounding the whole tree at this one point lets the functions below put raw floats into their
    // nodes.
    const Json doc{{"format", 1}, {"root", Rounded(root)}};
    files.texts[SKINABLE + name + ".object.json"] = doc.dump(2) + "\n";
  }

 private:
  // Returns the path without ".mesh.json", the form Drawn() expects. Names must be unique among
  // all the meshes, hence suffixes such as "_Left" and "_Blade" on those of one template.
  std::string Store(const std::string& name, const engine::Mesh& mesh) {
    const std::string path = MESHES + name;
    // Written without indentation, unlike the templates, so the long number lists do not take a
    // line for each value.
    files.texts[path + ".mesh.json"] = Rounded(engine::MeshJson::ToJson(mesh)).dump() + "\n";
    return path;
  }
};

// A node of the template under construction. The calls return the node itself so they can be
// chained. Position and Rotation overwrite an earlier value, while Component and Child append in
// the order of the calls.
struct Node {
  Json json = Json::object();

  explicit Node(const std::string& name) { json["name"] = name; }
  Node& Position(const Vector3& p) {
    json["position"] = Array3(p);
    return *this;
  }
  Node& Rotation(const Vector3& euler) {
    json["rotation"] = Array3(euler);
    return *this;
  }
  Node& Component(Json component) {
    // The key does not exist before the first component: operator[] creates it as null, and
    // push_back turns null into an array. A node without components therefore has no such key.
    // Child() works the same way.
    json["components"].push_back(std::move(component));
    return *this;
  }
  Node& Drawn(const std::string& mesh, const std::string& material = TOY) {
    // Drawing takes two components, one holding the mesh and one the material. Both are added here
    // so that neither is forgotten.
    Component({{"type", "MeshFilter"}, {"mesh", Resource(mesh)}});
    return Component({{"type", "MeshRenderer"}, {"materials", Json::array({Resource(material)})}});
  }
  Node& Box(const Vector3& centre, const Vector3& size) {
    return Component({{"type", "BoxCollider"},
                      {"center", V3(centre.x, centre.y, centre.z)},
                      {"size", V3(size.x, size.y, size.z)}});
  }
  // direction 0, 1, 2: x, y, z.
  Node& Capsule(const Vector3& centre, float radius, float height, int direction) {
    return Component({{"type", "CapsuleCollider"},
                      {"center", V3(centre.x, centre.y, centre.z)},
                      {"radius", radius},
                      {"height", height},
                      {"direction", direction}});
  }
  Node& Sphere(const Vector3& centre, float radius) {
    return Component({{"type", "SphereCollider"},
                      {"center", V3(centre.x, centre.y, centre.z)},
                      {"radius", radius}});
  }
  Node& Child(const Node& child) {
    // Copies the child's JSON as it stands now. Later changes to the child do not reach the
    // parent, so finish a child before adding it.
    json["children"].push_back(child.json);
    return *this;
  }
};

// A root drawn as one piece.
Node Solo(Writer& w, const std::string& name, const SkinMeshBuilder& b) {
  // Stores the mesh in the Writer as well, under the template's own name, and leaves the two
  // drawing components as the root's first.
  Node root(name);
  root.Drawn(w.Mesh(name, b));
  return root;
}

// --- Box: a unit cube on its centre ------------------------------------------------------------

void Boxes(Writer& w) {
  // The collider for all four boxes, whatever their decoration. Handles, dials and feet may stand
  // out of it: the case's handle reaches y = 0.585 while the collider ends at 0.5.
  const Vector3 unit(1, 1, 1);
  {
    SkinMeshBuilder b;
    Chamfered(b, NEUTRAL, Vector3(0, 0, 0), unit);
    // The chained calls return a reference to the temporary node from Solo(). It lives to the end
    // of the statement, and its JSON is copied into the parameter before then, so do not keep that
    // reference in a variable.
    w.Template("BoxPlaceHolder",
               Solo(w, "BoxPlaceHolder", b).Component({{"type", "SkinBox"}}).Box({}, unit).json);
  }
  {
    SkinMeshBuilder b;
    Chamfered(b, LEATHER, Vector3(0, -0.02f, 0), Vector3(1, 0.92f, 0.9f), 0.08f);
    // The straps are 0.02 larger than the leather in height and depth, so they stand 0.01 proud on
    // each side. Faces lying in the same plane would flicker; the other trims use small offsets
    // like this too.
    for (float x : {-0.28f, 0.28f})
      Cube(b, TAPE, Vector3(x, -0.02f, 0), Vector3(0.1f, 0.94f, 0.92f));
    for (float x : {-0.2f, 0.2f}) Cube(b, IRON, Vector3(x, 0.5f, 0), Vector3(0.05f, 0.1f, 0.08f));
    Cube(b, IRON, Vector3(0, 0.56f, 0), Vector3(0.45f, 0.05f, 0.09f));
    for (float x : {-0.45f, 0.45f}) {
      for (float y : {-0.43f, 0.39f}) Cube(b, GOLD, Vector3(x, y, 0), Vector3(0.12f, 0.1f, 0.92f));
    }
    w.Template("BoxCase",
               Solo(w, "BoxCase", b).Component({{"type", "SkinBox"}}).Box({}, unit).json);
  }
  {
    SkinMeshBuilder b;
    Chamfered(b, CARDBOARD, Vector3(0, 0, 0), unit, 0.03f);
    Cube(b, TAPE, Vector3(0, 0.5f, 0), Vector3(0.22f, 0.02f, 1.01f));
    for (float z : {-0.5f, 0.5f}) Cube(b, TAPE, Vector3(0, 0.38f, z), Vector3(0.22f, 0.26f, 0.02f));
    Cube(b, Color(0.62f, 0.46f, 0.28f, 1), Vector3(0, 0.5f, 0), Vector3(1.0f, 0.015f, 0.02f));
    // A red square with a smaller cardboard one 0.005 in front of it leaves a red frame (0.3 -
    // 0.2) / 2 = 0.05 wide.
    Cube(b, RED, Vector3(-0.22f, -0.18f, -0.505f), Vector3(0.3f, 0.3f, 0.01f));
    Cube(b, CARDBOARD, Vector3(-0.22f, -0.18f, -0.51f), Vector3(0.2f, 0.2f, 0.01f));
    w.Template("BoxCardbox",
               Solo(w, "BoxCardbox", b).Component({{"type", "SkinBox"}}).Box({}, unit).json);
  }
  {
    SkinMeshBuilder b;
    Chamfered(b, IRON, Vector3(0, 0, 0), unit, 0.07f);
    Chamfered(b, STEEL, Vector3(0, 0, -0.47f), Vector3(0.8f, 0.8f, 0.1f), 0.03f);
    // Turned to lie along z. It spans -0.52 to -0.58, so it starts exactly on the door's front
    // face, and the knob on the next line reaches on to -0.6.
    Cylinder(b, GOLD, Vector3(0.1f, 0.08f, -0.55f), 0.14f, 0.06f, Vector3(90, 0, 0), 16);
    Cylinder(b, IRON, Vector3(0.1f, 0.08f, -0.58f), 0.05f, 0.04f, Vector3(90, 0, 0), 8);
    Cube(b, GOLD, Vector3(0.1f, -0.22f, -0.56f), Vector3(0.3f, 0.05f, 0.05f));
    for (float y : {-0.28f, 0.28f}) {
      Cylinder(b, STEEL, Vector3(-0.42f, y, -0.52f), 0.04f, 0.16f);
    }
    for (float x : {-0.38f, 0.38f})
      Cube(b, RUBBER, Vector3(x, -0.52f, 0), Vector3(0.14f, 0.05f, 0.8f));
    w.Template("BoxSafebox",
               Solo(w, "BoxSafebox", b).Component({{"type", "SkinBox"}}).Box({}, unit).json);
  }
}

// --- Crate: the template's own width and height on its centre ----------------------------------

Node CrateRoot(Writer& w, const std::string& name, const SkinMeshBuilder& b, const Vector2& size,
               float depth) {
  // The size goes both to the component and to the collider, so they cannot disagree. The mesh is
  // not measured: the caller has to draw it to that size.
  Node root = Solo(w, name, b);
  root.Component({{"type", "SkinCrate"}, {"initialSize", {{"x", size.x}, {"y", size.y}}}});
  return root.Box({}, Vector3(size.x, size.y, depth));
}

void Crates(Writer& w) {
  {
    SkinMeshBuilder b;
    Cube(b, WOOD, Vector3(0, 0, 0), Vector3(0.96f, 0.96f, 0.96f));
    for (float z : {-0.49f, 0.49f}) {
      for (float y : {-0.44f, 0.44f})
        Cube(b, WOOD_DARK, Vector3(0, y, z), Vector3(1, 0.12f, 0.04f));
      for (float x : {-0.44f, 0.44f})
        Cube(b, WOOD_DARK, Vector3(x, 0, z), Vector3(0.12f, 1, 0.04f));
      // At 45 degrees the brace reaches (1.12 + 0.12) / 2 * 0.707 = 0.44 from the centre in x and
      // y. Its ends thus lie under the frame, whose inner edge is at 0.38, and do not stick out
      // past 0.5.
      Cube(b, WOOD_DARK, Vector3(0, 0, z), Vector3(1.12f, 0.12f, 0.04f), Vector3(0, 0, 45));
    }
    for (float x : {-0.49f, 0.49f}) {
      for (float y : {-0.44f, 0.44f})
        Cube(b, WOOD_DARK, Vector3(x, y, 0), Vector3(0.04f, 0.12f, 1));
    }
    w.Template("CratePlaceHolder", CrateRoot(w, "CratePlaceHolder", b, {1, 1}, 1).json);
  }
  {
    SkinMeshBuilder b;
    const Color cloth = TEAL;
    const Color cushion(0.36f, 0.78f, 0.76f, 1);
    // The pieces stack up from the feet, which stand at y = -0.5: the seat starts at -0.42 where
    // they end, and the cushions sink slightly into it. The arms end at x = 1, which gives the
    // width of 2 passed below.
    Chamfered(b, cloth, Vector3(0, -0.22f, 0), Vector3(1.6f, 0.4f, 0.9f), 0.05f);
    for (float x : {-0.4f, 0.4f})
      Chamfered(b, cushion, Vector3(x, 0.06f, -0.06f), Vector3(0.78f, 0.18f, 0.76f), 0.05f);
    Chamfered(b, cloth, Vector3(0, 0.16f, 0.36f), Vector3(1.6f, 0.62f, 0.26f), 0.08f);
    for (float x : {-0.88f, 0.88f})
      Chamfered(b, cloth, Vector3(x, -0.1f, 0), Vector3(0.24f, 0.64f, 1.0f), 0.08f);
    for (float x : {-0.88f, 0.88f}) {
      for (float z : {-0.38f, 0.38f})
        Cube(b, WOOD_DARK, Vector3(x, -0.46f, z), Vector3(0.1f, 0.08f, 0.1f));
    }
    w.Template("CrateSofa", CrateRoot(w, "CrateSofa", b, {2, 1}, 1).json);
  }
  {
    SkinMeshBuilder b;
    const float depth = 0.6f;
    for (float x : {-0.46f, 0.46f}) Cube(b, WOOD, Vector3(x, 0, 0), Vector3(0.08f, 2, depth));
    for (float y : {-0.97f, -0.5f, 0.0f, 0.5f, 0.97f})
      Cube(b, WOOD, Vector3(0, y, 0), Vector3(0.92f, 0.06f, depth));
    Cube(b, WOOD_DARK, Vector3(0, 0, 0.28f), Vector3(0.92f, 2, 0.04f));
    const Color books[] = {RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, TEAL, WHITE};
    // Runs on from shelf to shelf instead of starting again, so widths, heights and tilts fall
    // differently on the next one.
    int pick = 0;
    // The top faces of the lower four boards: board centre plus half its thickness, as in -0.97 +
    // 0.03 = -0.94. Move the boards and these must follow.
    for (float shelf : {-0.94f, -0.47f, 0.03f, 0.53f}) {
      float x = -0.4f;
      // Widths cycle through 0.07, 0.10 and 0.13. On the first shelf the books start at -0.4,
      // -0.33, -0.23 and so on; the eighth ends at 0.37, which stops the loop before the side
      // panel at 0.42.
      while (x < 0.36f) {
        const float width = 0.07f + 0.03f * static_cast<float>(pick % 3);
        // Gives 0.30, 0.38 or 0.34. The space between two boards is 0.41, so a taller book would
        // cut into the board above.
        const float height = 0.3f + 0.04f * static_cast<float>((pick * 5) % 3);
        const float tilt = pick % 7 == 3 ? 8.0f : 0.0f;
        Cube(b, books[pick % 8], Vector3(x + width / 2, shelf + height / 2, -0.04f),
             Vector3(width - 0.01f, height, 0.42f), Vector3(0, 0, tilt));
        x += width;
        ++pick;
      }
    }
    w.Template("CrateBookcase", CrateRoot(w, "CrateBookcase", b, {1, 2}, depth).json);
  }
  {
    SkinMeshBuilder b;
    // Standing on its tread, facing -z.
    Ring(b, RUBBER, Vector3(0, 0, 0), 0.34f, 0.16f, Vector3(90, 0, 0));
    // Sixteen treads at 22.5 degrees close the circle. The tyre's outer radius is 0.34 + 0.16 =
    // 0.5, and a tread centred at 0.49 and 0.04 thick ends at 0.51, just proud of it.
    for (int i = 0; i < 16; ++i) {
      const float a = static_cast<float>(i) * 22.5f;
      const float r = 0.49f;
      const float rad = glm::radians(a);
      // With sine for x and cosine for y the angle runs clockwise from the top, while a positive
      // turn about z runs the other way. The minus sign in the rotation keeps each tread flat on
      // the tyre.
      Cube(b, Color(0.25f, 0.25f, 0.28f, 1), Vector3(std::sin(rad) * r, std::cos(rad) * r, 0),
           Vector3(0.08f, 0.04f, 0.26f), Vector3(0, 0, -a));
    }
    Cylinder(b, STEEL, Vector3(0, 0, 0), 0.21f, 0.2f, Vector3(90, 0, 0), 16);
    Cylinder(b, IRON, Vector3(0, 0, 0), 0.07f, 0.24f, Vector3(90, 0, 0), 8);
    w.Template("CrateTire", CrateRoot(w, "CrateTire", b, {1, 1}, 0.36f).json);
  }
}

// --- Walls: standing on the pivot, as wide as the template along x -----------------------------

void Walls(Writer& w) {
  {
    SkinMeshBuilder b;
    // Centre y is half the height, which puts the foot on the pivot. The collider below repeats
    // these numbers and must change with them.
    Chamfered(b, NEUTRAL, Vector3(0, 0.5f, 0), Vector3(1, 1, 0.3f), 0.04f);
    Node root = Solo(w, "WallPlaceHolder", b);
    root.Component({{"type", "SkinWall"}, {"initialSize", {{"x", 1}, {"y", 1}}}});
    w.Template("WallPlaceHolder", root.Box(Vector3(0, 0.5f, 0), Vector3(1, 1, 0.3f)).json);
  }
  // The brick wall's end pillars hang off the middle's edges: the left one reaches -x from its
  // pivot, the right one +x.
  {
    const float sides = 0.35f;
    const float middle = 2;
    auto pillar = [&](float direction) {
      SkinMeshBuilder b;
      // Half a pillar's width outwards, so the pillar's inner face lies on its pivot: for -1 it
      // spans x from -0.35 to 0.
      const float cx = direction * sides / 2;
      Chamfered(b, BRICK, Vector3(cx, 0.6f, 0), Vector3(sides, 1.2f, 0.42f), 0.03f);
      Chamfered(b, STONE, Vector3(cx, 1.24f, 0), Vector3(sides + 0.04f, 0.08f, 0.48f), 0.02f);
      Cube(b, STONE, Vector3(cx, 0.04f, 0), Vector3(sides + 0.02f, 0.08f, 0.46f));
      return b;
    };
    Node root("WallBrickwall");
    // The root draws nothing itself. Its component finds the three pieces by the node names given
    // to the children below.
    root.Component({{"type", "SkinWallBrickwall"},
                    {"initialSize", {{"x", middle + 2 * sides}, {"y", 1.2f}}},
                    {"wallMiddle", Ref("WallMiddle")},
                    {"wallLeft", Ref("WallLeft")},
                    {"wallRight", Ref("WallRight")},
                    {"theCollider", Ref(".")},
                    {"initialSidesSize", sides},
                    {"initialMiddleSize", middle}});
    // The full width is 2 + 2 * 0.35 = 2.7, the same as initialSize. One collider on the root
    // covers the middle and both pillars.
    root.Box(Vector3(0, 0.6f, 0), Vector3(middle + 2 * sides, 1.2f, 0.42f));
    root.Child(Node("WallMiddle")
                   .Position(Vector3(0, 0.5f, 0))
                   .Drawn(w.TexturedBox("WallBrickwall_Middle", Vector3(middle, 1, 0.34f)),
                          MATERIALS + "Bricks"));
    root.Child(Node("WallLeft")
                   .Position(Vector3(-middle / 2, 0, 0))
                   .Drawn(w.Mesh("WallBrickwall_Left", pillar(-1))));
    root.Child(Node("WallRight")
                   .Position(Vector3(middle / 2, 0, 0))
                   .Drawn(w.Mesh("WallBrickwall_Right", pillar(1))));
    w.Template("WallBrickwall", root.json);
  }
  // A fence's end pieces keep their pivot on the wall's centre: at the template's width each sits
  // at zero and draws its post beyond the middle's end, with a rail stub meeting the middle.
  auto fence = [&](const std::string& name, const std::string& component, const std::string& look,
                   const Color& post, bool round) {
    const float sides = 0.5f;
    const float middle = 2;
    const float end = middle / 2 + sides;
    auto piece = [&](float direction) {
      SkinMeshBuilder b;
      // The post's centre lies 0.16 inside the wall's end: 1.5 - 0.16 = 1.34. A square post 0.3
      // wide then spans 1.19 to 1.49.
      const float px = direction * (end - 0.16f);
      if (round) {
        Cylinder(b, post, Vector3(px, 0.62f, 0), 0.09f, 1.24f);
        Ball(b, post, Vector3(px, 1.26f, 0), 0.1f, 10, 6);
      } else {
        Chamfered(b, post, Vector3(px, 0.6f, 0), Vector3(0.3f, 1.2f, 0.3f), 0.03f);
        // Four segments make a pyramid. With its corners 0.2 from the centre, the base sides are
        // 0.28 long and fit on the 0.3 post.
        Cone(b, post, Vector3(px, 1.2f, 0), 0.2f, 0.14f, Vector3(0, 45, 0), 4);
      }
      const float from = direction * middle / 2;
      // Stops the rail just inside the post: at 1.20 for the square one, whose face is at 1.19,
      // and at 1.26 for the round one, whose edge is at 1.25.
      const float to = px - direction * (round ? 0.08f : 0.14f);
      for (float y : {0.3f, 0.9f}) {
        // On the left side the rail runs towards -x and the difference is negative, so the size
        // needs the absolute value. The extra 0.02 pushes each end 0.01 further, into the post and
        // into the middle piece.
        Cube(b, post, Vector3((from + to) / 2, y, 0),
             Vector3(std::fabs(to - from) + 0.02f, 0.1f, 0.08f));
      }
      return b;
    };
    Node root(name);
    root.Component({{"type", component},
                    {"initialSize", {{"x", middle + 2 * sides}, {"y", 1.2f}}},
                    {"middle", Ref("Middle")},
                    {"left", Ref("Left")},
                    {"right", Ref("Right")},
                    {"theCollider", Ref(".")},
                    {"initialSidesSize", sides},
                    {"initialMiddleSize", middle}});
    root.Box(Vector3(0, 0.6f, 0), Vector3(middle + 2 * sides, 1.2f, 0.3f));
    root.Child(Node("Middle")
                   .Position(Vector3(0, 0.6f, 0))
                   .Drawn(w.TexturedBox(name + "_Middle", Vector3(middle, 1, round ? 0.04f : 0.1f)),
                          MATERIALS + look));
    // No Position here, unlike the brick pillars: the offset is already in the mesh.
    root.Child(Node("Left").Drawn(w.Mesh(name + "_Left", piece(-1))));
    root.Child(Node("Right").Drawn(w.Mesh(name + "_Right", piece(1))));
    w.Template(name, root.json);
  };
  fence("WallWoodFence", "SkinWallWoodFence", "Pickets", WOOD_DARK, false);
  fence("WallMetalFence", "SkinWallMetalFence", "WireMesh", STEEL, true);
  {
    const Vector2 size(2, 1);
    Node root("WallRoadblock");
    // Only the block is named to the component. The legs are a plain drawn child that it gets no
    // reference to.
    root.Component({{"type", "SkinWallRoadblock"},
                    {"initialSize", {{"x", size.x}, {"y", size.y}}},
                    {"block", Ref("Block")},
                    {"theCollider", Ref(".")}});
    root.Box(Vector3(0, 0.5f, 0), Vector3(size.x, size.y, 0.36f));
    root.Child(Node("Block")
                   .Position(Vector3(0, 0.72f, 0))
                   .Drawn(w.TexturedBox("WallRoadblock_Block", Vector3(size.x, 0.46f, 0.12f)),
                          MATERIALS + "Stripes"));
    SkinMeshBuilder legs;
    for (float x : {-0.72f, 0.72f}) {
      for (float z : {-1.0f, 1.0f}) {
        Cube(legs, WHITE, Vector3(x, 0.26f, z * 0.1f), Vector3(0.08f, 0.62f, 0.06f),
             Vector3(z * 18, 0, 0));
      }
      Cube(legs, RUBBER, Vector3(x, 0.03f, 0), Vector3(0.16f, 0.06f, 0.42f));
      Ball(legs, ORANGE, Vector3(x, 1.02f, 0), 0.08f, 10, 6);
    }
    root.Child(Node("Legs").Drawn(w.Mesh("WallRoadblock_Legs", legs)));
    w.Template("WallRoadblock", root.json);
  }
}

// --- Hammer: handle one unit along -z, the head a unit piece on its centre ---------------------

struct HammerLook {
  // Appended to "Hammer" to form the name of the template and the start of its mesh names.
  std::string value;
  std::string component = "SkinHammer";
  // This, head and headCollider are called without a check, and an empty std::function throws when
  // called, so each look must set them.
  std::function<void(SkinMeshBuilder&)> handle;
  std::function<void(SkinMeshBuilder&)> head;
  std::function<void(Node&)> headCollider;
  // May be null. It runs after handle and head are in the root and can add further children.
  std::function<void(Writer&, Node&)> extra;
};

void Hammer(Writer& w, const HammerLook& look) {
  const std::string name = "Hammer" + look.value;
  SkinMeshBuilder handle;
  look.handle(handle);
  SkinMeshBuilder head;
  look.head(head);
  Node root(name);
  Json component{{"type", look.component}, {"handle", Ref("Handle")}, {"head", Ref("Head")}};
  // The reference is written only for this component; the node it names comes from the look's
  // extra function. A look that uses this component must therefore add a child called "MaceArm".
  if (look.component == "SkinHammerMace") component["maceArm"] = Ref("MaceArm");
  root.Component(component);
  Node handleNode("Handle");
  handleNode.Drawn(w.Mesh(name + "_Handle", handle))
      .Box(Vector3(0, 0, -0.5f), Vector3(0.16f, 0.16f, 1));
  Node headNode("Head");
  headNode.Position(Vector3(0, 0, -1.5f)).Drawn(w.Mesh(name + "_Head", head));
  // Has to run before the head is added to the root, since Child() copies the node.
  look.headCollider(headNode);
  root.Child(handleNode).Child(headNode);
  if (look.extra) look.extra(w, root);
  w.Template(name, root.json);
}

void Hammers(Writer& w) {
  // Designated initialisers must follow the order in which HammerLook declares its members.
  Hammer(w, {.value = "PlaceHolder",
             .component = "SkinHammer",
             .handle =
                 [](SkinMeshBuilder& b) {
                   Cube(b, NEUTRAL_DARK, Vector3(0, 0, -0.5f), Vector3(0.14f, 0.14f, 1));
                 },
             .head =
                 [](SkinMeshBuilder& b) {
                   Chamfered(b, NEUTRAL, Vector3(0, 0, 0), Vector3(1, 0.56f, 0.56f), 0.05f);
                 },
             .headCollider = [](Node& n) { n.Box({}, Vector3(1, 0.56f, 0.56f)); },
             .extra = nullptr});
  Hammer(w, {.value = "Mace",
             .component = "SkinHammerMace",
             .handle =
                 [](SkinMeshBuilder& b) {
                   Cylinder(b, WOOD_DARK, Vector3(0, 0, -0.5f), 0.07f, 1, Vector3(90, 0, 0), 8);
                   for (float z : {-0.2f, -0.5f, -0.8f}) {
                     Cylinder(b, IRON, Vector3(0, 0, z), 0.085f, 0.06f, Vector3(90, 0, 0), 8);
                   }
                 },
             .head =
                 [](SkinMeshBuilder& b) {
                   Ball(b, IRON, Vector3(0, 0, 0), 0.3f, 14, 10);
                   const Vector3 spikes[] = {{0, 0, 0},   {180, 0, 0}, {90, 0, 0},
                                             {-90, 0, 0}, {0, 0, 90},  {0, 0, -90}};
                   for (const Vector3& euler : spikes) {
                     // The base point is turned by the same angles as the cone, so the spike
                     // points straight out: for (90, 0, 0) it moves from +y to +z. At 0.26 the
                     // base is sunk into the ball of radius 0.3, and the tip reaches 0.5. The
                     // collider's 0.4 lies between the two.
                     Cone(b, STEEL, engine::Quat::Euler(euler) * Vector3(0, 0.26f, 0), 0.09f, 0.24f,
                          euler, 8);
                   }
                 },
             .headCollider = [](Node& n) { n.Sphere({}, 0.4f); },
             .extra =
                 [](Writer& out, Node& root) {
                   SkinMeshBuilder arm;
                   Ring(arm, GOLD, Vector3(0, 0, 0), 0.14f, 0.04f, Vector3(90, 0, 0));
                   Ball(arm, GOLD, Vector3(0, 0, 0.06f), 0.09f, 10, 6);
                   root.Child(Node("MaceArm").Drawn(out.Mesh("HammerMace_Arm", arm)));
                 }});
  Hammer(w, {.value = "Nordic",
             .component = "SkinHammer",
             .handle =
                 [](SkinMeshBuilder& b) {
                   Cylinder(b, WOOD, Vector3(0, 0, -0.5f), 0.075f, 1, Vector3(90, 0, 0), 8);
                   for (float z : {-0.08f, -0.16f, -0.24f, -0.32f}) {
                     Cylinder(b, LEATHER, Vector3(0, 0, z), 0.085f, 0.05f, Vector3(90, 0, 0), 8);
                   }
                 },
             .head =
                 [](SkinMeshBuilder& b) {
                   Chamfered(b, STONE, Vector3(0, 0, 0), Vector3(1, 0.62f, 0.7f), 0.08f);
                   for (float x : {-0.3f, 0.3f})
                     Cube(b, GOLD, Vector3(x, 0, 0), Vector3(0.08f, 0.64f, 0.72f));
                   Cube(b, GOLD, Vector3(0, 0.31f, 0), Vector3(0.2f, 0.02f, 0.2f),
                        Vector3(0, 45, 0));
                 },
             .headCollider = [](Node& n) { n.Box({}, Vector3(1, 0.62f, 0.7f)); },
             .extra = nullptr});
  Hammer(w, {.value = "Toy",
             .component = "SkinHammer",
             .handle =
                 [](SkinMeshBuilder& b) {
                   Cylinder(b, YELLOW, Vector3(0, 0, -0.5f), 0.08f, 1, Vector3(90, 0, 0), 10);
                   Ball(b, BLUE, Vector3(0, 0, 0), 0.12f, 10, 6);
                 },
             .head =
                 [](SkinMeshBuilder& b) {
                   // Laid along x, the barrel reaches 0.4 to each side. The yellow caps fill 0.4
                   // to 0.5, which completes the head's unit length.
                   Cylinder(b, RED, Vector3(0, 0, 0), 0.3f, 0.8f, Vector3(0, 0, 90), 14);
                   for (float x : {-0.45f, 0.45f}) {
                     Cylinder(b, YELLOW, Vector3(x, 0, 0), 0.33f, 0.1f, Vector3(0, 0, 90), 14);
                   }
                   Cylinder(b, BLUE, Vector3(0, 0, 0), 0.31f, 0.12f, Vector3(0, 0, 90), 14);
                 },
             .headCollider = [](Node& n) { n.Capsule({}, 0.33f, 1, 0); },
             .extra = nullptr});
}

// --- Propeller: the hub a unit piece on its centre, a blade one unit along +z ------------------

struct PropellerLook {
  std::string value;
  std::string component = "SkinPropeller";
  std::function<void(SkinMeshBuilder&)> hub;
  std::function<void(SkinMeshBuilder&)> blade;
  // Size only; Propeller() sets the centre at z = 0.5, so a depth of 1 runs from the axis to the
  // tip.
  Vector3 bladeBox;
};

void Propeller(Writer& w, const PropellerLook& look) {
  const std::string name = "Propeller" + look.value;
  SkinMeshBuilder hub;
  look.hub(hub);
  SkinMeshBuilder blade;
  look.blade(blade);
  Node root(name);
  // The blades are a list even though just one is built here. Json::array keeps it a list with a
  // single entry.
  root.Component(
      {{"type", look.component}, {"blades", Json::array({Ref("Blade")})}, {"hub", Ref("Hub")}});
  // Hub meshes are modelled on their centre, so lifting the node by 0.5 puts the underside of a
  // hub one unit high on the pivot. The blade is raised by the same amount to stay level with the
  // hub's middle.
  root.Child(Node("Hub")
                 .Position(Vector3(0, 0.5f, 0))
                 .Drawn(w.Mesh(name + "_Hub", hub))
                 .Capsule({}, 0.5f, 1, 1));
  root.Child(Node("Blade")
                 .Position(Vector3(0, 0.5f, 0))
                 .Drawn(w.Mesh(name + "_Blade", blade))
                 .Box(Vector3(0, 0, 0.5f), look.bladeBox));
  w.Template(name, root.json);
}

void Propellers(Writer& w) {
  Propeller(w, {.value = "PlaceHolder",
                .hub =
                    [](SkinMeshBuilder& b) {
                      Cylinder(b, NEUTRAL_DARK, Vector3(0, 0, 0), 0.5f, 1, Vector3(0, 0, 0), 14);
                    },
                .blade =
                    [](SkinMeshBuilder& b) {
                      Chamfered(b, NEUTRAL, Vector3(0, 0, 0.5f), Vector3(0.3f, 0.5f, 1), 0.04f);
                    },
                .bladeBox = Vector3(0.3f, 0.5f, 1)});
  Propeller(w, {.value = "Sweeper",
                .hub =
                    [](SkinMeshBuilder& b) {
                      Cylinder(b, RED, Vector3(0, -0.05f, 0), 0.5f, 0.9f, Vector3(0, 0, 0), 16);
                      Cylinder(b, WHITE, Vector3(0, 0.45f, 0), 0.4f, 0.1f, Vector3(0, 0, 0), 16);
                    },
                .blade =
                    [](SkinMeshBuilder& b) {
                      for (int i = 0; i < 5; ++i) {
                        // Five segments of 0.16 have their centres at 0.08, 0.24 and so on to
                        // 0.72, and end at 0.8. The yellow tip covers the rest up to 1.0.
                        const float z = 0.08f + 0.16f * static_cast<float>(i);
                        Cube(b, i % 2 == 0 ? RED : WHITE, Vector3(0, 0, z),
                             Vector3(0.24f, 0.3f, 0.16f));
                      }
                      Chamfered(b, YELLOW, Vector3(0, 0, 0.9f), Vector3(0.4f, 0.62f, 0.2f), 0.05f);
                    },
                .bladeBox = Vector3(0.4f, 0.62f, 1)});
  Propeller(w, {.value = "Sausage",
                .hub =
                    [](SkinMeshBuilder& b) {
                      Cylinder(b, BUN, Vector3(0, -0.1f, 0), 0.5f, 0.8f, Vector3(0, 0, 0), 16);
                      Ball(b, BUN, Vector3(0, 0.25f, 0), 0.42f, 14, 8);
                      Cylinder(b, Color(0.98f, 0.86f, 0.3f, 1), Vector3(0, 0.05f, 0), 0.52f, 0.06f,
                               Vector3(0, 0, 0), 16);
                    },
                .blade =
                    [](SkinMeshBuilder& b) {
                      b.Solid(engine::ProceduralMeshes::Capsule(0.24f, 1, 12, 4), SAUSAGE,
                              At(Vector3(0, 0, 0.5f), Vector3(90, 0, 0)));
                      for (float z : {0.3f, 0.5f, 0.7f}) {
                        Cube(b, Color(0.48f, 0.2f, 0.16f, 1), Vector3(0, 0.235f, z),
                             Vector3(0.3f, 0.02f, 0.05f), Vector3(0, 30, 0));
                      }
                    },
                .bladeBox = Vector3(0.48f, 0.48f, 1)});
  Propeller(w, {.value = "TreeLog",
                .component = "SkinPropellerTreeLog",
                .hub =
                    [](SkinMeshBuilder& b) {
                      Cylinder(b, BARK, Vector3(0, 0, 0), 0.5f, 1, Vector3(0, 0, 0), 12);
                      // Each disc's top lies 0.01 above the one before, at 0.5, 0.505 and 0.515 in
                      // order of bark, wood and dark core. Well, small as the steps are, they keep
                      // the end faces out of one plane.
                      Cylinder(b, WOOD, Vector3(0, 0.49f, 0), 0.42f, 0.03f, Vector3(0, 0, 0), 12);
                      Cylinder(b, WOOD_DARK, Vector3(0, 0.5f, 0), 0.2f, 0.03f, Vector3(0, 0, 0),
                               12);
                    },
                .blade =
                    [](SkinMeshBuilder& b) {
                      Cylinder(b, BARK, Vector3(0, 0, 0.5f), 0.22f, 1, Vector3(90, 0, 0), 9);
                      Cylinder(b, WOOD, Vector3(0, 0, 1), 0.19f, 0.02f, Vector3(90, 0, 0), 9);
                      Cylinder(b, BARK, Vector3(0.16f, 0.08f, 0.55f), 0.05f, 0.22f,
                               Vector3(0, 0, -60), 6);
                      Ball(b, GREEN, Vector3(0.26f, 0.16f, 0.55f), 0.08f, 8, 5);
                    },
                .bladeBox = Vector3(0.44f, 0.44f, 1)});
}

// --- Barrier: the body reaches one unit along +z -----------------------------------------------

void Barriers(Writer& w) {
  {
    SkinMeshBuilder b;
    for (int i = 0; i < 4; ++i) {
      // Centres at 0.125, 0.375, 0.625 and 0.875 let four pieces of 0.25 fill z from 0 to 1
      // without gaps.
      const float z = 0.125f + 0.25f * static_cast<float>(i);
      Cube(b, i % 2 == 0 ? RED : WHITE, Vector3(0, 0, z), Vector3(0.4f, 0.4f, 0.25f));
    }
    Cube(b, NEUTRAL_DARK, Vector3(0, 0, 0.99f), Vector3(0.44f, 0.44f, 0.02f));
    Node root("BarrierPlaceHolder");
    root.Component({{"type", "SkinBarrier"}, {"barrier", Ref("Body")}});
    root.Child(Node("Body")
                   .Drawn(w.Mesh("BarrierPlaceHolder_Body", b))
                   .Box(Vector3(0, 0, 0.5f), Vector3(0.44f, 0.44f, 1)));
    w.Template("BarrierPlaceHolder", root.json);
  }
  {
    // Knob at the pivot, the grip, then the barrel out to the end.
    SkinMeshBuilder b;
    const Color ash(0.93f, 0.80f, 0.58f, 1);
    Cylinder(b, ash, Vector3(0, 0, 0.02f), 0.13f, 0.04f, Vector3(90, 0, 0), 12);
    Cylinder(b, RUBBER, Vector3(0, 0, 0.17f), 0.07f, 0.26f, Vector3(90, 0, 0), 10);
    const float radii[] = {0.075f, 0.09f, 0.11f, 0.135f, 0.16f, 0.17f, 0.17f, 0.165f};
    for (int i = 0; i < 8; ++i) {
      // The grip ends at z = 0.3, where the first slice starts; its centre is 0.34. Slices are
      // 0.08 apart but 0.085 long, so neighbours overlap a little and no gap shows between the
      // radii. The last step ends at 0.94, where the rounded end is set.
      const float z = 0.3f + 0.08f * static_cast<float>(i) + 0.04f;
      Cylinder(b, ash, Vector3(0, 0, z), radii[i], 0.085f, Vector3(90, 0, 0), 12);
    }
    // Flattened to 0.4 along z, the sphere adds 0.165 * 0.4 = 0.066 beyond 0.94 and so closes the
    // bat at about one unit.
    b.Solid(engine::ProceduralMeshes::Sphere(0.165f, 12, 6), ash,
            At(Vector3(0, 0, 0.94f), Vector3(0, 0, 0), Vector3(1, 1, 0.4f)));
    Cylinder(b, RED, Vector3(0, 0, 0.55f), 0.112f, 0.03f, Vector3(90, 0, 0), 12);
    Node root("BarrierBaseballBat");
    root.Component({{"type", "SkinBarrier"}, {"barrier", Ref("Body")}});
    root.Child(Node("Body")
                   .Drawn(w.Mesh("BarrierBaseballBat_Body", b))
                   .Capsule(Vector3(0, 0, 0.5f), 0.17f, 1, 2));
    w.Template("BarrierBaseballBat", root.json);
  }
  {
    // The first spike is the template of the row: a red core on the row's axis (its own x) with
    // a pair of steel spikes; neighbours stand a quarter turn apart.
    SkinMeshBuilder spike;
    Cylinder(spike, RED, Vector3(0, 0, 0), 0.11f, 0.22f, Vector3(0, 0, 90), 10);
    // The cones start 0.08 from the axis, inside the core of radius 0.11, and their tips reach
    // 0.38 on either side.
    Cone(spike, STEEL, Vector3(0, 0.08f, 0), 0.08f, 0.3f, Vector3(0, 0, 0), 8);
    Cone(spike, STEEL, Vector3(0, -0.08f, 0), 0.08f, 0.3f, Vector3(180, 0, 0), 8);
    SkinMeshBuilder hub;
    Ball(hub, IRON, Vector3(0, 0, 0), 0.25f, 14, 8);
    Ring(hub, GOLD, Vector3(0, 0, 0), 0.24f, 0.03f, Vector3(90, 0, 0));
    Node root("BarrierSpike");
    // The number in "spike0Pos" repeats the z position of the spike0 node below; change both
    // together.
    root.Component({{"type", "SkinBarrierSpike"},
                    {"barrier", Ref("Body")},
                    {"theCollider", Ref("Collider")},
                    {"hub", Ref("Hub")},
                    {"spike0", Ref("Body/spike0")},
                    {"spike0Pos", 0.75f},
                    {"spikeLength", 0.5f}});
    // The quarter turn about y brings the spike's own x axis onto z, the direction in which the
    // barrier extends.
    root.Child(Node("Body").Child(Node("spike0")
                                      .Position(Vector3(0, 0, 0.75f))
                                      .Rotation(Vector3(0, 90, 0))
                                      .Drawn(w.Mesh("BarrierSpike_Spike", spike))));
    root.Child(Node("Hub").Drawn(w.Mesh("BarrierSpike_Hub", hub)));
    // As sized for scale 1 and no extra spikes.
    root.Child(Node("Collider").Position(Vector3(0, 0, 0.5f)).Capsule({}, 0.5f, 2, 2));
    w.Template("BarrierSpike", root.json);
  }
}

// --- Slider: a disc on its centre, standing across x -------------------------------------------

void Slider(Writer& w, const std::string& value, const SkinMeshBuilder& blade, float speed) {
  const std::string name = "Slider" + value;
  Node root(name);
  // The speed also chooses the component. With zero the piece gets the plain slider, which is
  // given neither a blade reference nor a speed, though its child is still called "Blade".
  if (speed > 0) {
    root.Component({{"type", "SkinSliderSawblade"}, {"blade", Ref("Blade")}, {"speed", speed}});
  } else {
    root.Component({{"type", "SkinSlider"}});
  }
  // One box for all the discs, reaching 0.43 from the centre in y and z, while the blades reach
  // about 0.5.
  root.Box({}, Vector3(0.2f, 0.86f, 0.86f));
  root.Child(Node("Blade").Drawn(w.Mesh(name + "_Blade", blade)));
  w.Template(name, root.json);
}

void Sliders(Writer& w) {
  const Vector3 across(0, 0, 90);
  {
    SkinMeshBuilder b;
    Cylinder(b, NEUTRAL, Vector3(0, 0, 0), 0.5f, 0.16f, across, 20);
    Cylinder(b, NEUTRAL_DARK, Vector3(0, 0, 0), 0.16f, 0.2f, across, 12);
    Slider(w, "PlaceHolder", b, 0);
  }
  {
    SkinMeshBuilder b;
    Cylinder(b, STEEL, Vector3(0, 0, 0), 0.42f, 0.06f, across, 24);
    for (int i = 0; i < 18; ++i) {
      // Eighteen teeth at 20 degrees close the circle. A tooth's base at 0.4 is hidden in the disc
      // of radius 0.42 and its tip reaches 0.5. The squash along x leaves it 0.07 * 0.4 = 0.028 to
      // each side, within the disc's half thickness of 0.03.
      const float a = 20.0f * static_cast<float>(i);
      const Vector3 euler(a, 0, 0);
      Cone(b, STEEL, engine::Quat::Euler(euler) * Vector3(0, 0.4f, 0), 0.07f, 0.1f, euler, 4,
           Vector3(0.4f, 1, 1));
    }
    // The red hub is longer than the disc is thick, and the iron axle longer again, so each shows
    // on both faces.
    Cylinder(b, RED, Vector3(0, 0, 0), 0.13f, 0.1f, across, 12);
    Cylinder(b, IRON, Vector3(0, 0, 0), 0.05f, 0.12f, across, 8);
    Slider(w, "Sawblade", b, 360);
  }
  {
    SkinMeshBuilder b;
    Cylinder(b, YELLOW, Vector3(0, 0, 0), 0.32f, 0.16f, across, 20);
    for (int i = 0; i < 12; ++i) {
      // Twelve rays at 30 degrees, with the ring turned by half a step: the first stands at 15
      // degrees, so none points straight up.
      const Vector3 euler(30.0f * static_cast<float>(i) + 15, 0, 0);
      Cone(b, ORANGE, engine::Quat::Euler(euler) * Vector3(0, 0.3f, 0), 0.08f, 0.2f, euler, 4,
           Vector3(0.5f, 1, 1));
    }
    // The disc's face lies at x = -0.08, so eyes at -0.09 stand out of it. They and the mouth are
    // on the -x side only.
    for (float z : {-0.1f, 0.1f}) Ball(b, RUBBER, Vector3(-0.09f, 0.06f, z), 0.035f, 8, 5);
    Cube(b, RED, Vector3(-0.09f, -0.08f, 0), Vector3(0.02f, 0.03f, 0.14f));
    Slider(w, "SunDisk", b, 90);
  }
  {
    SkinMeshBuilder b;
    for (int i = 0; i < 4; ++i) {
      const Vector3 euler(90.0f * static_cast<float>(i), 0, 0);
      // The points start at 0.08, inside the hub, and reach 0.5. Squashed to a quarter they are
      // 0.16 * 0.25 = 0.04 thick to each side, the same as the hub.
      Cone(b, STEEL, engine::Quat::Euler(euler) * Vector3(0, 0.08f, 0), 0.16f, 0.42f, euler, 4,
           Vector3(0.25f, 1, 1));
    }
    Cylinder(b, IRON, Vector3(0, 0, 0), 0.14f, 0.08f, across, 12);
    Cylinder(b, RED, Vector3(0, 0, 0), 0.05f, 0.1f, across, 8);
    Slider(w, "NinjaStar", b, 540);
  }
}

// --- Spike: standing on the pivot, one unit tall, drawn by one renderer the clip plane cuts -----

void Spike(Writer& w, const std::string& value, const SkinMeshBuilder& model) {
  const std::string name = "Spike" + value;
  Node root(name);
  root.Component({{"type", "SkinSpike"}, {"clippingRenderer", Ref("Model")}});
  // The collider sits on the root, apart from the drawn model, and gets the same size whatever the
  // spike looks like.
  root.Capsule(Vector3(0, 0.5f, 0), 0.3f, 1, 1);
  // Passes CLIP in place of Drawn()'s default material. The model has to be one mesh, since the
  // component refers to a single renderer.
  root.Child(Node("Model").Drawn(w.Mesh(name + "_Model", model), CLIP));
  w.Template(name, root.json);
}

void Spikes(Writer& w) {
  {
    SkinMeshBuilder b;
    // The base fills y from 0 to 0.1 and the cone adds 0.9, for one unit in total. The other
    // spikes divide up the same height; change one piece and the rest must make up for it.
    Cylinder(b, NEUTRAL_DARK, Vector3(0, 0.05f, 0), 0.36f, 0.1f, Vector3(0, 0, 0), 14);
    Cone(b, NEUTRAL, Vector3(0, 0.1f, 0), 0.3f, 0.9f, Vector3(0, 0, 0), 14);
    Spike(w, "PlaceHolder", b);
  }
  {
    SkinMeshBuilder b;
    Chamfered(b, STONE, Vector3(0, 0.06f, 0), Vector3(0.62f, 0.12f, 0.62f), 0.03f);
    // The shaft runs from 0.12, the top of the plinth, to 0.82, where the upper slab starts. The
    // gold pyramid then closes the last 0.08 to y = 1.
    Cylinder(b, Color(0.86f, 0.84f, 0.78f, 1), Vector3(0, 0.47f, 0), 0.22f, 0.7f, Vector3(0, 0, 0),
             10);
    Chamfered(b, STONE, Vector3(0, 0.87f, 0), Vector3(0.56f, 0.1f, 0.56f), 0.03f);
    Cone(b, GOLD, Vector3(0, 0.92f, 0), 0.2f, 0.08f, Vector3(0, 45, 0), 4);
    Spike(w, "Pillar", b);
  }
  {
    SkinMeshBuilder b;
    Chamfered(b, RUBBER, Vector3(0, 0.03f, 0), Vector3(0.7f, 0.06f, 0.7f), 0.04f);
    Cone(b, ORANGE, Vector3(0, 0.06f, 0), 0.3f, 0.94f, Vector3(0, 0, 0), 16);
    // White bands where the cone is that wide.
    for (float y : {0.38f, 0.62f}) {
      // The cone narrows evenly from 0.3 at y = 0.06 to nothing at y = 1. At 0.38 its radius is
      // 0.3 * (1 - 0.32 / 0.94) = 0.198, and the extra 0.008 lifts the band just clear of it at
      // that height.
      const float r = 0.3f * (1 - (y - 0.06f) / 0.94f) + 0.008f;
      Cylinder(b, WHITE, Vector3(0, y, 0), r, 0.09f, Vector3(0, 0, 0), 16);
    }
    Spike(w, "Roadcone", b);
  }
}

}  // namespace

// Each call starts with a fresh Writer, so nothing carries over from an earlier one. The files are
// linked by path strings alone, so the order of the calls below does not affect the links.
SkinableArt::Files SkinableArt::Generate() {
  Writer w;
  // These two names must match the ends of TOY and CLIP, which the drawn nodes refer to.
  w.Material("Skinable");
  w.Material("SkinableSpike");
  w.RepeatingPicture("Bricks", 128, 64, BrickPixel);
  w.RepeatingPicture("Pickets", 126, 64, PicketPixel);
  w.RepeatingPicture("WireMesh", 128, 64, WirePixel);
  // The bands repeat every 32 pixels of x + y, and both sides are multiples of 32, so they meet at
  // the edges. The pixel at (10, 10) gives 20 / 16 = 1 and is white.
  w.RepeatingPicture("Stripes", 128, 32, StripePixel);
  // A material and its picture can share a name, as their suffixes differ. The first name is the
  // one the wall nodes refer to, the second the picture stored above.
  w.Material("Bricks", "Bricks");
  w.Material("Pickets", "Pickets");
  w.Material("WireMesh", "WireMesh");
  w.Material("Stripes", "Stripes");
  Boxes(w);
  Crates(w);
  Walls(w);
  Hammers(w);
  Propellers(w);
  Barriers(w);
  Sliders(w);
  Spikes(w);
  return w.files;
}

}  // namespace vantu
