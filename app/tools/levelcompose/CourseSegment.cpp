#include "app/tools/levelcompose/CourseSegment.h"

#include <map>

namespace vantu::compose {
namespace {

std::map<std::string, CourseSegments::Factory, std::less<>>& Factories() {
  static std::map<std::string, CourseSegments::Factory, std::less<>> factories;
  return factories;
}

std::map<std::string, std::unique_ptr<CourseSegment>, std::less<>>& Made() {
  static std::map<std::string, std::unique_ptr<CourseSegment>, std::less<>> made;
  return made;
}

}  // namespace

SegmentParams::SegmentParams(nlohmann::ordered_json values, bool strict)
    : values(std::move(values)), strict(strict) {}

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
  return v->get<float>();
}

int SegmentParams::Int(std::string_view key, int fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number_integer()) {
    Fail(key, "expected a whole number");
    return fallback;
  }
  return v->get<int>();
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

nlohmann::ordered_json StraightGround(float length, float width) {
  return {{"backbone", nlohmann::ordered_json{{"zScale", length}, {"widthInitial", width}}}};
}

}  // namespace vantu::compose
