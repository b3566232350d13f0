// The ground's pieces: straights, bends, climbs and drops, jumps over a gap, narrowings through
// links, pipes, slippery and vanishing stretches. Each continues the ground where the last one
// ended, at its width unless a link changes it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/tools/levelcompose/CourseBuilder.h"
#include "app/tools/levelcompose/CourseSegment.h"

namespace vantu::compose {
namespace {

using Json = nlohmann::ordered_json;

constexpr float LINK_CORNER_RADIUS = 0.5f;
// A pipe is entered and left through links this long per metre of width they take in or out.
constexpr float MIN_WIDTH = 1.5f;

float WidthParam(CourseBuilder& builder, SegmentParams& params) {
  return std::max(MIN_WIDTH, params.Number("width", builder.Width()));
}

// A link's corners take a quarter of the width it changes by each, and no less than the margin a
// corner needs: a change smaller than four of those is no link (the width stays as it was).
constexpr float MIN_LINK_CORNER = 0.4f;

float LinkCorner(float change) { return std::min(LINK_CORNER_RADIUS, change / 4.0f); }

// The width the ground can change to: `width`, or the current one when a link cannot make the
// step.
float Reachable(const CourseBuilder& builder, float width) {
  return std::abs(builder.Width() - width) < 4.0f * MIN_LINK_CORNER ? builder.Width() : width;
}

// A link from the current width to `width`, when they differ. Links only narrow along their own
// direction, so a widening one is laid turned round.
void LinkTo(CourseBuilder& builder, float width, const std::string& name) {
  width = Reachable(builder, width);
  const float before = builder.Width();
  if (std::abs(before - width) < 0.01f) return;
  const bool widens = width > before;
  Json settings{{"widthIn", std::max(before, width)},
                {"widthOut", std::min(before, width)},
                {"cornerRadius", LinkCorner(std::abs(before - width))}};
  const float length = 2.0f * settings["cornerRadius"].get<float>();  // a link's own length
  builder.Chain("LevelTerrainLink", name, std::move(settings), length, width, GroundUse::Passable,
                {0, 0}, widens);
}

class StraightSegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float length = Length(params);
    const float width = Reachable(builder, WidthParam(builder, params));
    LinkTo(builder, width, "Straight Link");
    builder.Chain("LevelTerrain", "Straight", StraightGround(length, width), length, width,
                  GroundUse::Open);
  }
};

// A level turn on a circle arc: `angle` degrees (positive to the right), `radius` metres.
class BendSegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float angle = params.Number("angle", DrawAngle(builder));
    const float radius = Radius(builder, params);
    if (std::abs(angle) < 1.0f || std::abs(angle) > 180.0f) {
      builder.Fail("bend: angle must be 1 to 180 degrees either way");
      return;
    }
    const float width = builder.Width();
    Json backbone{{"xWave", "CircleCos"},    {"zWave", "CircleSin"},  {"xScale", 2.0f * radius},
                  {"zScale", 2.0f * radius}, {"widthInitial", width}, {"arcDegrees", angle}};
    builder.Chain("LevelTerrain", "Bend", Json{{"backbone", backbone}}, ArcLength(angle, radius),
                  width, GroundUse::Open);
  }
  float Length(SegmentParams& params) const override {
    return ArcLength(params.Number("angle", 60.0f), params.Number("radius", 16.0f));
  }

 private:
  static float ArcLength(float angle, float radius) {
    return std::abs(angle) * std::numbers::pi_v<float> / 180.0f * radius;
  }
  static float Radius(CourseBuilder& builder, SegmentParams& params) {
    // Never so tight that the inner edge folds.
    return std::max(params.Number("radius", 16.0f), builder.Width() * 0.75f + 1.0f);
  }
  static float DrawAngle(CourseBuilder& builder) {
    const float size = builder.Random(30.0f, 45.0f + 45.0f * builder.Difficulty());
    return builder.Random() < 0.5f ? -size : size;
  }
};

