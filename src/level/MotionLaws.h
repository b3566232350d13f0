#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "src/foundation/OrientedPoint.h"
#include "src/level/MovingObject.h"

// The motions the moving obstacles share over the MovingObject timing: the swing of the hammers,
// propellers and barriers, and the path of the moving platforms, sliders and spikes.
namespace game::motion {

// The eased progress of a leg in direction d, held at 0 and 1 when the easing overshoots.
float SwingProgress(const MovingObject& timing, float t, int direction);
// The hammer's swing in degrees off the rest rotation: +amplitude to -amplitude over a forward
// leg, back over a backward one.
float SwingAngle(const MovingObject& timing, float amplitude, float t, int direction);

// The pose of a path at eased progress v: consecutive poses blended linearly, the first one held
// below v = 0 and the last one from v = 1 on. A path of one pose stays there; false (nothing to
// place) when empty.
bool PathPose(const std::vector<OrientedPoint>& path, float v, OrientedPoint& out);
// Moves the body to the path's pose for leg progress t in direction d: forward legs run the path
// from its first pose to its last, backward legs back. The path is in level space, placed by
// levelLocation. An empty path moves nothing and is logged once ("[<tag>] <name>: no path"),
// which `emptyPathReported` remembers.
void FollowPath(const MovingObject& timing, std::string_view tag,
                const std::vector<OrientedPoint>& path, const OrientedPoint& levelLocation,
                engine::Rigidbody* body, float t, int direction, bool& emptyPathReported);
// The level's placement: the pose of the obstacle's parent (the level root) relative to its own
// parent.
OrientedPoint LevelLocation(const engine::GameObject& obstacle);

}  // namespace game::motion
