/*
 * Reads a piece's settings out of a JSON object with type checks, and keeps a registry that turns
 * a kind's name into one shared piece object. The typed getters never stop on a bad value: they
 * record the fault and hand back the fallback, so a caller has to ask Error() once reading is
 * over. RegisterAll() must run before Find() or Kinds() can see the ground and obstacle kinds.
 */
#include "app/tools/levelcompose/CoursePiece.h"

#include <map>

namespace vantu::compose {
namespace {

std::map<std::string, CoursePieces::Factory, std::less<>>& Factories() {
  static std::map<std::string, CoursePieces::Factory, std::less<>> factories;
  return factories;
}

std::map<std::string, std::unique_ptr<CoursePiece>, std::less<>>& Made() {
  static std::map<std::string, std::unique_ptr<CoursePiece>, std::less<>> made;
  return made;
}

}  // namespace

PieceParams::PieceParams(nlohmann::ordered_json values, bool strict)
    : values(std::move(values)), strict(strict) {}

const nlohmann::ordered_json* PieceParams::Find(std::string_view key) {
  read.emplace(key);
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

// Keeps the first fault only, so later ones never hide it.
void PieceParams::Fail(std::string_view key, std::string_view message) {
  if (error.empty()) error = std::string(key) + ": " + std::string(message);
}

float PieceParams::Number(std::string_view key, float fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number()) {
    Fail(key, "expected a number");
    return fallback;
  }
  return v->get<float>();
}

// Whole means stored as an integer: 3 passes, while 3.0 parses as a float and is refused.
int PieceParams::Int(std::string_view key, int fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number_integer()) {
    Fail(key, "expected a whole number");
    return fallback;
  }
  return v->get<int>();
}

bool PieceParams::Bool(std::string_view key, bool fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Fail(key, "expected true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string PieceParams::String(std::string_view key, std::string_view fallback) {
  const nlohmann::ordered_json* v = Find(key);
  if (!v) return std::string(fallback);
  if (!v->is_string()) {
    Fail(key, "expected a string");
    return std::string(fallback);
  }
  return v->get<std::string>();
}

// Does not mark the key as read, so one that is only tested here still counts as unknown in
// Error() when strict.
bool PieceParams::Has(std::string_view key) const { return values.contains(key); }

const nlohmann::ordered_json& PieceParams::Raw(std::string_view key) {
  static const nlohmann::ordered_json null;
  const nlohmann::ordered_json* v = Find(key);
  return v ? *v : null;
}

// Call after the last read, since a strict check treats every key not yet asked for as unknown.
std::string PieceParams::Error() const {
  if (!error.empty() || !strict) return error;
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (!read.contains(it.key())) return it.key() + ": unknown parameter";
  }
  return {};
}

float CoursePiece::Length(PieceParams& params) const {
  return params.Number("length", DEFAULT_LENGTH);
}

// Dropping the made object lets the next Find() use the new factory, and ends the life of any
// pointer given out earlier for this kind. The erase comes first because the next line moves the
// name away.
void CoursePieces::Register(std::string kind, Factory factory) {
  Made().erase(kind);
  Factories()[std::move(kind)] = std::move(factory);
}

const CoursePiece* CoursePieces::Find(std::string_view kind) {
  auto made = Made().find(kind);
  if (made != Made().end()) return made->second.get();
  auto factory = Factories().find(kind);
  if (factory == Factories().end()) return nullptr;
  auto [it, inserted] = Made().emplace(std::string(kind), factory->second());
  return it->second.get();
}

std::vector<std::string> CoursePieces::Kinds() {
  std::vector<std::string> kinds;
  for (const auto& [kind, factory] : Factories()) kinds.push_back(kind);
  return kinds;
}

void CoursePieces::RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGroundPieces();
  RegisterObstaclePieces();
}

}  // namespace vantu::compose
