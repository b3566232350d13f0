/*
 * Turns a component class T into an ItemType entry: its type name and functions that hide T behind
 * LevelItem. Reading and writing walk the same fields through ForEachStoredField, so the keys that
 * are written are the keys that are accepted. The static casts to T are unchecked, so an entry
 * must be given only items of its own class, such as those it added, found or made.
 */
#pragma once

// Registering an item class for the level authoring file: its settings are the fields its
// Fields() declares below LevelItem, in that order.

#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/LevelFileValues.h"
#include "src/authoring/LevelItem.h"

namespace game {

template <class T>
void LevelFile::RegisterItem(bool levelObjectChild) {
  using Json = nlohmann::ordered_json;
  ItemType type;
  type.name = engine::ComponentType::Of<T>().name;
  type.levelObjectChild = levelObjectChild;
  type.add = [](engine::GameObject& go) -> LevelItem* { return go.AddComponent<T>(); };
  type.find = [](engine::GameObject& go) -> LevelItem* {
    for (LevelItem* item : go.GetComponents<LevelItem>()) {
      // Compares the type objects themselves, so an item of a class derived from T does not match.
      if (&item->GetType() == &engine::ComponentType::Of<T>()) return item;
    }
    return nullptr;
  };
  type.make = [] { return std::unique_ptr<LevelItem>(std::make_unique<T>()); };
  type.readSettings = [](LevelItem& item, const Json& json, std::string& error) {
    // Starts with an empty path, so the error begins with the field (".length: ...") and
    // Context::Adopt can append it to the caller's path.
    levelfile::Context context("");
    if (!json.is_object()) {
      context.Fail("expected an object");
      error = context.Error();
      return false;
    }
    T& typed = static_cast<T&>(item);
    // Keys are all checked before a field is read: an unknown one leaves the item untouched.
    for (auto it = json.begin(); it != json.end(); ++it) {
      bool known = false;
      levelfile::ForEachStoredField<LevelItem>(
          typed, [&](std::string_view name, auto&) { known = known || name == it.key(); });
      if (!known) {
        auto scope = context.Key(it.key());
        context.Fail("unknown field of " + engine::ComponentType::Of<T>().name);
        error = context.Error();
        return false;
      }
    }
    bool ok = true;
    // Members are read in place; those read before a failure keep their new values.
    levelfile::ForEachStoredField<LevelItem>(typed, [&](std::string_view name, auto& member) {
      if (!ok) return;
      auto found = json.find(name);
      if (found == json.end()) return;
      auto scope = context.Key(name);
      ok = levelfile::CheckRange(name, *found, context) &&
           levelfile::Value<std::remove_cvref_t<decltype(member)>>::Read(*found, member, context);
    });
    if (!ok) error = context.Error();
    return ok;
  };
  type.writeSettings = [](const LevelItem& item, Json& out) {
    engine::JsonWriter writer;
    writer.BeginObject();
    levelfile::ForEachStoredField<LevelItem>(
        static_cast<const T&>(item), [&](std::string_view name, const auto& member) {
          writer.Key(name);
          levelfile::Value<std::remove_cvref_t<decltype(member)>>::Write(writer, member);
        });
    writer.EndObject();
    // Goes through the written text, so the numbers kept are those a file would give.
    engine::JsonRecord::ParseQuietly(writer.Text(), out);
  };
  AddItemType(std::move(type));
}

}  // namespace game
