/*
 * Checks the type and range of a segment's recipe parameters and maps each kind's name to a single
 * segment object, built the first time it is looked up. A segment's Lay() or Length() pulls values
 * through the getters, which answer the fallback on a fault and carry on; Error() then gives the
 * first fault, or in strict mode the first key nobody read. Registration has to come before
 * lookup, because Find() answers null for a kind it has no factory for.
 */
#include "app/tools/levelcompose/CourseSegment.h"

#include <map>
#include <sstream>

namespace vantu::compose {
namespace {

// Created on first use, so registering works whatever order the program's statics are initialised
// in. The transparent std::less<> lets Find() search by string_view without building a string.
std::map<std::string, CourseSegments::Factory, std::less<>>& Factories() {
  static std::map<std::string, CourseSegments::Factory, std::less<>> factories;
  return factories;
}

// Holds at most one object per kind, shared by every caller of Find(), so a segment must not keep
// one course's state between Lay() calls.
std::map<std::string, std::unique_ptr<CourseSegment>, std::less<>>& Made() {
  static std::map<std::string, std::unique_ptr<CourseSegment>, std::less<>> made;
  return made;
}

// What a piece's parameters may hold, by name: wide enough for any course a designer lays, narrow
// enough that the baked ground stays a size the physics can prepare in a moment. Metres, degrees,
// seconds; reach and swing are fractions of the ground's width.
struct Range {
  std::string_view key;
  float low;
  float high;
};
// Bounds are inclusive and go by key alone, whichever kind reads it. A kind's tighter limits
// belong in its Lay(): a jump's gap of 20 passes here but fails there, where the most is 12.
constexpr Range RANGES[] = {
    {"length", 1.0f, 500.0f},   {"width", 1.0f, 60.0f},      {"angle", -360.0f, 360.0f},
    {"radius", 1.0f, 500.0f},   {"height", -100.0f, 100.0f}, {"runUp", 0.0f, 200.0f},
    {"gap", 0.0f, 50.0f},       {"drop", -50.0f, 50.0f},     {"landing", 0.0f, 200.0f},
    {"fadeTime", 0.05f, 60.0f}, {"duration", 0.05f, 60.0f},  {"interval", 0.05f, 60.0f},
    {"lane", 0.5f, 60.0f},      {"size", 0.1f, 50.0f},       {"reach", 0.0f, 4.0f},
    {"swing", 0.0f, 4.0f},      {"speed", 0.0f, 100.0f},     {"force", 0.0f, 100.0f},
    {"count", 1.0f, 50.0f},     {"rows", 1.0f, 20.0f},       {"blades", 1.0f, 8.0f},
};
// A parameter the table does not name yet still gets a bound.
constexpr Range ANY = {"", -1000.0f, 1000.0f};

const Range& RangeOf(std::string_view key) {
  for (const Range& range : RANGES) {
    if (range.key == key) return range;
  }
  return ANY;
}

std::string RangeText(const Range& range) {
  std::ostringstream text;
  text << "out of range " << range.low << " .. " << range.high;
  return text.str();
}

}  // namespace

SegmentParams::SegmentParams(nlohmann::ordered_json values, bool strict)
    : values(std::move(values)), strict(strict) {}

// An explicit null in the recipe counts as present, so the typed getters report it as the wrong
// type instead of quietly using the fallback.
const nlohmann::ordered_json* SegmentParams::Find(std::string_view key) {
  read.emplace(key);
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

void SegmentParams::Fail(std::string_view key, std::string_view message) {
  if (error.empty()) error = std::string(key) + ": " + std::string(message);
}

float SegmentParams::Number(std::string_view key, float fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number()) {
    Fail(key, "expected a number");
    return fallback;
  }
  const double value = v->get<double>();
  const Range& range = RangeOf(key);
  // The negated form also refuses NaN, which fails both comparisons. Testing the double before
  // narrowing keeps a value just past a bound from rounding onto it. The fallback itself is not
  // range-checked.
  if (!(value >= range.low && value <= range.high)) {
    Fail(key, RangeText(range));
    return fallback;
  }
  return static_cast<float>(value);
}

int SegmentParams::Int(std::string_view key, int fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number_integer()) {
    Fail(key, "expected a whole number");
    return fallback;
  }
  const Range& range = RangeOf(key);
  // Read wide: a huge number must fail the range, not wrap into it.
  const double value = v->is_number_unsigned() ? static_cast<double>(v->get<uint64_t>())
                                               : static_cast<double>(v->get<int64_t>());
  if (!(value >= range.low && value <= range.high)) {
    Fail(key, RangeText(range));
    return fallback;
  }
  // The cast cannot overflow, as no range reaches beyond 1000 either way.
  return static_cast<int>(value);
}

bool SegmentParams::Bool(std::string_view key, bool fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Fail(key, "expected true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string SegmentParams::String(std::string_view key, std::string_view fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return std::string(fallback);
  if (!v->is_string()) {
    Fail(key, "expected a string");
    return std::string(fallback);
  }
  return v->get<std::string>();
}

bool SegmentParams::Has(std::string_view key) const { return values.contains(key); }

// The reference points into this object's values, or to a shared null when the key is absent, so
// it must not outlive the params.
const nlohmann::ordered_json& SegmentParams::Raw(std::string_view key) {
  static const nlohmann::ordered_json null;
  const nlohmann::ordered_json* v = Find(key);
  return v ? *v : null;
}

std::string SegmentParams::Error() const {
  if (!error.empty() || !strict) return error;
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (!read.contains(it.key())) return it.key() + ": unknown parameter";
  }
  return {};
}

// A length of 600 is outside 1 .. 500, so this answers 20 and leaves the fault for Error().
float CourseSegment::Length(SegmentParams& params) const {
  return params.Number("length", DEFAULT_LENGTH);
}

void CourseSegments::Register(std::string kind, Factory factory) {
  Made().erase(kind);
  Factories()[std::move(kind)] = std::move(factory);
}

const CourseSegment* CourseSegments::Find(std::string_view kind) {
  auto made = Made().find(kind);
  if (made != Made().end()) return made->second.get();
  auto factory = Factories().find(kind);
  if (factory == Factories().end()) return nullptr;
  auto [it, inserted] = Made().emplace(std::string(kind), factory->second());
  return it->second.get();
}

// Names come out in alphabetical order, the map's own, not in order of registration.
std::vector<std::string> CourseSegments::Kinds() {
  std::vector<std::string> kinds;
  for (const auto& [kind, factory] : Factories()) kinds.push_back(kind);
  return kinds;
}

void CourseSegments::RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGroundSegments();
  RegisterObstacleSegments();
}

// Callers may add their own keys beside "backbone", as the pipe and vanishing segments do.
// StraightGround(10, 4) gives a backbone with zScale 10 and widthInitial 4.
nlohmann::ordered_json StraightGround(float length, float width) {
  return {{"backbone", nlohmann::ordered_json{{"zScale", length}, {"widthInitial", width}}}};
}

}  // namespace vantu::compose
