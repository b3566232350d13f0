#pragma once

// A kind of course stretch the composer lays: each kind is one class deriving from CourseSegment,
// registered by its recipe name in a family file (GroundSegments.cpp: the ground; obstacle and
// station families beside it). A piece appends its items to the course through the builder,
// anchored on the end of what came before, so the ground and its texture chain end to start.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantu::compose {

class CourseBuilder;

// A piece's parameters from its recipe entry. Each read marks its key; a key no read asked for is
// reported once the piece is laid, so a misspelt parameter never passes unnoticed.
class SegmentParams {
 public:
  explicit SegmentParams(nlohmann::ordered_json values, bool strict = true);

  float Number(std::string_view key, float fallback);
  int Int(std::string_view key, int fallback);
  bool Bool(std::string_view key, bool fallback);
  std::string String(std::string_view key, std::string_view fallback);
  bool Has(std::string_view key) const;
  // The raw value (null when absent), for parameters a piece reads as a whole.
  const nlohmann::ordered_json& Raw(std::string_view key);

  // "<key>: <message>" for the first wrong or unread key, empty when all is well.
  std::string Error() const;

 private:
  const nlohmann::ordered_json* Find(std::string_view key);
  void Fail(std::string_view key, std::string_view message);

  nlohmann::ordered_json values;
  bool strict;
  std::set<std::string, std::less<>> read;
  std::string error;
};

class CourseSegment {
 public:
  virtual ~CourseSegment() = default;
  // Lays the stretch. Errors go through builder.Fail.
  virtual void Lay(CourseBuilder& builder, SegmentParams& params) const = 0;
  // The course length the piece lays with these parameters (for the draws' length budget); the
  // default reads "length" with the given fallback.
  virtual float Length(SegmentParams& params) const;
  // True when the piece carries the ball over something other than plain ground (an obstacle),
  // for the ramp's obstacle count.
  virtual bool IsObstacle() const { return false; }

 protected:
  // The length most pieces lay when a recipe gives none.
  static constexpr float DEFAULT_LENGTH = 20.0f;
};

class CourseSegments {
 public:
  using Factory = std::function<std::unique_ptr<CourseSegment>()>;
  // Registers a kind under its recipe name; a family file calls it from its Register function.
  static void Register(std::string kind, Factory factory);
  // Registers kind T under `kind`, each piece made with `args`.
  template <class T, class... A>
  static void Add(std::string kind, A... args) {
    Register(std::move(kind), [=] { return std::make_unique<T>(args...); });
  }
  static const CourseSegment* Find(std::string_view kind);
  static std::vector<std::string> Kinds();
  // Every family of the composer (the ground's, the obstacles', ...), once.
  static void RegisterAll();
};

// A straight ground item's settings: `length` along, `width` across.
nlohmann::ordered_json StraightGround(float length, float width);

// The family files' registration functions, called by CourseSegments::RegisterAll.
void RegisterGroundSegments();
void RegisterObstacleSegments();

}  // namespace vantu::compose
