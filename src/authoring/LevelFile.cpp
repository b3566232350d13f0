/*
 * Moves a level between JSON text, a checked document in memory and a live scene. Read parses and
 * validates the text, Write prints a document in a fixed key order, Build makes scene objects from
 * a document, and Bake turns that scene into its game form. Item classes take part through a
 * registry, which has to hold a class before Read or Build meets its name. Build also pins the
 * clock and the object ids for the whole process, and they stay pinned through Bake, so the calls
 * run Read, Build, Bake, End.
 */
#include "src/authoring/LevelFile.h"

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFileTypes.h"
#include "src/authoring/LevelFileValues.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/SelectParent.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Utils.h"
#include "src/level/Level.h"

namespace game {

using Json = nlohmann::ordered_json;

namespace levelfile {

// A pose is an object with position and rotation, or the string "none" for the type's own marker
// of no pose. The specialisations in this namespace have to stay above the code that reads and
// writes records, because a template specialisation must be declared before its first use.
template <>
struct Value<OrientedPoint> {
  static void Write(engine::JsonWriter& writer, const OrientedPoint& pose) {
    if (pose.isNone()) {
      writer.String("none");
      return;
    }
    writer.BeginObject();
    writer.Key("position");
    Value<engine::Vector3>::Write(writer, pose.position);
    writer.Key("rotation");
    Value<engine::Quaternion>::Write(writer, pose.rotation);
    writer.EndObject();
  }
  static bool Read(const Json& json, OrientedPoint& out, Context& context) {
    if (json.is_string() && json.get<std::string>() == "none") {
      out = OrientedPoint::none();
      return true;
    }
    if (!json.is_object()) return context.Fail("expected \"none\" or {\"position\", \"rotation\"}");
    // A key that is left out keeps its part of the zero pose, so {"position": ...} alone is
    // accepted. The result goes to the caller's variable only after every key has been read, and a
    // failure leaves that variable untouched.
    OrientedPoint pose = OrientedPoint::zero();
    for (auto it = json.begin(); it != json.end(); ++it) {
      auto scope = context.Key(it.key());
      if (it.key() == "position") {
        if (!Value<engine::Vector3>::Read(it.value(), pose.position, context)) return false;
      } else if (it.key() == "rotation") {
        if (!Value<engine::Quaternion>::Read(it.value(), pose.rotation, context)) return false;
      } else {
        return context.Fail("unknown key");
      }
    }
    out = OrientedPoint(pose.position, pose.rotation);
    return true;
  }
};

// A path with its flags held behind a shared pointer to a constant list. Writing puts out an empty
// list when that pointer is null.
template <>
struct Value<PointsPath> {
  static void Write(engine::JsonWriter& writer, const PointsPath& path) {
    writer.BeginObject();
    writer.Key("points");
    Value<std::vector<engine::Vector3>>::Write(writer, path.points);
    writer.Key("isOnGround");
    Value<std::vector<bool>>::Write(writer,
                                    path.isOnGround ? *path.isOnGround : std::vector<bool>());
    writer.Key("length");
    writer.Float(path.length);
    writer.Key("pointsStep");
    writer.Float(path.pointsStep);
    writer.Key("calculationRadius");
    writer.Float(path.calculationRadius);
    writer.EndObject();
  }
  static bool Read(const Json& json, PointsPath& out, Context& context) {
    if (!json.is_object()) return context.Fail("expected a path object");
    PointsPath path;
    // The flags are read into a plain list first, since the path holds them as constant and they
    // can be compared with the points only once both are known. The keys may come in any order.
    std::vector<bool> onGround;
    bool flagsGiven = false;
    for (auto it = json.begin(); it != json.end(); ++it) {
      auto scope = context.Key(it.key());
      bool ok = true;
      if (it.key() == "points") {
        ok = Value<std::vector<engine::Vector3>>::Read(it.value(), path.points, context);
      } else if (it.key() == "isOnGround") {
        ok = Value<std::vector<bool>>::Read(it.value(), onGround, context);
        flagsGiven = true;
      } else if (it.key() == "length") {
        ok = Value<float>::Read(it.value(), path.length, context);
      } else if (it.key() == "pointsStep") {
        ok = Value<float>::Read(it.value(), path.pointsStep, context);
      } else if (it.key() == "calculationRadius") {
        ok = Value<float>::Read(it.value(), path.calculationRadius, context);
      } else {
        return context.Fail("unknown key");
      }
      if (!ok) return false;
    }
    // Leaving the key out means that no point is on the ground: three points get three false
    // flags. A list that is given must match exactly, so two flags for three points are an error.
    if (!flagsGiven) onGround.assign(path.points.size(), false);
    if (onGround.size() != path.points.size()) {
      auto scope = context.Key("isOnGround");
      return context.Fail("needs one flag per point");
    }
    // Written as a negated comparison so that a step that is not a number fails along with zero
    // and negative ones. A path of no points or one point has no interval, and its step is not
    // checked.
    if (path.points.size() >= 2 && !(path.pointsStep > 0)) {
      auto scope = context.Key("pointsStep");
      return context.Fail("a path of two or more points needs a positive step");
    }
    path.isOnGround = std::make_shared<const std::vector<bool>>(std::move(onGround));
    out = std::move(path);
    return true;
  }
};

}  // namespace levelfile

namespace {

using levelfile::Context;
using levelfile::Value;

// The registry is a local static, built on first use, so a class may be registered during static
// initialisation without depending on the order of source files. The transparent comparison lets a
// string view be looked up without making a string of it.
std::map<std::string, LevelFile::ItemType, std::less<>>& ItemTypes() {
  static std::map<std::string, LevelFile::ItemType, std::less<>> types;
  return types;
}

// Names become folder names and template paths: letters, digits, '_', '+' and '-'.
bool PlainName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '+' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// "003_v01" and what may follow it ("_Mid_2"): the id and the version.
bool ParseName(std::string_view name, int32_t& id, int32_t& version) {
  size_t i = 0;
  auto digits = [&](int32_t& out, size_t minimum) {
    const size_t start = i;
    int64_t value = 0;
    // The bound stops the loop before the number can outgrow 32 bits: the largest value that still
    // takes a digit is 99999999, giving at most 999999999. A further digit stays unread and makes
    // the next check fail.
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && value < 100000000) {
      value = value * 10 + (name[i] - '0');
      ++i;
    }
    out = static_cast<int32_t>(value);
    return i - start >= minimum;
  };
  if (!digits(id, 3)) return false;
  if (name.substr(i, 2) != "_v") return false;
  i += 2;
  if (!digits(version, 2)) return false;
  return i == name.size() || name[i] == '_';
}

// Copies a parsed value to the writer, recursing through objects and arrays. The ordered JSON type
// iterates in insertion order, so settings come out in the order in which the item class added
// them.
void WriteJson(engine::JsonWriter& writer, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      writer.BeginObject();
      for (auto it = value.begin(); it != value.end(); ++it) {
        writer.Key(it.key());
        WriteJson(writer, it.value());
      }
      writer.EndObject();
      break;
    case Json::value_t::array:
      writer.BeginArray();
      for (const Json& item : value) WriteJson(writer, item);
      writer.EndArray();
      break;
    case Json::value_t::string:
      writer.String(value.get_ref<const std::string&>());
      break;
    case Json::value_t::boolean:
      writer.Bool(value.get<bool>());
      break;
    case Json::value_t::number_integer:
      writer.Int(value.get<int64_t>());
      break;
    // The library's parser stores whole numbers without a minus sign as unsigned and negative ones
    // as signed, so 5 comes through here and -5 through the case above.
    case Json::value_t::number_unsigned:
      writer.UInt(value.get<uint64_t>());
      break;
    case Json::value_t::number_float:
      // Held as the double of a float's shortest text: the same text comes out.
      writer.Float(static_cast<float>(value.get<double>()));
      break;
    // Null ends up here, together with the kinds that JSON text has no form for.
    default:
      writer.Null();
      break;
  }
}

