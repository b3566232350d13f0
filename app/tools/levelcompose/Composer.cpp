/*
 * Turns a recipe into a level document by running its pieces through one CourseBuilder. The start
 * is placed first, then each entry is either laid as a fixed piece or resolved by seeded draws,
 * and the markers come last because they are placed on the finished course. The first error stops
 * the laying, and the composition then holds that error and no document. Skin choices are applied
 * at the end by writing the document as text, changing it and reading it back.
 */
#include "app/tools/levelcompose/Composer.h"

#include "app/tools/levelcompose/CourseSegment.h"
#include "app/tools/levelcompose/Markers.h"
#include "engine/json/JsonRecord.h"

namespace vantu::compose {
namespace {

// Enough for the longest course; a draw that lays nothing must not loop for ever.
constexpr int MAX_DRAWN = 200;

// The length the fixed pieces after `index` will lay, left out of a draw's budget.
float LengthAfter(const Recipe& recipe, size_t index) {
  // Adds up the fixed pieces only; later draws count as nothing. An unknown kind is passed over
  // here, as LayOne reports it when its turn comes. With a recipe length of 300 and fixed pieces
  // of 40 and 20 still to come, a draw fills the course up to 240.
  float length = 0.0f;
  for (size_t i = index + 1; i < recipe.pieces.size(); ++i) {
    const RecipeSegment& piece = recipe.pieces[i];
    if (piece.kind.empty()) continue;
    if (const CourseSegment* kind = CourseSegments::Find(piece.kind)) {
      SegmentParams params(piece.params, false);
      length += kind->Length(params);
    }
  }
  return length;
}

// Lays one piece inside its own span. False means that error is set, and the caller's loops stop
// on that text rather than on the return value.
bool LayOne(CourseBuilder& builder, const std::string& kind, const nlohmann::ordered_json& values,
            bool strict, const std::string& where, std::string& error) {
  const CourseSegment* piece = CourseSegments::Find(kind);
  if (!piece) {
    error = where + ": unknown piece kind \"" + kind + "\"";
    return false;
  }
  SegmentParams params(values, strict);
  builder.BeginSpan(kind);
  piece->Lay(builder, params);
  builder.EndSpan();
  // An obstacle piece that counted nothing itself counts as one. The closed span is still the last
  // in the list, so CountObstacle reaches it.
  if (piece->IsObstacle() && builder.Spans().back().obstacles == 0) builder.CountObstacle();
  if (!builder.Error().empty()) {
    error = where + " (" + kind + "): " + builder.Error();
    return false;
  }
  // The parameters' error is asked for after Lay has worked with them, and the builder's own error
  // is reported ahead of it.
  if (std::string wrong = params.Error(); !wrong.empty()) {
    error = where + " (" + kind + "): " + wrong;
    return false;
  }
  return true;
}

}  // namespace

Composition Composer::Compose(const Recipe& recipe) {
  CourseSegments::RegisterAll();
  Composition result;
  CourseBuilder builder(recipe);
  std::string error;
  Markers::PlaceStart(builder);
  for (size_t i = 0; i < recipe.pieces.size() && error.empty(); ++i) {
    const RecipeSegment& entry = recipe.pieces[i];
    const std::string where = recipe.name + ": pieces[" + std::to_string(i) + "]";
    if (!entry.kind.empty()) {
      LayOne(builder, entry.kind, entry.params, true, where, error);
      continue;
    }
    const float budget = recipe.length - LengthAfter(recipe, i);
    for (int n = 0; error.empty() && n < MAX_DRAWN; ++n) {
      // With a count, the draw lays that many pieces, up to MAX_DRAWN. Without one it goes by
      // length, tested before each piece, so the last may overshoot: at 235 of a 240 budget one
      // more is laid.
      if (entry.count > 0 ? n >= entry.count : builder.CourseLength() >= budget) break;
      const std::string& kind =
          entry.draw[static_cast<size_t>(builder.RandomInt(0, int(entry.draw.size()) - 1))];
      LayOne(builder, kind, entry.drawParams, false, where, error);
    }
  }
  if (error.empty()) Markers::PlaceAll(builder, error);
  if (!error.empty()) {
    result.error = error;
    return result;
  }
  result.spans = builder.Spans();
  result.ground = builder.Ground();
  result.length = builder.CourseLength();
  result.document = std::move(builder.Document());
  // The recipe's skin choices, by name, through the authoring file's own reader.
  if (!recipe.skins.empty()) {
    nlohmann::ordered_json text;
    engine::JsonRecord::ParseQuietly(game::LevelFile::Write(*result.document), text);
    // A skin replaces any value the level section already has under that key. Reading the text
    // back lets the file reader refuse a wrong one, and the document is then dropped.
    for (const auto& [key, value] : recipe.skins.items()) text["level"][key] = value;
    game::LevelFile::ReadResult read = game::LevelFile::Read(text.dump(), recipe.name);
    if (!read.document) {
      result.document.reset();
      result.error = recipe.name + ": skins: " + read.error;
      return result;
    }
    result.document = std::move(read.document);
  }
  return result;
}

}  // namespace vantu::compose
