// The obstacle pieces: each lays its own stretch of ground at the course's width and stands its
// obstacles on it, sized and timed by the level's place on the ramp (easy at difficulty 0, hard at
// 1). Static blockers keep a lane down the centre line open, so the course never shuts; what
// crosses that lane moves, and at higher difficulty it leaves less time to pass.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/tools/levelcompose/CourseBuilder.h"
#include "app/tools/levelcompose/CourseSegment.h"
#include "engine/math/Quat.h"

namespace vantu::compose {
namespace {

using Json = nlohmann::ordered_json;
using engine::Quaternion;
using engine::Vector3;

// Half the ball's width and a little: what a lane needs beyond the ball's centre line.
constexpr float BALL_CLEARANCE = 0.6f;
// The open air between two moving platforms that share a gap.
constexpr float PLATFORM_SPACING = 0.3f;

float Ramp(const CourseBuilder& builder, float easy, float hard) {
  return easy + (hard - easy) * builder.Difficulty();
}

int RampCount(const CourseBuilder& builder, float easy, float hard) {
  return std::max(1, static_cast<int>(std::lround(Ramp(builder, easy, hard))));
}

Quaternion TurnY(float degrees) { return engine::Quat::AngleAxis(degrees, Vector3(0, 1, 0)); }
Quaternion TurnX(float degrees) { return engine::Quat::AngleAxis(degrees, Vector3(1, 0, 0)); }
// Items whose pivot surface looks up (the generated boxes, the bump, the pads) stand on the
// ground with this turn of the upright frame.
Quaternion FacingUp() { return TurnX(-90.0f); }
// The skinable propeller's and slider's surfaces look along their up axis.
Quaternion SkinAxisUp() { return Quaternion(0.0f, 0.0f, 0.7071068f, 0.7071068f); }

Json Motion(float duration, float pause, float startT) {
  return Json{{"startT", startT},
              {"forwardDuration", duration},
              {"forwardPause", pause},
              {"backwardsDuration", duration},
              {"backwardsPause", pause}};
}

void Merge(Json& into, const Json& more) {
  for (auto it = more.begin(); it != more.end(); ++it) into[it.key()] = it.value();
}

// A stretch of ground laid for the obstacles on it: no marker stands among them.
struct Stretch {
  int32_t id = 0;
  float length = 0.0f;
  float width = 0.0f;
};

Stretch LayGround(CourseBuilder& builder, const std::string& name, float length,
                  engine::Vector2 gap = {0, 0}) {
  const float width = builder.Width();
  Stretch stretch;
  stretch.id = builder.Chain("LevelTerrain", name, StraightGround(length, width), length, width,
                             GroundUse::Obstacle, gap);
  stretch.length = length;
  stretch.width = width;
  return stretch;
}

// An obstacle at `x` metres right of the centre line and `z` metres along the stretch, lifted
// `y`, turned by `turn` from upright and facing along the course. The anchor's point carries the
// across and along; the rest is an offset in the upright frame the top surface gives.
game::LevelFileItem* Stand(CourseBuilder& builder, const Stretch& on, float x, float z,
                           const std::string& type, const std::string& name, bool templated,
                           Json settings, float y = 0.0f,
                           Quaternion turn = engine::Quat::IDENTITY) {
  const float along = std::clamp(z / on.length, 0.0f, 1.0f);
  const float across = std::clamp(0.5f + x / on.width, 0.0f, 1.0f);
  const std::string templatePath = templated ? AuthoringTemplate(type) : std::string();
  const int32_t id =
      builder.PlaceOnTop(on.id, across, along, type, name, templatePath, std::move(settings));
  game::LevelFileItem* item = builder.Item(id);
  // What the clamps could not carry (a spot past either end or edge) goes into the offset.
  const Vector3 rest(x - (across - 0.5f) * on.width, y, z - along * on.length);
  item->offsetPosition = CourseBuilder::ON_TOP * rest;
  item->offsetRotation = CourseBuilder::ON_TOP * turn;
  builder.CountObstacle();
  return item;
}

// Spots along a stretch for `count` obstacles, evenly spread with a margin at both ends.
float Spot(int index, int count, float length, float margin) {
  if (count <= 1) return length / 2.0f;
  return margin + (length - 2.0f * margin) * static_cast<float>(index) / (count - 1.0f);
}

// The open lane the static blockers leave about the centre line.
float Lane(const CourseBuilder& builder, SegmentParams& params, float width) {
  const float lane = params.Number("lane", Ramp(builder, 4.5f, 2.2f));
  return std::clamp(lane, 2.0f * BALL_CLEARANCE + 0.4f, width);
}

class ObstacleSegment : public CourseSegment {
 public:
  bool IsObstacle() const override { return true; }
};

// Speed bumps across the whole width.
class BumpsSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Bumps", Length(params));
    const int count = params.Int("count", RampCount(builder, 2, 5));
    const float height = params.Number("height", Ramp(builder, 0.25f, 0.45f));
    for (int i = 0; i < count; ++i) {
      Json settings{{"length", on.width - 0.6f}, {"height", height}};
      Stand(builder, on, 0.0f, Spot(i, count, on.length, 3.0f), "LevelSpeedBump", "Speed Bump",
            false, std::move(settings), 0.0f, FacingUp());
    }
  }
};

