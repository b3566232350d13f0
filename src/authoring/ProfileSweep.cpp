/*
 * Places each profile edge at every frame and joins the placed copies into mesh strips. Extrude
 * drives the work: for each frame GenerateStrip narrows a copy of the edge with ApplyFade and
 * places it with GenerateEdge3D, then the whole strip gets its uvs and goes into the mesh. Nothing
 * is kept between calls. Settings must carry a placePoint function, which is called for each point
 * without a null check.
 */
#include "src/authoring/ProfileSweep.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Vec3.h"
#include "src/authoring/GeneratorCommon.h"
#include "src/authoring/LevelEditorConfig.h"

namespace game {
namespace {

constexpr const char* TOP_TAG = "top";
constexpr const char* MARGIN_LEFT_TAG = "margin left";
constexpr const char* MARGIN_RIGHT_TAG = "margin right";

// Not std::clamp: a negative width gives an inverted range, which is accepted.
void ClampOffsetX(Edge2D& edge, int index, float low, float high) {
  if (index >= edge.GetPointsCount()) return;
  float& x = edge.GetPoint(index).offsetPosition.x;
  // With a width of -2 the range is low 1, high -1: an x of 0 becomes 1 and an x of 5 becomes -1.
  if (x < low) {
    x = low;
  } else if (x > high) {
    x = high;
  }
}

void ScaleOffsetX(Edge2D& edge, int index, float factor) {
  if (index >= edge.GetPointsCount()) return;
  edge.GetPoint(index).offsetPosition.x *= factor;
}

// The inner line of a margin: top point 0 and margin-left point 1 on the left, top point 2 and
// margin-right point 0 on the right.
void ScaleLeftMargin(Edge2D& edge, const std::string& tag, float factor) {
  // The inner line belongs to two edges, so both take the same factor; scaling one alone would
  // part the top from its margin.
  if (tag == TOP_TAG) ScaleOffsetX(edge, 0, factor);
  if (tag == MARGIN_LEFT_TAG) ScaleOffsetX(edge, 1, factor);
}

void ScaleRightMargin(Edge2D& edge, const std::string& tag, float factor) {
  if (tag == TOP_TAG) ScaleOffsetX(edge, 2, factor);
  if (tag == MARGIN_RIGHT_TAG) ScaleOffsetX(edge, 0, factor);
}

}  // namespace

void ProfileSweep::Extrude(const Slice2D& shape, std::span<const BackboneNode> frames,
                           const Settings& settings, EditableMesh& editMesh, Slice3D& slice0,
                           Slice3D& slice1) {
  // Cleared before the early return, so no edges of an earlier run remain. For the same reason
  // connectSlice must not point at either slice: it would be emptied before it is read.
  slice0 = Slice3D();
  slice1 = Slice3D();
  if (frames.empty()) return;
  for (size_t i = 0; i < shape.edges.size(); ++i) {
    const Edge2D& edge = shape.edges[i];
    std::vector<Edge3D> strip = GenerateStrip(edge, frames, settings);
    const Slice3D* connect = settings.connectSlice;
    // A neighbour with fewer edges than this profile leaves the extra strips without an edge to
    // continue from.
    const Edge3D* connectEdge = connect && i < connect->edges.size() ? &connect->edges[i] : nullptr;
    GeneratorCommon::CalculateStripUVs(strip, edge, connectEdge, settings.stripAdvanceForward,
                                       settings.inverseConnect, settings.connectDisplacement);
    // AddEdge stores a copy, so this has to follow the uv pass for the slices to hold its results.
    // The strip has one edge per frame and so is not empty here.
    slice0.AddEdge(strip.front());
    slice1.AddEdge(strip[frames.size() - 1]);
    GeneratorCommon::AddStripToMesh(editMesh, strip, settings.triangulation,
                                    settings.widthRezolution);
  }
}

std::vector<Edge3D> ProfileSweep::GenerateStrip(const Edge2D& edge2D,
                                                std::span<const BackboneNode> frames,
                                                const Settings& settings) {
  std::vector<Edge3D> strip;
  strip.reserve(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    Edge3D edge = GenerateEdge3D(ApplyFade(edge2D, frames[i], settings), frames[i], settings);
    // Forward is the gap to the previous frame, backwards the gap to the next, and the outer ends
    // get 0. Frames at distanceTo0 0, 2, 5 and distanceTo1 5, 3, 0 give forward 0, 2, 3 and
    // backwards 2, 3, 0.
    edge.advancementForward = i == 0 ? 0.0f : frames[i].distanceTo0 - frames[i - 1].distanceTo0;
    edge.advancementBackwards =
        i + 1 == frames.size() ? 0.0f : frames[i].distanceTo1 - frames[i + 1].distanceTo1;
    strip.push_back(std::move(edge));
  }
  return strip;
}

Edge2D ProfileSweep::ApplyFade(const Edge2D& edge2D, const BackboneNode& frame,
                               const Settings& settings) {
  // Each frame starts from the unchanged profile; working on the shared edge would pile up the
  // scaling from frame to frame.
  Edge2D edge = edge2D.Copy();
  const std::string& tag = edge2D.tag;
  const float w = frame.width;
  // Narrower than both margins: they meet at the centre line instead of crossing over.
  if (w < 2.0f * LevelEditorConfig::terrainMargin) {
    const float half = w / 2.0f;
    if (tag == TOP_TAG) {
      ClampOffsetX(edge, 0, -half, half);
      ClampOffsetX(edge, 2, -half, half);
    }
    if (tag == MARGIN_RIGHT_TAG) ClampOffsetX(edge, 0, -half, half);
    if (tag == MARGIN_LEFT_TAG) ClampOffsetX(edge, 1, -half, half);
  }
  const float fadeLength = LevelEditorConfig::terrainFadeLength;
  const float fullLength = frame.distanceTo0 + frame.distanceTo1;
  // Shorter than two fades, the length is shared between them.
  const float L = fullLength < 2.0f * fadeLength ? fullLength * 0.5f : fadeLength;
  // The factor grows from 0 at the end to 1 at distance L. With a fade length of 3 and a full
  // length of 4, L is 2, so a frame at distance 1 halves the offset. The strict comparison also
  // keeps a zero L out of the division when both distances are 0.
  if (settings.fadeRearMarginLeft && frame.distanceTo0 < L) {
    ScaleLeftMargin(edge, tag, frame.distanceTo0 / L);
  }
  // L is at most half the full length, so a frame cannot lie in the rear and the front fade at
  // once, and the two factors do not multiply.
  if (settings.fadeFrontMarginLeft && frame.distanceTo1 < L) {
    ScaleLeftMargin(edge, tag, frame.distanceTo1 / L);
  }
  if (settings.fadeRearMarginRight && frame.distanceTo0 < L) {
    ScaleRightMargin(edge, tag, frame.distanceTo0 / L);
  }
  if (settings.fadeFrontMarginRight && frame.distanceTo1 < L) {
    ScaleRightMargin(edge, tag, frame.distanceTo1 / L);
  }
  return edge;
}

Edge3D ProfileSweep::GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& frame,
                                    const Settings& settings) {
  Edge3D edge(edge2D);
  edge.points.reserve(edge2D.points.size());
  float lengthwise = 0.0f;
  for (const Point2D& point : edge2D.points) {
    Point3D placed;
    placed.position = settings.placePoint(point, frame);
    placed.normal =
        frame.TransformDirection(engine::Vector3(point.normal2D.x, point.normal2D.y, 0.0f));
    placed.fixedUV = point.fixedUV;
    if (!edge.points.empty()) {
      // Straight distance between placed points, so fading and the frame's own width are already
      // included.
      lengthwise += engine::Vec3::Distance(edge.points.back().position, placed.position);
    }
    placed.lengthwisePosition = lengthwise;
    edge.points.push_back(placed);
  }
  edge.length = lengthwise;
  const int center = edge2D.virtualCenterIndex;
  if (center >= 0 && center < edge.GetPointsCount()) {
    // The centre point only supplies the zero. Lengthwise positions 0, 2, 4 with centre 1 become
    // centrewise -2, 0, 2.
    const float centerLengthwise = edge.GetPoint(center).lengthwisePosition;
    for (Point3D& point : edge.points) {
      point.centerwisePosition = point.lengthwisePosition - centerLengthwise;
    }
    // Removed last, since its position is needed above. The lengths still run through it, even
    // though the edge now goes straight from one neighbour to the other.
    edge.RemovePoint(center);
  }
  return edge;
}

bool ProfileSweep::CheckSettings(const Settings& settings, std::string_view generator) {
  const bool subdivides = settings.triangulation == Triangulation::ZigZag ||
                          settings.triangulation == Triangulation::XCross;
  // Negating the comparison refuses NaN as well, which a plain "<= 0" would let through. Extrude
  // does not call this check, so its callers have to.
  if (subdivides && !(settings.widthRezolution > 0.0f)) {
    engine::Log::Error(std::string(generator) + ": width resolution " +
                       engine::Text::ToString(settings.widthRezolution) +
                       " cannot subdivide strips (it must be above 0); no mesh generated");
    return false;
  }
  return true;
}

}  // namespace game