// The controller's and the level's fields, as records of the file.
struct ControllerRecord {
  LevelFileController value;
  static auto Fields() {
    using C = LevelFileController;
    return std::make_tuple(
        engine::Field("levelTheme", &C::levelTheme),
        engine::Field("collectableGroupsEnabledStates", &C::collectableGroupsEnabledStates),
        engine::Field("collectableGroupsTypes", &C::collectableGroupsTypes),
        engine::Field("isActiveSetup1", &C::isActiveSetup1),
        engine::Field("isActiveSetup2", &C::isActiveSetup2),
        engine::Field("isActiveSetup3", &C::isActiveSetup3),
        engine::Field("isActiveSetup4", &C::isActiveSetup4),
        engine::Field("isActiveSetup5", &C::isActiveSetup5));
  }
};

// Works as the controller's table does, but stands as a function because the record type itself is
// passed to the reader and writer directly.
auto LevelFields() {
  using L = LevelFileLevel;
  return std::make_tuple(
      engine::Field("prefix", &L::prefix), engine::Field("environmentID", &L::environmentID),
      engine::Field("skinBoxes", &L::skinBoxes), engine::Field("skinCrates", &L::skinCrates),
      engine::Field("skinWalls", &L::skinWalls), engine::Field("skinSpikes", &L::skinSpikes),
      engine::Field("skinSliders", &L::skinSliders), engine::Field("skinHammers", &L::skinHammers),
      engine::Field("skinPropellers", &L::skinPropellers),
      engine::Field("skinBarriers", &L::skinBarriers),
      engine::Field("skipSkinablesSetupAtInit", &L::skipSkinablesSetupAtInit),
      engine::Field("pointStart", &L::pointStart), engine::Field("pointFinish", &L::pointFinish),
      engine::Field("spawnPointStart", &L::spawnPointStart),
      engine::Field("cameraPaths", &L::cameraPaths));
}