// Static skinable blockers (boxes or crates) left and right of the open lane.
class BlockersSegment : public ObstacleSegment {
 public:
  explicit BlockersSegment(bool crates) : crates(crates) {}
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, crates ? "Crates" : "Boxes", Length(params));
    const float lane = Lane(builder, params, on.width);
    const int count = params.Int("count", RampCount(builder, 2, 7));
    const float size = params.Number("size", Ramp(builder, 1.0f, 1.5f));
    const float room = (on.width - lane) / 2.0f;
    if (room < 0.5f) {
      builder.Fail(std::string(crates ? "crates" : "boxes") + ": no room beside the lane");
      return;
    }
    for (int i = 0; i < count; ++i) {
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      const float extent = std::min(size, room);
      const float x = side * (lane / 2.0f + extent / 2.0f + builder.Random(0.0f, room - extent));
      const float z = Spot(i, count, on.length, 2.0f);
      if (crates) {
        Json settings{{"size", Json::array({extent, std::min(1.0f, extent)})}};
        Stand(builder, on, x, z, "LevelSkinableCrate", "Crate", true, std::move(settings));
      } else {
        Stand(builder, on, x, z, "LevelSkinableBox", "Box", true, Json{{"size", extent}});
      }
    }
  }

 private:
  bool crates;
};

// Rows of two walls (skinable walls or roadblocks) from the edges, leaving a gate about the
// centre line that drifts a little from row to row.
class GatesSegment : public ObstacleSegment {
 public:
  explicit GatesSegment(bool roadblocks) : roadblocks(roadblocks) {}
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, roadblocks ? "Roadblocks" : "Walls", Length(params));
    const float gate = Lane(builder, params, on.width);
    const int rows = params.Int("rows", RampCount(builder, 1, 4));
    const std::string type = roadblocks ? "LevelRoadblock" : "LevelSkinableWall";
    for (int i = 0; i < rows; ++i) {
      const float drift =
          (i % 2 == 0 ? 1.0f : -1.0f) * (gate / 2.0f - BALL_CLEARANCE) * builder.Random(0.0f, 0.8f);
      const float z = Spot(i, rows, on.length, 3.0f);
      const float left = on.width / 2.0f + drift - gate / 2.0f;
      const float right = on.width / 2.0f - drift - gate / 2.0f;
      for (const auto& [size, x] : {std::pair{left, -on.width / 2.0f + left / 2.0f},
                                    std::pair{right, on.width / 2.0f - right / 2.0f}}) {
        if (size < 0.3f) continue;
        Stand(builder, on, x, z, type, roadblocks ? "Roadblock" : "Wall", true,
              Json{{"size", size}});
      }
    }
  }

 private:
  bool roadblocks;
};

// Skinable spikes rising out of the ground and sinking back: at the sides while the ramp is
// low, across the lane higher up, each row out of step with the next.
class SpikesSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Spikes", Length(params));
    const int rows = params.Int("rows", RampCount(builder, 1, 4));
    const bool acrossLane = params.Bool("acrossLane", builder.Difficulty() >= 0.35f);
    const float up = params.Number("duration", Ramp(builder, 1.2f, 0.6f));
    const float lane = acrossLane ? 0.0f : Lane(builder, params, on.width);
    const float pitch = 1.2f;
    for (int i = 0; i < rows; ++i) {
      const float z = Spot(i, rows, on.length, 3.0f);
      for (float x = -on.width / 2.0f + pitch / 2.0f; x < on.width / 2.0f; x += pitch) {
        if (std::abs(x) < lane / 2.0f + 0.4f) continue;
        Json settings{{"size", 1.0f},
                      {"startRotation", Json::array({0.7071068f, 0, 0, 0.7071068f})}};
        Merge(settings, Motion(up, Ramp(builder, 2.0f, 1.0f), (i % 2) * 0.5f));
        settings["forwardPause"] = Ramp(builder, 1.0f, 0.6f);
        Stand(builder, on, x, z, "LevelSkinableSpike", "Spike", true, std::move(settings), 0.0f,
              FacingUp());
      }
    }
  }
};

