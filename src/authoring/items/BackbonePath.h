#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/BackboneNode.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

// The authored path of an item that carries something along it (skinable sliders and spikes,
// moving platforms): a chain of backbone segments, each authored in the frame where the one before
// it ends, sampled into one list of nodes in the level object's space. Items derive from it beside
// LevelItem, so its fields sit among the item's own.
//
// A path needs at least one segment: the last one cannot be removed, and an item that arrives with
// none (or whose nodes were never built) has no nodes to read; every query then answers the
// origin instead of reading past the list.
class BackbonePath {
 public:
  // None until the item's first initialisation gives it one segment.
  std::optional<std::vector<Backbone>> backbones;
  std::vector<BackboneNode> allNodes;
  // For each node, the index of the segment it came from.
  std::vector<int32_t> editorNodesBackbones;
  bool editorWarningInvalidBackbone = false;

  bool HasSegments() const { return backbones && !backbones->empty(); }
  // Nodes left over from segments that are gone describe no path.
  bool HasNodes() const { return HasSegments() && !allNodes.empty(); }

  // Appends a default segment (a straight 4 m run) and returns it for the caller to shape.
  Backbone& AddPathSegment();
  // Refused (logged under `logHead`, false) for an index outside the list and for the last
  // segment: a path with no segment has nothing to carry its object along.
  bool RemovePathSegment(int index, std::string_view logHead, const std::string& itemName);

  // Resamples the chain at most `nodeRezolution` apart. An invalid segment (counted from 1) stops
  // it with "<logHead>Backbone not valid for '<item>' and path <k>" at `invalidLevel`, keeping the
  // previous nodes; a path with no segment is an error and keeps them too. True when rebuilt.
  bool RefreshPath(float nodeRezolution, std::string_view logHead, const std::string& itemName,
                   engine::LogLevel invalidLevel);

  // The node at t of the whole path (t >= 1: the last node), lerped between its neighbours; the
  // origin node when the path has no nodes (HasNodes).
  BackboneNode GetBackboneNodeOnPath(float t) const;
  OrientedPoint GetPointOnPath(float t) const;

  // One world pose per node for the runtime part: positions through the level object's whole
  // transform (scale included), rotations its world rotation times the node's rotation times
  // `startRotation` (only `startRotation` when the object does not follow the path's turns).
  std::vector<OrientedPoint> WorldPath(const engine::Transform& levelObject,
                                       const engine::Quaternion& startRotation,
                                       bool followPathRotation) const;

  static constexpr auto PathFields() {
    using P = BackbonePath;
    return std::make_tuple(
        engine::Field("backbones", &P::backbones), engine::Field("allNodes", &P::allNodes),
        engine::Field("editorNodesBackbones", &P::editorNodesBackbones),
        engine::Field("editorWarningInvalidBackbone", &P::editorWarningInvalidBackbone));
  }
};

}  // namespace game
