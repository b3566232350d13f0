/*
 * Joins authored segments into one list of nodes and reads poses back from it. Adding or removing
 * a segment changes only the segment list; RefreshPath resamples the whole chain and has to run
 * before the queries show the edit. The point queries blend neighbouring nodes in the path's own
 * space, and WorldPath carries each node into the world through the level object.
 */
#include "src/authoring/items/BackbonePath.h"

#include <cmath>

#include "engine/math/Quat.h"

namespace game {

// The reference points into the vector, so a later append or removal can invalidate it: shape the
// segment before adding another.
Backbone& BackbonePath::AddPathSegment() {
  if (!backbones) backbones.emplace();
  return backbones->emplace_back();
}

bool BackbonePath::RemovePathSegment(int index, std::string_view logHead,
                                     const std::string& itemName) {
  const int count = backbones ? static_cast<int>(backbones->size()) : 0;
  if (index < 0 || index >= count) {
    engine::Log::Warning(std::string(logHead) + "no path segment " + std::to_string(index) +
                         " in '" + itemName + "' (it has " + std::to_string(count) + ")");
    return false;
  }
  if (count == 1) {
    engine::Log::Warning(std::string(logHead) + "'" + itemName +
                         "' keeps its last path segment: a path needs one");
    return false;
  }
  // allNodes and editorNodesBackbones still describe the old chain until the next RefreshPath.
  backbones->erase(backbones->begin() + index);
  return true;
}

bool BackbonePath::RefreshPath(float nodeRezolution, std::string_view logHead,
                               const std::string& itemName, engine::LogLevel invalidLevel) {
  if (!HasSegments()) {
    engine::Log::Error(std::string(logHead) + "'" + itemName +
                       "' has no path segments: its object stays where it was");
    return false;
  }
  std::vector<Backbone>& segments = *backbones;
  // Every segment is checked before anything is cleared, so a bad one leaves the previous nodes
  // whole.
  for (size_t k = 0; k < segments.size(); ++k) {
    if (!segments[k].IsValid()) {
      editorWarningInvalidBackbone = true;
      engine::Log::Write(invalidLevel, std::string(logHead) + "Backbone not valid for '" +
                                           itemName + "' and path " + std::to_string(k + 1));
      return false;
    }
  }
  editorWarningInvalidBackbone = false;
  allNodes.clear();
  editorNodesBackbones.clear();
  // Each segment continues from the pose where the one before it ends.
  OrientedPoint frame = OrientedPoint::zero();
  for (size_t k = 0; k < segments.size(); ++k) {
    std::vector<BackboneNode> nodes = segments[k].GetNodes(nodeRezolution, -1, -1);
    const bool last = k + 1 == segments.size();
    for (size_t i = 0; i < nodes.size(); ++i) {
      BackboneNode& node = nodes[i];
      // Once both are in path space, nodes.back() is the segment's end pose and serves as the next
      // frame directly.
      node.position = frame.TransformPoint(node.position);
      node.rotation = frame.rotation * node.rotation;
      // The next segment's first node stands where this one's last does.
      if (!last && i + 1 == nodes.size()) continue;
      // Two segments of 5 nodes give 4 + 5 = 9 entries, and the node at the joint is credited to
      // the later segment.
      allNodes.push_back(node);
      editorNodesBackbones.push_back(static_cast<int32_t>(k));
    }
    if (!nodes.empty()) frame = OrientedPoint(nodes.back().position, nodes.back().rotation);
  }
  return true;
}

BackboneNode BackbonePath::GetBackboneNodeOnPath(float t) const {
  if (!HasNodes()) return BackboneNode();
  const size_t n = allNodes.size();
  if (t >= 1.0f || n == 1) return t >= 1.0f ? allNodes.back() : allNodes.front();
  // Below 0 (or not a number) is the start: never an index before the list.
  if (!(t > 0.0f)) return allNodes.front();
  // t is spread over node indices, not distance: with 5 nodes, t = 0.6 gives s = 2.4, nodes 2 and
  // 3 blended at 0.4.
  const float s = static_cast<float>(n - 1) * t;
  const size_t i = static_cast<size_t>(std::floor(s));
  // Rounding can lift s to n - 1 for a t just below 1, where i + 1 would be past the end.
  if (i + 1 >= n) return allNodes.back();
  return BackboneNode::Lerp(allNodes[i], allNodes[i + 1], s - static_cast<float>(i));
}

OrientedPoint BackbonePath::GetPointOnPath(float t) const {
  const BackboneNode node = GetBackboneNodeOnPath(t);
  return OrientedPoint(node.position, node.rotation);
}

std::vector<OrientedPoint> BackbonePath::WorldPath(const engine::Transform& levelObject,
                                                   const engine::Quaternion& startRotation,
                                                   bool followPathRotation) const {
  const engine::Quaternion world = levelObject.GetRotation();
  std::vector<OrientedPoint> path;
  path.reserve(allNodes.size());
  for (const BackboneNode& node : allNodes) {
    const engine::Quaternion local =
        followPathRotation ? node.rotation * startRotation : startRotation;
    path.emplace_back(levelObject.TransformPoint(node.position), world * local);
  }
  return path;
}

}  // namespace game
