#include "platform/channels/encodable_map.h"

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

EncodableMap::EncodableMap() = default;

EncodableMap::EncodableMap(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) insert(entry.first, entry.second);
}

EncodableMap::EncodableMap(const EncodableMap& other) = default;
EncodableMap::EncodableMap(EncodableMap&& other) noexcept = default;
EncodableMap& EncodableMap::operator=(const EncodableMap& other) = default;
EncodableMap& EncodableMap::operator=(EncodableMap&& other) noexcept = default;
EncodableMap::~EncodableMap() = default;

qsizetype EncodableMap::size() const { return static_cast<qsizetype>(entries_.size()); }

bool EncodableMap::isEmpty() const { return entries_.empty(); }

EncodableMap::const_iterator EncodableMap::begin() const { return entries_.begin(); }

EncodableMap::const_iterator EncodableMap::end() const { return entries_.end(); }

qsizetype EncodableMap::indexOf(const EncodableValue& key, std::size_t hash) const {
  const auto [first, last] = index_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    if (entries_[it->second].first == key) return it->second;
  }
  return -1;
}

void EncodableMap::insert(EncodableValue key, EncodableValue value) {
  const std::size_t hash = key.hash();
  const qsizetype position = indexOf(key, hash);
  if (position >= 0) {
    entries_[position].second = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
  index_.emplace(hash, static_cast<qsizetype>(entries_.size()) - 1);
}

bool EncodableMap::remove(const EncodableValue& key) {
  const qsizetype position = indexOf(key, key.hash());
  if (position < 0) return false;
  entries_.erase(entries_.begin() + position);
  rebuildIndex();
  return true;
}

bool EncodableMap::contains(const EncodableValue& key) const { return find(key) != nullptr; }

const EncodableValue* EncodableMap::find(const EncodableValue& key) const {
  const qsizetype position = indexOf(key, key.hash());
  return position < 0 ? nullptr : &entries_[position].second;
}

EncodableValue* EncodableMap::find(const EncodableValue& key) {
  const qsizetype position = indexOf(key, key.hash());
  return position < 0 ? nullptr : &entries_[position].second;
}

EncodableValue EncodableMap::value(const EncodableValue& key) const {
  const EncodableValue* found = find(key);
  return found ? *found : EncodableValue();
}

EncodableValue& EncodableMap::operator[](const EncodableValue& key) {
  if (EncodableValue* found = find(key)) return *found;
  insert(key, EncodableValue());
  return entries_.back().second;
}

void EncodableMap::rebuildIndex() {
  index_.clear();
  for (qsizetype i = 0; i < size(); ++i) index_.emplace(entries_[i].first.hash(), i);
}

bool operator==(const EncodableMap& a, const EncodableMap& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [key, value] : a) {
    const EncodableValue* other = b.find(key);
    if (!other || !(*other == value)) return false;
  }
  return true;
}

}  // namespace kestrix::platform