// Folds over the field table with the comma operator, which guarantees left-to-right order: key,
// value, next key, next value. The type of each member, stripped of const and reference, selects
// the Value specialisation that writes it.
template <class Record, class Fields>
void WriteRecord(engine::JsonWriter& writer, const Record& record, const Fields& fields) {
  writer.BeginObject();
  std::apply(
      [&](const auto&... field) {
        ((writer.Key(field.name),
          Value<std::remove_cvref_t<decltype(record.*(field.member))>>::Write(
              writer, record.*(field.member))),
         ...);
      },
      fields);
  writer.EndObject();
}

// Goes through the keys of the file and not through the fields, so a missing field keeps the value
// it had in the caller's record while an unknown key is an error.
template <class Record, class Fields>
bool ReadRecord(const Json& json, Record& out, const Fields& fields, Context& context) {
  if (!json.is_object()) return context.Fail("expected an object");
  // Work happens on a copy, which replaces the caller's record only at the end; a failure half way
  // leaves no mixture of old and new values.
  Record record = out;
  for (auto it = json.begin(); it != json.end(); ++it) {
    auto scope = context.Key(it.key());
    bool known = false;
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                // The fold visits every field for each key; once one has matched, the rest return
                // at once.
                if (known || field.name != it.key()) return;
                known = true;
                ok = Value<std::remove_cvref_t<decltype(record.*(field.member))>>::Read(
                    it.value(), record.*(field.member), context);
              }(),
              ...);
        },
        fields);
    if (!known) return context.Fail("unknown field");
    if (!ok) return false;
  }
  out = std::move(record);
  return true;
}

// Rejects the first key outside the list, so a misspelt optional key is reported instead of
// silently falling back to its default. The value must be an object; the callers check that first.
bool OnlyKeys(const Json& json, std::initializer_list<std::string_view> keys, Context& context) {
  for (auto it = json.begin(); it != json.end(); ++it) {
    bool known = false;
    for (std::string_view key : keys) known = known || it.key() == key;
    if (!known) {
      auto scope = context.Key(it.key());
      return context.Fail("unknown key");
    }
  }
  return true;
}

// An absent key counts as success and leaves the output at its default. Callers for whom a key is
// required have to test for it themselves beforehand.
template <class T>
bool ReadKey(const Json& object, std::string_view key, T& out, Context& context) {
  auto found = object.find(key);
  if (found == object.end()) return true;
  auto scope = context.Key(key);
  return Value<T>::Read(*found, out, context);
}

// An id: a positive whole number, or null for none (where allowed).
bool ReadId(const Json& json, int32_t& out, bool nullable, Context& context) {
  if (nullable && json.is_null()) {
    out = 0;
    return true;
  }
  // Zero is refused as input because it is the mark for "no item" in memory. With null allowed,
  // null gives 0, 7 gives 7, and 0 is an error.
  int32_t id = 0;
  if (!Value<int32_t>::Read(json, id, context)) return false;
  if (id <= 0) return context.Fail("ids are positive");
  out = id;
  return true;
}

