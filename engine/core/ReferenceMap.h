#pragma once

#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"

namespace engine {

namespace detail {
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class M>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {};
}  // namespace detail

// Maps the objects and components of an original tree to their copies while an instance is made,
// so references inside the tree point into the copy and references outside it stay as they are.
class ReferenceMap {
 public:
  void Add(const Object* original, Object* copy) { map[original] = copy; }

  Object* Find(const Object* original) const {
    auto it = map.find(original);
    return it == map.end() ? nullptr : it->second;
  }

  template <class T>
  void Remap(Ref<T>& ref) const {
    T* target = ref.Get();
    if (!target) return;
    if (Object* copy = Find(target)) ref = Ref<T>(dynamic_cast<T*>(copy));
  }
  template <class T>
  void Remap(std::vector<Ref<T>>& refs) const {
    for (Ref<T>& ref : refs) Remap(ref);
  }
  template <class T>
  void Remap(T*& pointer) const {
    if (!pointer) return;
    if (Object* copy = Find(pointer)) pointer = dynamic_cast<T*>(copy);
  }

  // Walks the fields a record type declares in Fields() and remaps every reference among them.
  template <class Record>
  void RemapFields(Record& record) const {
    std::apply([&](const auto&... field) { (RemapMember(record.*(field.member)), ...); },
               Record::Fields());
  }

 private:
  template <class M>
  void RemapMember(M& member) const {
    if constexpr (detail::IsRef<M>::value || detail::IsRefVector<M>::value) Remap(member);
  }

  std::unordered_map<const Object*, Object*> map;
};

}  // namespace engine
