#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map whose enumeration follows insertion order: new keys go to the end, assigning to an existing
// key keeps its place, and erasing closes the gap. Lookups are hashed.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // The value for the key, inserted default-constructed at the end when missing.
  Value& operator[](const Key& key) {
    auto found = index.find(key);
    if (found != index.end()) return entries[found->second].second;
    index.emplace(key, entries.size());
    entries.emplace_back(key, Value{});
    return entries.back().second;
  }

  // Adds at the end; false (and nothing changes) when the key is already there.
  bool Insert(const Key& key, Value value) {
    if (index.contains(key)) return false;
    index.emplace(key, entries.size());
    entries.emplace_back(key, std::move(value));
    return true;
  }

  // Sets the value, keeping the key's place when it is already there.
  void Assign(const Key& key, Value value) { (*this)[key] = std::move(value); }

  bool Erase(const Key& key) {
    auto found = index.find(key);
    if (found == index.end()) return false;
    size_t at = found->second;
    index.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < entries.size(); ++i) index[entries[i].first] = i;
    return true;
  }

  Value* Find(const Key& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].second;
  }
  const Value* Find(const Key& key) const {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].second;
  }
  bool Contains(const Key& key) const { return index.contains(key); }

  size_t Size() const { return entries.size(); }
  bool Empty() const { return entries.empty(); }
  void Clear() {
    entries.clear();
    index.clear();
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
  std::unordered_map<Key, size_t, Hash> index;
};

}  // namespace engine