// Checks one entry on its own: its keys, values, item class and settings. Whether the ids it
// mentions exist cannot be told yet, so Read checks that after the last item.
bool ReadItem(const Json& json, LevelFileItem& item, Context& context) {
  if (!json.is_object()) return context.Fail("expected an object");
  if (!OnlyKeys(json,
                {"id", "type", "name", "tag", "active", "template", "anchor", "children", "pivot",
                 "offsetPosition", "offsetRotation", "lockChildrenPosition", "lockChildrenRotation",
                 "worldPosition", "worldRotation", "levelSetup", "settings"},
                context)) {
    return false;
  }
  // This check has to come before the lookups by key below: on a constant JSON object, indexing
  // with a missing key is undefined behaviour.
  for (const char* required : {"id", "type"}) {
    if (!json.contains(required)) {
      auto scope = context.Key(required);
      return context.Fail("missing");
    }
  }
  {
    auto scope = context.Key("id");
    if (!ReadId(json["id"], item.id, false, context)) return false;
  }
  if (!ReadKey(json, "type", item.type, context)) return false;
  // The class is resolved early, because its functions are needed for the settings at the end, and
  // an unknown name is reported under the type key.
  const LevelFile::ItemType* type = LevelFile::FindItemType(item.type);
  if (!type) {
    auto scope = context.Key("type");
    return context.Fail("no item class is named '" + item.type + "'");
  }
  // Set before the optional keys are read, so an entry without a name is called after its class.
  item.name = item.type;
  if (!ReadKey(json, "name", item.name, context) || !ReadKey(json, "tag", item.tag, context) ||
      !ReadKey(json, "active", item.active, context)) {
    return false;
  }
  // Null and an absent key both mean no template. An empty string is refused, since the empty path
  // is how that case is held in memory.
  if (auto found = json.find("template"); found != json.end() && !found->is_null()) {
    auto scope = context.Key("template");
    if (!Value<std::string>::Read(*found, item.templatePath, context)) return false;
    if (item.templatePath.empty()) return context.Fail("a template path, or null");
  }
  if (auto anchor = json.find("anchor"); anchor != json.end()) {
    auto scope = context.Key("anchor");
    if (!anchor->is_object()) return context.Fail("expected {\"parent\", \"surface\", \"point\"}");
    if (!OnlyKeys(*anchor, {"parent", "surface", "point"}, context)) return false;
    if (auto parent = anchor->find("parent"); parent != anchor->end()) {
      auto inner = context.Key("parent");
      if (!ReadId(*parent, item.anchorParent, true, context)) return false;
    }
    if (!ReadKey(*anchor, "surface", item.anchorSurface, context) ||
        !ReadKey(*anchor, "point", item.anchorPoint, context)) {
      return false;
    }
  }
  if (auto children = json.find("children"); children != json.end()) {
    auto scope = context.Key("children");
    if (!children->is_array()) return context.Fail("expected an array of ids");
    // Emptied first, so the list in the file replaces any default instead of adding to it.
    item.children.clear();
    for (size_t i = 0; i < children->size(); ++i) {
      auto index = context.Index(i);
      int32_t id = 0;
      if (!ReadId((*children)[i], id, false, context)) return false;
      item.children.push_back(id);
    }
  }
  if (auto pivot = json.find("pivot"); pivot != json.end()) {
    auto scope = context.Key("pivot");
    if (!pivot->is_object()) return context.Fail("expected {\"surface\", \"point\", \"offset\"}");
    if (!OnlyKeys(*pivot, {"surface", "point", "offset"}, context)) return false;
    if (!ReadKey(*pivot, "surface", item.pivotSurface, context) ||
        !ReadKey(*pivot, "point", item.pivotPoint, context) ||
        !ReadKey(*pivot, "offset", item.pivotOffset, context)) {
      return false;
    }
  }
  if (!ReadKey(json, "offsetPosition", item.offsetPosition, context) ||
      !ReadKey(json, "offsetRotation", item.offsetRotation, context) ||
      !ReadKey(json, "lockChildrenPosition", item.lockChildrenPosition, context) ||
      !ReadKey(json, "lockChildrenRotation", item.lockChildrenRotation, context) ||
      !ReadKey(json, "worldPosition", item.worldPosition, context) ||
      !ReadKey(json, "worldRotation", item.worldRotation, context) ||
      !ReadKey(json, "levelSetup", item.levelSetup, context)) {
    return false;
  }
  // Settings are checked on a loose item of the class and kept as that item writes them.
  std::unique_ptr<LevelItem> scratch = type->make();
  if (auto settings = json.find("settings"); settings != json.end()) {
    std::string error;
    if (!type->readSettings(*scratch, *settings, error)) return context.Adopt(".settings" + error);
  }
  // Written back even when the entry has no settings, so the document then holds what a newly made
  // item writes. An entry that names just some settings is likewise completed from the scratch
  // item.
  type->writeSettings(*scratch, item.settings);
  return true;
}

// Remembers whether Build has pinned the clock and the ids, so that End knows if there is anything
// to undo.
struct PinnedIds {
  bool active = false;
};
// Far above the process-wide sequence, which never gets near it.
constexpr int PINNED_INSTANCE_IDS = 1 << 30;
PinnedIds& Pin() {
  static PinnedIds pin;
  return pin;
}

// The ids of one level: 65536 of them from a start that the level's resource name picks among
// 2^40, so levels of different names never meet (an FNV-1a hash of the name).
int64_t IdClockTicks(const std::string& resourceName) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : resourceName) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  constexpr int64_t UNIQUE_ID_EPOCH_TICKS = 637793568000000000LL;
  // The mask keeps the low 40 bits of the hash. One is added before the shift by 16, so slot 0
  // starts 65536 ticks after the epoch and slot 1 at 131072. The largest offset is 2^56, and the
  // sum stays well within 64 bits.
  const int64_t slot = static_cast<int64_t>(hash & ((1ull << 40) - 1));
  return UNIQUE_ID_EPOCH_TICKS + ((slot + 1) << 16);
}

// Rotations are kept in the document as written; what the scene gets is unit length.
engine::Quaternion Unit(const engine::Quaternion& q) { return glm::normalize(q); }
OrientedPoint Unit(const OrientedPoint& pose) {
  // A pose of none passes through unchanged, because its marker must still be recognised
  // afterwards.
  return pose.isNone() ? pose : OrientedPoint(pose.position, Unit(pose.rotation));
}

}  // namespace

// A prefix is joined with an underscore: prefix "A" and name "003_v01" give "A_003_v01". Without a
// prefix the name stands alone.
std::string LevelFileDocument::ResourceName() const {
  return level.prefix.empty() ? name : level.prefix + "_" + name;
}

std::string LevelFileDocument::ResourcePath() const {
  return ResourceHandler::GetLevelResourcePath(ResourceName(), pool);
}

// The result of the parse is ignored here. A document that came from Read has a name that parses;
// for others the digits found so far are returned, or 0 when there are none.
int32_t LevelFileDocument::Id() const {
  int32_t id = 0;
  int32_t version = 0;
  ParseName(name, id, version);
  return id;
}

