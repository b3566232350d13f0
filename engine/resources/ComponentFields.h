#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/json/JsonReadContext.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace engine {

// Component types that resource templates may name, with the reader of their declared fields.
// Every key of a component entry other than "type" and "enabled" must be a declared field: a
// typo is an error, not a silently ignored value. Fields are read straight into the members, past
// the setters; a type whose setters refuse values says so in
//   bool CheckFields(JsonReadContext& context) const
// which fails the template (entering the field's key) when a value read is one it would refuse.
//
// Writing goes the other way, field by field in declared order, for the template writer. A field
// whose type has no written form makes the component unwritable: the writer is told which one.
class ComponentFields {
 public:
  using Reader = bool (*)(Component&, const nlohmann::ordered_json&, JsonReadContext&);
  // Writes the declared fields as keys of the open object; false with `unwritable` naming the
  // first field it cannot write.
  using Writer = bool (*)(const Component&, JsonWriter&, std::string& unwritable);

  template <class T>
  static void Register() {
    ComponentRegistry::Register<T>();
    Add(ComponentType::Of<T>().name, &ReadFields<T>, &WriteFields<T>);
  }
  static const Reader* Find(std::string_view typeName);
  static const Writer* FindWriter(std::string_view typeName);

 private:
  static void Add(const std::string& typeName, Reader reader, Writer writer);

  template <class T>
  static bool WriteFields(const Component& component, JsonWriter& writer, std::string& unwritable) {
    if constexpr (IsRecord<T>) {
      bool ok = true;
      ForEachField(static_cast<const T&>(component),
                   [&](std::string_view name, const auto& member) {
                     using Member = std::remove_cvref_t<decltype(member)>;
                     if (!ok || EntryKey(name)) return;
                     if constexpr (JsonWritable<Member>) {
                       writer.Key(name);
                       JsonTraits<Member>::Write(writer, member);
                     } else {
                       unwritable = std::string(name);
                       ok = false;
                     }
                   });
      return ok;
    } else {
      return true;
    }
  }

  template <class T>
  static bool ReadFields(Component& component, const nlohmann::ordered_json& entry,
                         JsonReadContext& context) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      const std::string& key = it.key();
      if (EntryKey(key)) continue;
      if (!Declares<T>(key)) {
        auto scope = context.Enter(key);
        return context.Fail("unknown field of " + ComponentType::Of<T>().name);
      }
    }
    if constexpr (IsRecord<T>) {
      bool ok = true;
      ForEachField(static_cast<T&>(component), [&](std::string_view name, auto& member) {
        ok = ok && (EntryKey(name) || detail::ReadMember(entry, name, member, context));
      });
      if constexpr (requires(const T& t, JsonReadContext& c) { t.CheckFields(c); }) {
        ok = ok && static_cast<const T&>(component).CheckFields(context);
      }
      return ok;
    } else {
      return true;
    }
  }

  // Keys of the entry itself. A field of the same name (an item's own "type") is neither read
  // nor written: the key already says something else.
  static bool EntryKey(std::string_view key) { return key == "type" || key == "enabled"; }

  template <class T>
  static bool Declares(std::string_view key) {
    if constexpr (IsRecord<T>) {
      bool found = false;
      std::apply([&](const auto&... field) { ((found = found || field.name == key), ...); },
                 T::Fields());
      return found;
    } else {
      return false;
    }
  }
};

}  // namespace engine
