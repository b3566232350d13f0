/*
 * Looks up registry fields by object or by name, and formats large amounts for display. Both
 * lookups walk the same field list as the template binding, so a field missing from Fields() can't
 * be found here. Type checks at compile time pick out the members each lookup can use.
 */
#include "src/ui/UI.h"

#include <cstdio>
#include <tuple>
#include <type_traits>

#include "src/foundation/Single.h"

namespace game {

namespace {
constexpr const char* THIN_SPACE = "\xE2\x80\x89";

template <class T>
struct IsRef : std::false_type {};
// Matches a plain Ref only, so a list of refs such as inGameSphereSlots is passed over by both
// lookups.
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
const engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  const T* target = ref.Get();
  if (!target) return nullptr;
  if constexpr (std::is_base_of_v<engine::GameObject, T>) {
    return target;
  } else {
    return target->GetGameObject();
  }
}
}  // namespace

engine::EventToken UI::AddOnLoaded(std::function<void()> handler) {
  return OnLoaded.Add(std::move(handler));
}

bool UI::RemoveOnLoaded(engine::EventToken token) { return OnLoaded.Remove(token); }

std::string UI::FieldNameOf(const engine::GameObject* object) const {
  if (!object) return {};
  std::string found;
  engine::ForEachField(*this, [&](std::string_view name, const auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsRef<Member>::value) {
      // The first match in Fields() order wins when several fields lead to one object. Unbound
      // fields give null, which never equals the object checked above.
      if (found.empty() && ObjectOf(member) == object) found = name;
    }
  });
  return found;
}

bool UI::HasField(std::string_view field) {
  return std::apply([&](const auto&... declared) { return ((declared.name == field) || ...); },
                    Fields());
}

UIItem* UI::ElementOf(std::string_view field) const {
  UIItem* element = nullptr;
  engine::ForEachField(*this, [&](std::string_view name, const auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsRef<Member>::value) {
      using Target = typename IsRef<Member>::Target;
      // Must be decided at compile time: a target of another kind has no conversion to UIItem* and
      // the assignment wouldn't compile.
      if constexpr (std::is_base_of_v<UIItem, Target>) {
        if (name == field) element = member.Get();
      }
    }
  });
  return element;
}

UI* UI::Instance() { return Single<UI>::Get(); }

std::string UI::FormatHighAmount(int value) {
  if (value < 10000) return std::to_string(value);
  const int millions = value / 1000000;
  const int thousands = value / 1000 % 1000;
  const int units = value % 1000;
  char buffer[48];
  // Groups after the first are padded to three digits, so 1002003 gives 1, 002, 003. Without
  // millions, thousands is at least 10 here and needs no padding: 12045 gives 12, 045.
  if (millions > 0) {
    std::snprintf(buffer, sizeof buffer, "%d%s%03d%s%03d", millions, THIN_SPACE, thousands,
                  THIN_SPACE, units);
  } else {
    std::snprintf(buffer, sizeof buffer, "%d%s%03d", thousands, THIN_SPACE, units);
  }
  return buffer;
}

}  // namespace game
