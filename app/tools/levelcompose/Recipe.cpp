/*
 * Turns recipe text into a Recipe or into a single error line, and separately decides where a
 * recipe's output may be written. RecipeReader::Read parses the text, then walks the root object
 * with a callback that sends each key to a typed check on a shared Reader; markers and pieces have
 * their own walkers. Those checks return false on failure, which stops the walk, and the Reader's
 * error string holds the message. Read does not check the output path against the levels folder;
 * that is ConfinedOutput's job.
 */
#include "app/tools/levelcompose/Recipe.h"

#include <functional>
#include <sstream>

#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace vantu::compose {
namespace {

using Json = nlohmann::ordered_json;

// Walks one JSON object, failing on a key nobody reads and on values of the wrong kind.
class Reader {
 public:
  Reader(std::string file) : file(std::move(file)) {}

  // Hands each member to the callback with its full path, so "keys" under "markers" arrives as
  // "markers.keys" while root keys stay bare. The walk ends at the first false; the callback must
  // reject names it does not know.
  bool Object(const Json& json, const std::string& where,
              const std::function<bool(const std::string&, const Json&)>& each) {
    if (!json.is_object()) return Fail(where, "expected an object");
    for (auto it = json.begin(); it != json.end(); ++it) {
      const std::string key = where.empty() ? it.key() : where + "." + it.key();
      if (!each(key, it.value())) return false;
    }
    return true;
  }
  bool Number(const std::string& key, const Json& v, float& out, float low, float high) {
    if (!v.is_number()) return Fail(key, "expected a number");
    // Compared as a double before narrowing, so the limits, both inclusive, apply to the value as
    // parsed. On failure the field keeps what it had.
    const double value = v.get<double>();
    if (value < low || value > high) {
      return Fail(key, "out of range " + Text(low) + " .. " + Text(high));
    }
    out = static_cast<float>(value);
    return true;
  }
  bool Int(const std::string& key, const Json& v, int32_t& out, int32_t low, int32_t high) {
    // A number written 3.0 parses as floating point and is refused here, even though its value is
    // whole.
    if (!v.is_number_integer()) return Fail(key, "expected a whole number");
    // Read in 64 bits so the range test sees the real value: 4294967297 cast straight to int32_t
    // would wrap to 1 and pass.
    const int64_t value = v.get<int64_t>();
    if (value < low || value > high) {
      return Fail(key, "out of range " + std::to_string(low) + " .. " + std::to_string(high));
    }
    out = static_cast<int32_t>(value);
    return true;
  }
  bool Bool(const std::string& key, const Json& v, bool& out) {
    if (!v.is_boolean()) return Fail(key, "expected true or false");
    out = v.get<bool>();
    return true;
  }
  bool String(const std::string& key, const Json& v, std::string& out) {
    if (!v.is_string()) return Fail(key, "expected a string");
    out = v.get<std::string>();
    return true;
  }
  // An empty list passes, but an empty name in it does not; a caller that needs at least one entry
  // tests for that itself, as "draw" does.
  bool Strings(const std::string& key, const Json& v, std::vector<std::string>& out) {
    if (!v.is_array()) return Fail(key, "expected a list of strings");
    out.clear();
    for (const Json& e : v) {
      if (!e.is_string() || e.get<std::string>().empty()) {
        return Fail(key, "expected a list of names");
      }
      out.push_back(e.get<std::string>());
    }
    return true;
  }
  bool Fail(const std::string& key, const std::string& message) {
    // Only the first failure is kept, so a later, more general one cannot hide the cause. An empty
    // key drops out of the message, leaving "file: message".
    if (error.empty()) error = file + ": " + (key.empty() ? "" : key + ": ") + message;
    return false;
  }
  // Stream formatting prints 5000 for a limit where std::to_string would give 5000.000000.
  static std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }

  std::string file;
  std::string error;
};