// Skinable sliders: blades running across the course and back.
class SlidersSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Sliders", Length(params));
    const int count = params.Int("count", RampCount(builder, 1, 4));
    const float duration = params.Number("duration", Ramp(builder, 3.0f, 1.2f));
    const float size = params.Number("size", Ramp(builder, 0.9f, 1.3f));
    for (int i = 0; i < count; ++i) {
      Json settings{{"size", size},
                    {"backbones", Json::array({Json{{"zScale", on.width - size}}})}};
      Merge(settings, Motion(duration, 0.3f, builder.Random()));
      Stand(builder, on, 0.0f, Spot(i, count, on.length, 3.0f), "LevelSkinableSlider", "Slider",
            true, std::move(settings), 0.5f, SkinAxisUp());
    }
  }
};

// Skinable propellers turning without pause, their hubs off the centre line and their blades
// sweeping across it.
class PropellerSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Propeller", Length(params));
    const int count = params.Int("count", RampCount(builder, 1, 2));
    const float hub = on.width / 4.0f;
    const float length =
        std::clamp(Ramp(builder, hub + 0.8f, hub + 2.0f), 1.0f, on.width / 2.0f + hub - 0.3f);
    const float turn = params.Number("duration", Ramp(builder, 3.0f, 1.2f));
    for (int i = 0; i < count; ++i) {
      Json settings{{"length", length},
                    {"hubSize", 0.8f},
                    {"bladesCount", params.Int("blades", RampCount(builder, 1, 3))},
                    {"rotationAngle", 180.0f},
                    {"startT", builder.Random()},
                    {"loopType", "rewind"},
                    {"forwardDuration", turn},
                    {"backwardsDuration", turn}};
      if (i % 2 == 1) settings["startBackwards"] = true;
      Stand(builder, on, i % 2 == 0 ? -hub : hub, Spot(i, count, on.length, on.length / 3.0f),
            "LevelSkinablePropeller", "Propeller", true, std::move(settings), 0.0f, SkinAxisUp());
    }
  }
};

// Skinable barriers: arms that swing from the edge across the course and back, from both sides.
class BarriersSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Barriers", Length(params));
    const int count = params.Int("count", RampCount(builder, 1, 4));
    const float reach = params.Number("reach", Ramp(builder, 0.35f, 0.6f)) * on.width;
    const float duration = params.Number("duration", Ramp(builder, 2.5f, 1.2f));
    for (int i = 0; i < count; ++i) {
      const bool left = i % 2 == 0;
      Json settings{{"length", reach}, {"rotationAngle", 90.0f}};
      Merge(settings, Motion(duration, Ramp(builder, 1.5f, 0.6f), left ? 0.0f : 0.5f));
      const float x = (left ? -1.0f : 1.0f) * (on.width / 2.0f - 0.3f);
      Stand(builder, on, x, Spot(i, count, on.length, 3.0f), "LevelSkinableBarrier", "Barrier",
            true, std::move(settings), 0.0f, TurnY(left ? 0.0f : 180.0f));
    }
  }
};

// Hammers swinging over the course from hinges beside it, from alternate sides: the generated
// hammer or the skinable one.
class HammersSegment : public ObstacleSegment {
  // The generated hammer's hinge height and head: the handle (0.25 across) clears the ball's top
  // at 1 m, the head reaches down to 0.35 m.
  static constexpr float HAMMER_HINGE = 1.15f;
  static constexpr float HAMMER_HEAD = 1.6f;

