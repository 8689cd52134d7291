#pragma once
// A map that iterates in insertion order, as the save file writes the game's progress maps: the
// order in which packs were first completed, levels first solved, boards first started. Lookups go
// through a sorted index; removal keeps the order of the rest.

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Korb::Pintara {

template <typename Key, typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  template <typename K>
  [[nodiscard]] Value* Find(const K& key) {
    const auto found = index_.find(key);
    return found != index_.end() ? &entries_[found->second].second : nullptr;
  }
  template <typename K>
  [[nodiscard]] const Value* Find(const K& key) const {
    const auto found = index_.find(key);
    return found != index_.end() ? &entries_[found->second].second : nullptr;
  }
  template <typename K>
  [[nodiscard]] bool Contains(const K& key) const {
    return index_.find(key) != index_.end();
  }

  /// Adds the entry at the end when the key is new; false, and nothing changes, when it is there.
  bool Add(Key key, Value value) {
    if (index_.find(key) != index_.end()) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  /// The value under `key`, added at the end (default-made) when missing.
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    Add(key, Value{});
    return entries_.back().second;
  }
  template <typename K>
  bool Erase(const K& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    const std::size_t at = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, position] : index_) {
      if (position > at) --position;
    }
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  [[nodiscard]] std::size_t Size() const { return entries_.size(); }
  [[nodiscard]] bool Empty() const { return entries_.empty(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<Key, std::size_t, std::less<>> index_;
};

}  // namespace Korb::Pintara