bool ReadSegment(Reader& r, const std::string& where, const Json& json, RecipeSegment& piece) {
  if (!json.is_object()) return r.Fail(where, "expected an object");
  const bool isDraw = json.contains("draw");
  // Equal flags mean both keys are present or neither is; exactly one must decide which form the
  // entry takes.
  if (isDraw == json.contains("kind")) {
    return r.Fail(where, "needs either \"kind\" or \"draw\"");
  }
  if (!isDraw) {
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (it.key() == "kind") {
        if (!r.String(where + ".kind", it.value(), piece.kind)) return false;
        if (piece.kind.empty()) return r.Fail(where + ".kind", "empty");
      } else {
        // Parameters depend on the kind, which this reader does not know, so they are stored
        // unchecked and a misspelled one raises no error here.
        piece.params[it.key()] = it.value();
      }
    }
    return true;
  }
  return r.Object(json, where, [&](const std::string& key, const Json& v) {
    // Strips the path and its dot: for "pieces[2].count", where has 9 characters, so the name
    // starts at 10.
    const std::string name = key.substr(where.size() + 1);
    if (name == "draw") {
      if (!r.Strings(key, v, piece.draw)) return false;
      return piece.draw.empty() ? r.Fail(key, "empty") : true;
    }
    // The minimum of 1 keeps 0 free to mean that no count was given.
    if (name == "count") return r.Int(key, v, piece.count, 1, 100);
    if (name == "params") {
      if (!v.is_object()) return r.Fail(key, "expected an object");
      piece.drawParams = v;
      return true;
    }
    return r.Fail(key, "unknown key");
  });
}

// Keys left out keep the defaults of RecipeMarkers, as does the whole set when the recipe has no
// "markers".
bool ReadMarkers(Reader& r, const Json& json, RecipeMarkers& m) {
  return r.Object(json, "markers", [&](const std::string& key, const Json& v) {
    const std::string name = key.substr(std::string("markers.").size());
    if (name == "spawnpoints") return r.Int(key, v, m.spawnpoints, 1, 64);
    if (name == "keys") return r.Int(key, v, m.keys, 0, 16);
    if (name == "coins") return r.Bool(key, v, m.coins);
    if (name == "coinLines") return r.Int(key, v, m.coinLines, 0, 64);
    if (name == "bananas") return r.Int(key, v, m.bananas, 0, 200);
    if (name == "seasonItem") return r.Bool(key, v, m.seasonItem);
    if (name == "seasonPack") return r.Bool(key, v, m.seasonPack);
    if (name == "stations") return r.Strings(key, v, m.stations);
    if (name == "bonusPortal") return r.Bool(key, v, m.bonusPortal);
    if (name == "worldPortal") return r.Bool(key, v, m.worldPortal);
    if (name == "hardcore") return r.Bool(key, v, m.hardcore);
    if (name == "coinChest") return r.Bool(key, v, m.coinChest);
    if (name == "dummyStart") return r.Bool(key, v, m.dummyStart);
    if (name == "dummyFinish") return r.Bool(key, v, m.dummyFinish);
    return r.Fail(key, "unknown key");
  });
}

}  // namespace