 public:
  explicit HammersSegment(bool skinable) : skinable(skinable) {}
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, skinable ? "Skin Hammers" : "Hammers", Length(params));
    const int count = params.Int("count", RampCount(builder, 1, 4));
    const float reach = params.Number("reach", Ramp(builder, 0.55f, 0.75f)) * on.width;
    const float angle = params.Number("angle", Ramp(builder, 30.0f, 55.0f));
    const float duration = params.Number("duration", Ramp(builder, 2.4f, 1.1f));
    for (int i = 0; i < count; ++i) {
      const bool left = i % 2 == 0;
      // The handle runs along -z from the hinge: turned to point across, at the centre line.
      const Quaternion across = TurnY(left ? -90.0f : 90.0f);
      const float x = (left ? -1.0f : 1.0f) * (on.width / 2.0f + 0.3f);
      const float z = Spot(i, count, on.length, 4.0f);
      Json settings{{"rotationAngle", angle}};
      Merge(settings, Motion(duration, 0.0f, builder.Random()));
      if (skinable) {
        settings["lenght"] = reach;
        settings["headSize"] = 1.0f;
        Stand(builder, on, x, z, "LevelSkinableHammer", "Skin Hammer", true, std::move(settings),
              0.0f, across);
      } else {
        settings["hammerLength"] = reach;
        settings["headDiameter"] = HAMMER_HEAD;
        settings["forwardCurve"] = "EaseInOutSine";
        settings["backwardsCurve"] = "EaseInOutSine";
        // The handle passes over the ball; only the head, hanging lower, knocks it.
        Stand(builder, on, x, z, "LevelHammer", "Hammer", false, std::move(settings), HAMMER_HINGE,
              across);
      }
    }
  }

 private:
  bool skinable;
};

// A gap bridged by moving platforms that slide across the course, out of step with each other.
// While the ramp is low each keeps the centre line covered; higher up it uncovers it part of
// the time.
class PlatformsSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float gap = Gap(params);
    const Stretch before = LayGround(builder, "Platforms Approach", APPROACH);
    const int count = std::max(1, static_cast<int>(std::ceil(gap / 5.0f)));
    const float depth = (gap - PLATFORM_SPACING * (count + 1)) / count;
    const float width =
        std::max(2.5f, params.Number("width", Ramp(builder, 0.8f, 0.5f) * before.width));
    const float swing = params.Number("swing", Ramp(builder, 0.4f, 1.25f)) *
                        std::max(0.3f, width / 2.0f - BALL_CLEARANCE);
    const float duration = params.Number("duration", Ramp(builder, 3.0f, 1.5f));
    for (int i = 0; i < count; ++i) {
      Json settings{{"platformWidth", depth},
                    {"platformLength", width},
                    {"backbones", Json::array({Json{{"zScale", 2.0f * swing}}})}};
      Merge(settings, Motion(duration, 0.4f, static_cast<float>(i % 4) * 0.25f));
      const float z = before.length + PLATFORM_SPACING * (i + 1) + depth * (i + 0.5f);
      game::LevelFileItem* item =
          Stand(builder, before, -swing - width / 2.0f, z, "LevelMovingPlatform", "Platform", false,
                std::move(settings), 0.0f, TurnY(90.0f));
      item->pivotSurface = 0;
      item->pivotPoint = {0.5f, 0.0f};
    }
    LayGround(builder, "Platforms Landing", LANDING, {gap, 0.0f});
  }
  float Length(SegmentParams& params) const override { return APPROACH + Gap(params) + LANDING; }

 private:
  static constexpr float APPROACH = 6.0f;
  static constexpr float LANDING = 6.0f;
  static float Gap(SegmentParams& params) { return std::max(3.0f, params.Number("gap", 8.0f)); }
};

// A see-saw over a gap: it tips forward under the ball, so the landing lies as low as its far
// end goes.
class SeesawSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float length = Size(params);
    const Stretch before = LayGround(builder, "See-saw Approach", APPROACH);
    const float angle = params.Number("angle", Ramp(builder, 6.0f, 14.0f));
    const float width =
        std::min(before.width, params.Number("width", Ramp(builder, 1.0f, 0.7f) * before.width));
    Json settings{{"platformWidth", width},
                  {"platformLength", length},
                  {"middleHeight", 0.6f},
                  {"platformAngle", angle}};
    Stand(builder, before, 0.0f, before.length + CLEARANCE, "LevelBalancePlatform", "See-saw", true,
          std::move(settings));
    const float drop = length / 2.0f * std::sin(angle * std::numbers::pi_v<float> / 180.0f);
    LayGround(builder, "See-saw Landing", LANDING, {length + 2.0f * CLEARANCE, -drop});
  }
  float Length(SegmentParams& params) const override {
    return APPROACH + Size(params) + 2.0f * CLEARANCE + LANDING;
  }

 private:
  static constexpr float APPROACH = 6.0f;
  static constexpr float LANDING = 8.0f;
  static constexpr float CLEARANCE = 0.2f;
  static float Size(SegmentParams& params) { return std::max(4.0f, params.Number("size", 9.0f)); }
};