int32_t LevelFileDocument::Version() const {
  int32_t id = 0;
  int32_t version = 0;
  ParseName(name, id, version);
  return version;
}

void LevelFile::AddItemType(ItemType type) {
  std::string name = type.name;
  // Registering a name again replaces the earlier entry in place. Map nodes do not move, so
  // pointers handed out by FindItemType survive further registrations.
  ItemTypes()[name] = std::move(type);
}

const LevelFile::ItemType* LevelFile::FindItemType(std::string_view name) {
  auto it = ItemTypes().find(name);
  return it == ItemTypes().end() ? nullptr : &it->second;
}

// An item whose class is not registered gives an empty object, not an error.
Json LevelFile::SettingsOf(const LevelItem& item) {
  Json settings = Json::object();
  if (const ItemType* type = FindItemType(item.GetType().name)) {
    type->writeSettings(item, settings);
  }
  return settings;
}

// Validates in two rounds: first every key and value, then the links between items. The first
// problem ends the read, and the result then carries an error that begins with the file name; the
// document is filled in only when everything has passed.
LevelFile::ReadResult LevelFile::Read(std::string_view text, const std::string& fileName) {
  ReadResult result;
  Json json;
  engine::JsonResult parsed = engine::JsonRecord::ParseQuietly(text, json);
  if (!parsed.ok) {
    result.error = fileName + ": " + parsed.error;
    return result;
  }
  Context context(fileName + ": (document)");
  auto fail = [&] {
    result.error = context.Error();
    return result;
  };
  if (!json.is_object()) {
    context.Fail("expected an object with \"format\", \"name\" and \"items\"");
    return fail();
  }
  if (!OnlyKeys(json, {"format", "name", "pool", "controller", "level", "panorama", "items"},
                context)) {
    return fail();
  }
  for (const char* required : {"format", "name", "items"}) {
    if (!json.contains(required)) {
      auto scope = context.Key(required);
      context.Fail("missing");
      return fail();
    }
  }
  LevelFileDocument document;
  int32_t format = 0;
  if (!ReadKey(json, "format", format, context)) return fail();
  // The format must match exactly, and it is checked before the other values so that text in
  // another format is reported as such and not as a series of odd fields.
  if (format != LevelFileDocument::FORMAT) {
    auto scope = context.Key("format");
    context.Fail("expected format " + std::to_string(LevelFileDocument::FORMAT));
    return fail();
  }
  if (!ReadKey(json, "name", document.name, context) ||
      !ReadKey(json, "pool", document.pool, context)) {
    return fail();
  }
  int32_t id = 0;
  int32_t version = 0;
  if (!PlainName(document.name) || !ParseName(document.name, id, version)) {
    auto scope = context.Key("name");
    context.Fail("expected <id>_v<version> ('003_v01'), sections followed by _<type>_<number>");
    return fail();
  }
  if (!document.pool.empty() && !PlainName(document.pool)) {
    auto scope = context.Key("pool");
    context.Fail("a pool name of letters, digits, '_', '+' and '-'");
    return fail();
  }
  if (auto controller = json.find("controller"); controller != json.end()) {
    auto scope = context.Key("controller");
    if (!ReadRecord(*controller, document.controller, ControllerRecord::Fields(), context))
      return fail();
    // The lists have one entry per group, and a list in the file replaces the default whole. A
    // file that gives three states would therefore leave two groups without one, and is refused.
    if (document.controller.collectableGroupsEnabledStates.size() != 5 ||
        document.controller.collectableGroupsTypes.size() != 5) {
      context.Fail("one entry per collectable group (5)");
      return fail();
    }
  }
  if (auto level = json.find("level"); level != json.end()) {
    auto scope = context.Key("level");
    if (!ReadRecord(*level, document.level, LevelFields(), context)) return fail();
    if (!document.level.prefix.empty() && !PlainName(document.level.prefix)) {
      auto inner = context.Key("prefix");
      context.Fail("a prefix of letters, digits, '_', '+' and '-'");
      return fail();
    }
  }
  if (!ReadKey(json, "panorama", document.panorama, context)) return fail();
  const Json& items = json["items"];
  if (!items.is_array()) {
    auto scope = context.Key("items");
    context.Fail("expected an array");
    return fail();
  }
  std::set<int32_t> ids;
  for (size_t i = 0; i < items.size(); ++i) {
    LevelFileItem item;
    const Json& entry = items[i];
    std::string at = "items[" + std::to_string(i) + "]";
    // The id is taken for the error label before the entry has been checked, and only if it is a
    // whole number. A problem then reads like "items[3] (id 17)", or "items[3]" when there is no
    // usable id.
    if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer()) {
      at += " (id " + std::to_string(entry["id"].get<int64_t>()) + ")";
    }
    Context itemContext(fileName + ": " + at);
    if (!ReadItem(entry, item, itemContext)) {
      result.error = itemContext.Error();
      return result;
    }
    // The set refuses a second insert of the same id, so the error names the later of the two
    // items. Links are made by id, and a duplicate would leave it open which item is meant.
    if (!ids.insert(item.id).second) {
      auto scope = itemContext.Key("id");
      itemContext.Fail("id " + std::to_string(item.id) + " is used by an earlier item");
      result.error = itemContext.Error();
      return result;
    }
    document.items.push_back(std::move(item));
  }
  // Links are checked in a second round because an item may point to one further down: item 5 may
  // be anchored to item 9 before item 9 has been read.
  for (size_t i = 0; i < document.items.size(); ++i) {
    const LevelFileItem& item = document.items[i];
    Context itemContext(fileName + ": items[" + std::to_string(i) + "] (id " +
                        std::to_string(item.id) + ")");
    // Zero stands for no anchor and needs no match.
    if (item.anchorParent != 0 && !ids.contains(item.anchorParent)) {
      auto scope = itemContext.Key("anchor");
      auto inner = itemContext.Key("parent");
      itemContext.Fail("no item has the id " + std::to_string(item.anchorParent));
      result.error = itemContext.Error();
      return result;
    }
    for (size_t c = 0; c < item.children.size(); ++c) {
      if (ids.contains(item.children[c])) continue;
      auto scope = itemContext.Key("children");
      auto index = itemContext.Index(c);
      itemContext.Fail("no item has the id " + std::to_string(item.children[c]));
      result.error = itemContext.Error();
      return result;
    }
  }
  result.document = std::move(document);
  return result;
}