RecipeReader::Result RecipeReader::Read(std::string_view text, const std::string& fileName) {
  Result result;
  Reader r(fileName);
  Json json;
  if (const engine::JsonResult parsed = engine::JsonRecord::ParseQuietly(text, json); !parsed.ok) {
    r.Fail("", parsed.error);
    result.error = r.error;
    return result;
  }
  // Filled locally and moved into the result only at the end, so a failed read never hands out a
  // half-filled recipe.
  Recipe recipe;
  bool sawName = false;
  bool sawPieces = false;
  const bool ok = r.Object(json, "", [&](const std::string& key, const Json& v) {
    if (key == "format") {
      int32_t format = 0;
      if (!r.Int(key, v, format, 0, 1000)) return false;
      // Format 2 is reported as unknown, 1001 already as out of range. The key is optional.
      return format == Recipe::FORMAT ? true
                                      : r.Fail(key, "unknown format " + std::to_string(format));
    }
    if (key == "name") {
      sawName = true;
      if (!r.String(key, v, recipe.name)) return false;
      return recipe.name.empty() ? r.Fail(key, "empty") : true;
    }
    if (key == "prefix") return r.String(key, v, recipe.prefix);
    if (key == "pool") return r.String(key, v, recipe.pool);
    if (key == "output") return r.String(key, v, recipe.output);
    if (key == "seed") {
      int32_t seed = 0;
      // The upper limit is the largest int32_t, and with no negatives allowed the cast to uint32_t
      // keeps the value.
      if (!r.Int(key, v, seed, 0, 2147483647)) return false;
      recipe.seed = static_cast<uint32_t>(seed);
      return true;
    }
    if (key == "length") return r.Number(key, v, recipe.length, 10.0f, 5000.0f);
    if (key == "width") return r.Number(key, v, recipe.width, 1.0f, 60.0f);
    if (key == "difficulty") return r.Number(key, v, recipe.difficulty, 0.0f, 1.0f);
    if (key == "theme") return r.Int(key, v, recipe.theme, 0, 99);
    if (key == "environmentID") return r.Int(key, v, recipe.environmentID, 0, 99);
    if (key == "skins") {
      if (!v.is_object()) return r.Fail(key, "expected an object");
      recipe.skins = v;
      return true;
    }
    if (key == "markers") return ReadMarkers(r, v, recipe.markers);
    if (key == "sections") {
      // Stored as it stands, whatever its JSON type; an explicit null equals leaving the key out.
      recipe.sections = v;
      return true;
    }
    if (key == "pieces") {
      sawPieces = true;
      if (!v.is_array() || v.empty()) return r.Fail(key, "expected a list of pieces");
      if (v.size() > Recipe::MAX_PIECES) {
        return r.Fail(key, "more than " + std::to_string(Recipe::MAX_PIECES) + " pieces");
      }
      for (size_t i = 0; i < v.size(); ++i) {
        RecipeSegment piece;
        if (!ReadSegment(r, "pieces[" + std::to_string(i) + "]", v[i], piece)) return false;
        recipe.pieces.push_back(std::move(piece));
      }
      return true;
    }
    return r.Fail(key, "unknown key");
  });
  // Absence shows only after a complete walk. With both keys missing, only the name is reported.
  if (ok && !sawName) r.Fail("name", "missing");
  if (ok && sawName && !sawPieces) r.Fail("pieces", "missing");
  if (!r.error.empty()) {
    result.error = r.error;
    return result;
  }
  // Runs after the name is known to be non-empty: "001_v01" gives "campaign/001_v01.level.json".
  // An output written as "" gets the same default.
  if (recipe.output.empty()) recipe.output = "campaign/" + recipe.name + ".level.json";
  result.recipe = std::move(recipe);
  return result;
}

std::optional<std::filesystem::path> ConfinedOutput(const std::filesystem::path& levels,
                                                    const std::filesystem::path& relative,
                                                    std::string& error) {
  namespace fs = std::filesystem;
  // Normalising folds inner steps, so "a/../b.json" becomes "b.json" and "a/../../b.json" becomes
  // "../b.json". In a relative path any ".." left over stands at the front, which is why testing
  // the first element is enough.
  const fs::path normal = relative.lexically_normal();
  // A root path must go because joining it to levels would discard levels. The empty test comes
  // before begin() is dereferenced, and the last test refuses a bare folder such as "campaign/".
  if (relative.empty() || relative.has_root_path() || normal.empty() || *normal.begin() == ".." ||
      normal == "." || !normal.has_filename()) {
    error = "output \"" + relative.string() + "\" is not a file inside the levels folder";
    return std::nullopt;
  }
  std::error_code failed;
  // The weak form resolves links in the part that exists and accepts a missing tail, so the output
  // need not exist yet.
  const fs::path root = fs::weakly_canonical(levels, failed);
  // Skipped after a failure, since a second successful call would clear the error code.
  const fs::path target = failed ? fs::path() : fs::weakly_canonical(levels / normal, failed);
  if (failed) {
    error = "output \"" + relative.string() + "\": " + failed.message();
    return std::nullopt;
  }
  // With root /w/levels, a link leading to /w/out/a.json yields "../out/a.json" and is refused. An
  // empty result means no relative path exists between the two.
  const fs::path inside = target.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") {
    error = "output \"" + relative.string() + "\" leads out of the levels folder (to " +
            target.string() + ")";
    return std::nullopt;
  }
  // The joined path is returned, not the resolved target, which serves only the check and its
  // message.
  return levels / normal;
}

RecipeReader::Result RecipeReader::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::Files::ReadAllText(file);
  if (!text) return Result{std::nullopt, file.string() + ": cannot be read"};
  return Read(*text, file.string());
}

}  // namespace vantu::compose