// Hinged flaps hanging across the course like curtains: the ball pushes through them.
class CurtainsSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Curtains", Length(params));
    const int count = params.Int("count", RampCount(builder, 1, 4));
    for (int i = 0; i < count; ++i) {
      // Hung clear over the ball: a flap low enough to meet it stops the ball dead (it does not
      // swing away), so the curtains only mark the stretch.
      Json settings{
          {"platformWidth", on.width - 0.6f}, {"platformLenght", 0.8f}, {"platformAngle", 180.0f}};
      Stand(builder, on, 0.0f, Spot(i, count, on.length, 3.0f), "LevelHingePlatform", "Curtain",
            true, std::move(settings), 3.5f);
    }
  }
};

// Loose things the ball shoves aside: push boxes, stacks of small boxes or push balls.
class PushSegment : public ObstacleSegment {
 public:
  enum class Kind { Box, SmallBoxes, Ball };
  explicit PushSegment(Kind kind) : kind(kind) {}
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, Name(), Length(params));
    const int count = params.Int("count", RampCount(builder, 2, 6));
    for (int i = 0; i < count; ++i) {
      const float x = builder.Random(-0.35f, 0.35f) * on.width;
      const float z = Spot(i, count, on.length, 3.0f);
      switch (kind) {
        case Kind::Box: {
          const float size = params.Number("size", Ramp(builder, 1.0f, 1.3f));
          Stand(builder, on, x, z, "LevelPushBox", "Push Box", false,
                Json{{"size", Json::array({size, size, size})}}, 0.02f, FacingUp());
          break;
        }
        case Kind::SmallBoxes:
          Stand(builder, on, x, z, "LevelPushSmallBoxes", "Push Small Boxes", false,
                Json{{"size", Json::array({3, RampCount(builder, 1, 3), 2})}}, 0.02f, FacingUp());
          break;
        case Kind::Ball:
          Stand(builder, on, x, z, "LevelPushBall", "Push Ball", true,
                Json{{"size", params.Number("size", Ramp(builder, 1.2f, 1.8f))}}, 0.0f, FacingUp());
          break;
      }
    }
  }

 private:
  const char* Name() const {
    switch (kind) {
      case Kind::Box:
        return "Push Boxes";
      case Kind::SmallBoxes:
        return "Small Boxes";
      case Kind::Ball:
        return "Push Balls";
    }
    return "Push";
  }
  Kind kind;
};

// A belt set into the ground: along the course (helping), against it, or across it.
class ConveyorSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float length = Size(params);
    const Stretch before = LayGround(builder, "Conveyor Approach", APPROACH);
    const std::string way = params.String("direction", builder.Difficulty() < 0.35f  ? "forward"
                                                       : builder.Difficulty() < 0.7f ? "back"
                                                                                     : "side");
    float turn = 0.0f;
    Json settings{{"speed", params.Number("speed", Ramp(builder, 4.0f, 8.0f))}};
    if (way == "forward" || way == "back") {
      turn = way == "back" ? 180.0f : 0.0f;
      settings["width"] = before.width;
      settings["length"] = length;
    } else if (way == "side") {
      turn = builder.Random() < 0.5f ? 90.0f : -90.0f;
      settings["width"] = length;
      settings["length"] = before.width;
      settings["speed"] = std::min(settings["speed"].get<float>(), 3.0f);
    } else {
      builder.Fail("conveyor: direction must be forward, back or side");
      return;
    }
    Stand(builder, before, 0.0f, before.length + length / 2.0f, "LevelConveyor", "Conveyor", true,
          std::move(settings), 0.0f, TurnY(turn));
    LayGround(builder, "Conveyor Exit", EXIT, {length, 0.0f});
  }
  float Length(SegmentParams& params) const override { return APPROACH + Size(params) + EXIT; }

 private:
  static constexpr float APPROACH = 4.0f;
  static constexpr float EXIT = 6.0f;
  static float Size(SegmentParams& params) { return std::max(2.0f, params.Number("size", 10.0f)); }
};