// Up or down by `height` metres over `length`, flat at both ends so the next piece runs level.
class SlopeSegment : public CourseSegment {
 public:
  explicit SlopeSegment(float sign) : sign(sign) {}
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float length = Length(params);
    const float height = params.Number("height", length * (0.1f + 0.1f * builder.Difficulty()));
    if (height <= 0.0f || height > length * 0.6f) {
      builder.Fail("climb/drop: height must be above 0 and at most 0.6 of the length");
      return;
    }
    const float width = builder.Width();
    Json backbone{
        {"yWave", "Sine"}, {"yScale", sign * height}, {"zScale", length}, {"widthInitial", width}};
    builder.Chain("LevelTerrain", sign > 0 ? "Climb" : "Drop", Json{{"backbone", backbone}}, length,
                  width, GroundUse::Passable);
  }

 private:
  float sign;
};

// A take-off run, open air of `gap` metres and a landing `drop` metres lower.
class JumpSegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float runUp = params.Number("runUp", 12.0f);
    const float gap = params.Number("gap", 2.0f + 3.0f * builder.Difficulty());
    const float drop = params.Number("drop", 1.5f);
    const float landing = params.Number("landing", 14.0f);
    if (gap <= 0.0f || gap > 12.0f || drop < 0.0f || drop > 8.0f) {
      builder.Fail("jump: gap must be above 0 and at most 12 m, drop 0 to 8 m");
      return;
    }
    const float width = builder.Width();
    builder.Chain("LevelTerrain", "Take-off", StraightGround(runUp, width), runUp, width,
                  GroundUse::Passable);
    builder.Chain("LevelTerrain", "Landing", StraightGround(landing, width), landing, width,
                  GroundUse::Open, {gap, -drop});
  }
  float Length(SegmentParams& params) const override {
    return params.Number("runUp", 12.0f) + params.Number("gap", 3.0f) +
           params.Number("landing", 14.0f);
  }
};

// Through a link to `width` for `length` metres, and back out to the width it came with.
class NarrowSegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float before = builder.Width();
    const float width =
        std::max(MIN_WIDTH, params.Number("width", before * (0.6f - 0.25f * builder.Difficulty())));
    const float length = Length(params);
    LinkTo(builder, width, "Narrowing");
    const float narrow = builder.Width();
    builder.Chain("LevelTerrain", "Narrow", StraightGround(length, narrow), length, narrow,
                  GroundUse::Passable);
    if (params.Bool("widenAfter", true)) LinkTo(builder, before, "Widening");
  }
};

// A closed tube of `width` across, entered and left through links.
class PipeSegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float before = builder.Width();
    const float length = Length(params);
    LinkTo(builder, std::max(2.5f, params.Number("width", 3.0f)), "Pipe Entry");
    const float width = builder.Width();
    Json settings = StraightGround(length, width);
    settings["backboneVAlign"] = "Bottom";
    builder.Chain("LevelPipe", "Pipe", std::move(settings), length, width, GroundUse::Enclosed);
    builder.Chain("LevelTerrain", "Pipe Exit", StraightGround(4.0f, width), 4.0f, width,
                  GroundUse::Passable);
    LinkTo(builder, before, "Pipe Exit Link");
  }
};

class SlipperySegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float length = Length(params);
    const float width = builder.Width();
    builder.Chain("LevelTerrainSlippery", "Ice", StraightGround(length, width), length, width,
                  GroundUse::Unsafe);
  }
};

// Tiles that fade `fadeTime` seconds after the ball touches them.
class VanishingSegment : public CourseSegment {
 public:
  void Lay(CourseBuilder& builder, SegmentParams& params) const override {
    const float length = Length(params);
    const float width = builder.Width();
    Json settings = StraightGround(length, width);
    settings["fadeTime"] = params.Number("fadeTime", 2.0f - builder.Difficulty());
    builder.Chain("LevelTerrainTemporary", "Vanishing", std::move(settings), length, width,
                  GroundUse::Unsafe);
  }
};

}  // namespace

void RegisterGroundSegments() {
  CourseSegments::Add<StraightSegment>("straight");
  CourseSegments::Add<BendSegment>("bend");
  CourseSegments::Add<SlopeSegment>("climb", 1.0f);
  CourseSegments::Add<SlopeSegment>("drop", -1.0f);
  CourseSegments::Add<JumpSegment>("jump");
  CourseSegments::Add<NarrowSegment>("narrow");
  CourseSegments::Add<PipeSegment>("pipe");
  CourseSegments::Add<SlipperySegment>("slippery");
  CourseSegments::Add<VanishingSegment>("vanishing");
}

}  // namespace vantu::compose
