#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

// One declared field of a plain record: its stored name and where it lives in the record.
template <class Owner, class Member>
struct Field {
  using OwnerType = Owner;
  std::string_view name;
  Member Owner::*member;

  constexpr Field(std::string_view fieldName, Member Owner::*fieldMember)
      : name(fieldName), member(fieldMember) {}
};

template <class T>
struct IsTuple : std::false_type {};
template <class... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

// A record declares its fields once, base record's first:
//   static constexpr auto Fields() { return std::tuple_cat(Base::Fields(), std::make_tuple(
//       engine::Field("name", &Saved::name))); }
template <class T>
concept IsRecord = requires {
  T::Fields();
}
&&IsTuple<decltype(T::Fields())>::value;

// Calls visitor(name, member) for every declared field in declaration order; the member is const
// when the record is.
template <class T, class Visitor>
requires IsRecord<std::remove_const_t<T>>
constexpr void ForEachField(T& record, Visitor&& visitor) {
  std::apply([&](const auto&... field) { (visitor(field.name, record.*(field.member)), ...); },
             std::remove_const_t<T>::Fields());
}

}  // namespace engine