// The path takes the place of the file name in Read, so errors from reading the file and from its
// content start alike.
LevelFile::ReadResult LevelFile::ReadFile(const std::filesystem::path& file) {
  std::optional<std::string> text = engine::Files::ReadAllText(file);
  if (!text) {
    ReadResult result;
    result.error = file.string() + ": cannot be read";
    return result;
  }
  return Read(*text, file.string());
}

// Keys come out in one fixed order and most are written even at their default value, so two
// versions of a level compare line by line. The empty template path and the parent id 0 become
// null, which ReadItem turns back into the same values.
std::string LevelFile::Write(const LevelFileDocument& document) {
  engine::JsonWriter writer(true);
  writer.BeginObject();
  writer.Key("format");
  writer.Int(LevelFileDocument::FORMAT);
  writer.Key("name");
  writer.String(document.name);
  writer.Key("pool");
  writer.String(document.pool);
  writer.Key("controller");
  WriteRecord(writer, document.controller, ControllerRecord::Fields());
  writer.Key("level");
  WriteRecord(writer, document.level, LevelFields());
  // A panorama of none leaves its key out altogether, unlike the poses in the level record, which
  // are written as "none".
  if (!document.panorama.isNone()) {
    writer.Key("panorama");
    Value<OrientedPoint>::Write(writer, document.panorama);
  }
  writer.Key("items");
  writer.BeginArray();
  for (const LevelFileItem& item : document.items) {
    writer.BeginObject();
    writer.Key("id");
    writer.Int(item.id);
    writer.Key("type");
    writer.String(item.type);
    writer.Key("name");
    writer.String(item.name);
    writer.Key("tag");
    writer.String(item.tag);
    writer.Key("active");
    writer.Bool(item.active);
    writer.Key("template");
    if (item.templatePath.empty()) {
      writer.Null();
    } else {
      writer.String(item.templatePath);
    }
    writer.Key("anchor");
    writer.BeginObject();
    writer.Key("parent");
    if (item.anchorParent == 0) {
      writer.Null();
    } else {
      writer.Int(item.anchorParent);
    }
    writer.Key("surface");
    writer.Int(item.anchorSurface);
    writer.Key("point");
    Value<engine::Vector2>::Write(writer, item.anchorPoint);
    writer.EndObject();
    writer.Key("children");
    Value<std::vector<int32_t>>::Write(writer, item.children);
    writer.Key("pivot");
    writer.BeginObject();
    writer.Key("surface");
    writer.Int(item.pivotSurface);
    writer.Key("point");
    Value<engine::Vector2>::Write(writer, item.pivotPoint);
    writer.Key("offset");
    Value<engine::Vector3>::Write(writer, item.pivotOffset);
    writer.EndObject();
    writer.Key("offsetPosition");
    Value<engine::Vector3>::Write(writer, item.offsetPosition);
    writer.Key("offsetRotation");
    Value<engine::Quaternion>::Write(writer, item.offsetRotation);
    writer.Key("lockChildrenPosition");
    writer.Bool(item.lockChildrenPosition);
    writer.Key("lockChildrenRotation");
    writer.Bool(item.lockChildrenRotation);
    writer.Key("worldPosition");
    Value<engine::Vector3>::Write(writer, item.worldPosition);
    writer.Key("worldRotation");
    Value<engine::Quaternion>::Write(writer, item.worldRotation);
    writer.Key("levelSetup");
    Value<LevelSetup>::Write(writer, item.levelSetup);
    writer.Key("settings");
    WriteJson(writer, item.settings);
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return writer.Take() + "\n";
}

// The pointer form of the cast gives null on a mismatch, and it matches derived classes too, so
// every item class counts through LevelItem.
bool LevelFile::AuthoringOnly(const engine::Component& component) {
  return dynamic_cast<const LevelItem*>(&component) ||
         dynamic_cast<const LevelController*>(&component) ||
         dynamic_cast<const SelectParent*>(&component);
}

// Builds in passes: objects with their fields, then the links between items, then activation, then
// a refresh by the controller. The ids stay pinned after it returns, also when an item fails, so
// the caller has to call End when done with the level.
LevelFile::Loaded LevelFile::Build(const LevelFileDocument& document) {
  Loaded loaded;
  engine::Engine* engine = engine::Engine::Current();
  // This test comes before anything global is changed, so a refusal leaves an earlier level's
  // pinned ids as they were.
  if (!engine || engine::Application::IsPlaying()) {
    loaded.error = "the authoring pass needs an engine that is not running";
    return loaded;
  }
  // The ids of this level, whatever was handed out before.
  End();
  // The clock now gives the same ticks on every call. Ids made from it differ through the sequence
  // alone, which is why that is reset right after.
  engine::WallClock::SetSource([ticks = IdClockTicks(document.ResourcePath())] { return ticks; });
  Utils::ResetUniqueIDSequence();
  // Object ids too: baked names may carry them (the camera paths), and the same file must give
  // the same bytes whatever else the run baked.
  engine::Object::PinInstanceIds(PINNED_INSTANCE_IDS);
  Pin().active = true;

  // The guard puts the earlier mode back on every way out, including the early returns for a
  // faulty item.
  const bool wasAuthoring = engine::Application::IsAuthoringMode();
  engine::Application::SetAuthoringMode(true);
  struct Restore {
    bool mode;
    ~Restore() { engine::Application::SetAuthoringMode(mode); }
  } restore{wasAuthoring};

  engine::GameObject* root = LevelController::parentLevelObject();
  LevelController* controller = LevelController::parentLevel();
  Level* level = LevelController::level();
  const LevelFileController& c = document.controller;
  controller->levelTheme = c.levelTheme;
  controller->collectableGroupsEnabledStates = c.collectableGroupsEnabledStates;
  controller->collectableGroupsTypes = c.collectableGroupsTypes;
  controller->isActiveSetup1 = c.isActiveSetup1;
  controller->isActiveSetup2 = c.isActiveSetup2;
  controller->isActiveSetup3 = c.isActiveSetup3;
  controller->isActiveSetup4 = c.isActiveSetup4;
  controller->isActiveSetup5 = c.isActiveSetup5;
  const LevelFileLevel& l = document.level;
  level->id = document.Id();
  level->version = document.Version();
  level->prefix = l.prefix;
  level->environmentID = l.environmentID;
  level->skinBoxes = l.skinBoxes;
  level->skinCrates = l.skinCrates;
  level->skinWalls = l.skinWalls;
  level->skinSpikes = l.skinSpikes;
  level->skinSliders = l.skinSliders;
  level->skinHammers = l.skinHammers;
  level->skinPropellers = l.skinPropellers;
  level->skinBarriers = l.skinBarriers;
  level->skipSkinablesSetupAtInit = l.skipSkinablesSetupAtInit;

  // Objects first, inactive, so that every item has its fields and links before the creation
  // hooks run, as when a saved scene opens.
  std::map<int32_t, LevelItem*> byId;
  std::vector<engine::GameObject*> objects;
  // Everything made so far hangs under the root, so destroying the root clears a half-built level.
  auto fail = [&](size_t index, const std::string& message) {
    loaded.error = "items[" + std::to_string(index) + "] (id " +
                   std::to_string(document.items[index].id) + "): " + message;
    engine::DestroyImmediate(root);
    return loaded;
  };
  for (size_t i = 0; i < document.items.size(); ++i) {
    const LevelFileItem& entry = document.items[i];
    const ItemType* type = FindItemType(entry.type);
    if (!type) return fail(i, "type: no item class is named '" + entry.type + "'");
    engine::GameObject* go = nullptr;
    if (!entry.templatePath.empty()) {
      engine::GameObject* original = engine::Resources::LoadTemplate(entry.templatePath);
      if (!original) {
        return fail(i, "template: '" + entry.templatePath + "' is missing or did not load");
      }
      // The template is switched off while it is copied, so the copy starts inactive and its hooks
      // wait for the activation pass. Its own state is put back right away, since the same
      // template may be loaded again for another item.
      const bool active = original->IsActiveSelf();
      original->SetActive(false);
      go = engine::Instantiate(original, root->GetTransform());
      original->SetActive(active);
    } else {
      go = engine::GameObject::Create(entry.name, &engine->GetLiveScene());
      go->SetActive(false);
      go->GetTransform()->SetParent(root->GetTransform(), false);
    }
    go->SetName(entry.name);
    go->SetTag(entry.tag);
    objects.push_back(go);
    // A template may already carry the item component. That one is then used, so the object does
    // not end up with two.
    LevelItem* item = type->find(*go);
    if (!item) item = type->add(*go);
    std::string error;
    if (!type->readSettings(*item, entry.settings, error)) return fail(i, "settings" + error);
    item->instanceId = entry.id;
    item->anchorSurfaceIndex = entry.anchorSurface;
    item->anchorSurfacePoint = entry.anchorPoint;
    item->pivotSurfaceIndex = entry.pivotSurface;
    item->pivotSurfacePoint = entry.pivotPoint;
    item->pivotSurfacePointOffset = entry.pivotOffset;
    item->offsetPosition = entry.offsetPosition;
    // The rotation is normalised for the scene only; the document keeps the numbers from the file,
    // so writing it again does not change them.
    item->offsetRotation = Unit(entry.offsetRotation);
    item->lockChildrenPosition = entry.lockChildrenPosition;
    item->lockChildrenRotation = entry.lockChildrenRotation;
    item->worldPosition = entry.worldPosition;
    item->worldRotation = Unit(entry.worldRotation);
    item->levelSetup = entry.levelSetup;
    // A templated object gets no marker here; the child is added just to objects that were created
    // empty.
    if (type->levelObjectChild && entry.templatePath.empty()) {
      engine::GameObject* marker =
          engine::GameObject::Create("LevelObject", &engine->GetLiveScene());
      marker->GetTransform()->SetParent(go->GetTransform(), false);
    }
    byId[entry.id] = item;
  }
  // Links need a pass of their own, because an item may refer to one that comes later and every
  // item must be in the map first. Read has checked that the ids exist; looking up an unknown one
  // here would add a null entry.
  for (const LevelFileItem& entry : document.items) {
    LevelItem* item = byId[entry.id];
    if (entry.anchorParent != 0)
      item->anchorParent = engine::Ref<LevelItem>(byId[entry.anchorParent]);
    // A template may bring links of its own; the list in the file replaces them.
    item->anchoredChildren.clear();
    for (int32_t child : entry.children) {
      item->anchoredChildren.push_back(engine::Ref<LevelItem>(byId[child]));
    }
  }
  // The creation hooks run Init, which puts the pivot on its surface's default point: the file's
  // point is the one the item was saved with.
  for (size_t i = 0; i < document.items.size(); ++i) {
    const LevelFileItem& entry = document.items[i];
    objects[i]->SetActive(entry.active);
    byId[entry.id]->pivotSurfacePoint = entry.pivotPoint;
  }
  if (!document.panorama.isNone()) {
    engine::GameObject* panorama = engine::GameObject::Create(
        std::string(LevelController::PANORAMA_CAMERA_NAME), &engine->GetLiveScene());
    panorama->GetTransform()->SetParent(root->GetTransform(), false);
    panorama->GetTransform()->SetPositionAndRotation(document.panorama.position,
                                                     Unit(document.panorama.rotation));
  }
  // The refresh needs the finished links and active objects. Destruction that is due is carried
  // out right after it, so the caller does not get a scene with objects about to vanish.
  controller->Refresh(false);
  engine->RunDueDestroys();
  loaded.controller = controller;
  loaded.level = level;
  return loaded;
}

// Expects the controller from a successful Build, with the ids still pinned. It destroys that
// controller, so the caller's reference is dead afterwards; the returned text holds what
// PrepareForGame reported.
std::string LevelFile::Bake(const LevelFileDocument& document, LevelController& controller) {
  engine::Engine& engine = engine::Engine::Require();
  Level* level = controller.GetGameObject()->GetComponent<Level>();
  engine::GameObject* root = controller.GetGameObject();
  std::string problems = controller.PrepareForGame();
  if (level) {
    const LevelFileLevel& l = document.level;
    // The points from the file are applied after PrepareForGame, so they win over whatever the
    // level holds by then. A pose of none leaves the level's own value in place.
    if (!l.pointStart.isNone()) level->pointStart = Unit(l.pointStart);
    if (!l.pointFinish.isNone()) level->pointFinish = Unit(l.pointFinish);
    if (!l.spawnPointStart.isNone()) {
      level->hasSpawnPointStart = true;
      level->spawnPointStart = Unit(l.spawnPointStart);
    }
    // Camera paths are added to those the level already has, and do not replace them.
    for (const PointsPath& path : l.cameraPaths) level->cameraPaths.push_back(path);
  }
  // The level and the root were fetched above because they can no longer be reached through the
  // controller from here on.
  engine::DestroyImmediate(&controller);
  root->SetName(document.ResourceName());
  engine.RunDueDestroys();
  return problems;
}

// Undoes the pinning done by Build and does nothing when none is active, so it may be called
// twice, or before any level was built. Build calls it too, which lets levels follow each other
// without carrying ids over.
void LevelFile::End() {
  if (!Pin().active) return;
  engine::WallClock::Reset();
  Utils::ResetUniqueIDSequence();
  engine::Object::UnpinInstanceIds();
  Pin().active = false;
}

}  // namespace game