// Bounce pads on the centre line with room to land after each.
class TrampolinesSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const int count = params.Int("count", 1);
    const float landing = params.Number("landing", 26.0f);
    const Stretch on = LayGround(builder, "Trampolines", Length(params));
    const float size = params.Number("size", Ramp(builder, 2.6f, 2.0f));
    const float force = params.Number("force", Ramp(builder, 8.0f, 10.0f));
    for (int i = 0; i < count; ++i) {
      Stand(builder, on, 0.0f, 6.0f + i * landing, "LevelTrampoline", "Trampoline", true,
            Json{{"size", size}, {"force", force}}, 0.0f, FacingUp());
    }
  }
  float Length(SegmentParams& params) const override {
    return 8.0f + params.Number("count", 1.0f) * params.Number("landing", 26.0f);
  }
};

// Spawners at the far end of the stretch sending balls or boxes rolling back at the ball.
class SpawnersSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Spawners", Length(params));
    const std::string type = params.String("object", "ball");
    if (type != "ball" && type != "box") {
      builder.Fail("spawners: object must be ball or box");
      return;
    }
    const int count = params.Int("count", RampCount(builder, 1, 2));
    const float interval = params.Number("interval", Ramp(builder, 3.0f, 1.6f));
    for (int i = 0; i < count; ++i) {
      const float x = count == 1 ? 0.0f : (i % 2 == 0 ? -0.25f : 0.25f) * on.width;
      Json settings{{"delay", i * interval / count}, {"interval", interval}};
      if (type == "box") {
        settings["objectType"] = "box";
        settings["objectSize"] = Json::array({0.8f, 0.8f, 0.8f});
      }
      Stand(builder, on, x, on.length - 1.0f, "LevelObjectSpawner", "Spawner", true,
            std::move(settings), 2.5f, TurnY(180.0f));
    }
  }
  float Length(SegmentParams& params) const override { return params.Number("length", 26.0f); }
};

// Projectile spawners shooting across the course from alternate sides.
class ProjectilesSegment : public ObstacleSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const Stretch on = LayGround(builder, "Projectiles", Length(params));
    const int count = params.Int("count", RampCount(builder, 1, 4));
    const float interval = params.Number("interval", Ramp(builder, 2.2f, 1.0f));
    const float speed = params.Number("speed", Ramp(builder, 8.0f, 14.0f));
    for (int i = 0; i < count; ++i) {
      const bool fromLeft = i % 2 == 0;
      Json settings{{"length", on.width + 1.0f},
                    {"delay", builder.Random(0.0f, interval)},
                    {"interval", interval},
                    {"projectileSpeed", speed}};
      const float x = (fromLeft ? -1.0f : 1.0f) * (on.width / 2.0f + 0.5f);
      game::LevelFileItem* item = Stand(
          builder, on, x, Spot(i, count, on.length, 3.0f), "LevelProjectileSpawner",
          "Projectile Spawner", true, std::move(settings), 0.6f, TurnY(fromLeft ? 90.0f : -90.0f));
      item->pivotSurface = 1;
    }
  }
};

}  // namespace

void RegisterObstacleSegments() {
  CourseSegments::Add<BumpsSegment>("bumps");
  CourseSegments::Add<BlockersSegment>("boxes", false);
  CourseSegments::Add<BlockersSegment>("crates", true);
  CourseSegments::Add<GatesSegment>("walls", false);
  CourseSegments::Add<GatesSegment>("roadblocks", true);
  CourseSegments::Add<SpikesSegment>("spikes");
  CourseSegments::Add<SlidersSegment>("sliders");
  CourseSegments::Add<PropellerSegment>("propeller");
  CourseSegments::Add<BarriersSegment>("barriers");
  CourseSegments::Add<HammersSegment>("hammers", false);
  CourseSegments::Add<HammersSegment>("skinhammers", true);
  CourseSegments::Add<PlatformsSegment>("platforms");
  CourseSegments::Add<SeesawSegment>("seesaw");
  CourseSegments::Add<CurtainsSegment>("curtains");
  CourseSegments::Add<PushSegment>("pushboxes", PushSegment::Kind::Box);
  CourseSegments::Add<PushSegment>("smallboxes", PushSegment::Kind::SmallBoxes);
  CourseSegments::Add<PushSegment>("pushballs", PushSegment::Kind::Ball);
  CourseSegments::Add<ConveyorSegment>("conveyor");
  CourseSegments::Add<TrampolinesSegment>("trampolines");
  CourseSegments::Add<SpawnersSegment>("spawners");
  CourseSegments::Add<ProjectilesSegment>("projectiles");
}

}  // namespace vantu::compose
