/*
 * Implements the insertion-ordered map as a vector of entries plus an optional multimap from key
 * hash to vector position. Below kIndexedSize entries, indexOf scans in order. Once a map reaches
 * that size, rebuildIndex builds the index and insert keeps it current. Because the index stores
 * positions, removing an entry rebuilds it. Every lookup goes through indexOf, which compares keys
 * with EncodableValue equality, so int32 1 and int64 1 are the same key.
 */
#include "platform/channels/encodable_map.h"

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {
namespace {

// From this size on, lookups go through the hash index.
constexpr qsizetype kIndexedSize = 16;

}  // namespace

EncodableMap::EncodableMap() = default;

EncodableMap::EncodableMap(std::initializer_list<Entry> entries) {
  reserve(static_cast<qsizetype>(entries.size()));
  for (const Entry& entry : entries) insert(entry.first, entry.second);
}

// The index is copied deeply, because a unique_ptr cannot be shared between maps.
EncodableMap::EncodableMap(const EncodableMap& other)
    : entries_(other.entries_),
      index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}

EncodableMap::EncodableMap(EncodableMap&& other) noexcept = default;

// Copies first and then moves in, so a copy that throws leaves *this unchanged.
EncodableMap& EncodableMap::operator=(const EncodableMap& other) {
  if (this != &other) *this = EncodableMap(other);
  return *this;
}

EncodableMap& EncodableMap::operator=(EncodableMap&& other) noexcept = default;
EncodableMap::~EncodableMap() = default;

qsizetype EncodableMap::size() const { return static_cast<qsizetype>(entries_.size()); }

void EncodableMap::reserve(qsizetype size) { entries_.reserve(static_cast<std::size_t>(size)); }

bool EncodableMap::isEmpty() const { return entries_.empty(); }

EncodableMap::const_iterator EncodableMap::begin() const { return entries_.begin(); }

EncodableMap::const_iterator EncodableMap::end() const { return entries_.end(); }

qsizetype EncodableMap::indexOf(const EncodableValue& key) const {
  if (!index_) {
    for (qsizetype i = 0; i < size(); ++i) {
      if (entries_[i].first == key) return i;
    }
    return -1;
  }
  // Different keys may share a hash, so each candidate's key is still compared.
  const auto [first, last] = index_->equal_range(key.hash());
  for (auto it = first; it != last; ++it) {
    if (entries_[it->second].first == key) return it->second;
  }
  return -1;
}

void EncodableMap::insert(EncodableValue key, EncodableValue value) {
  const qsizetype position = indexOf(key);
  if (position >= 0) {
    entries_[position].second = std::move(value);
    return;
  }
  // The hash is taken before `key` is moved into the vector.
  const std::size_t hash = index_ ? key.hash() : 0;
  entries_.emplace_back(std::move(key), std::move(value));
  if (index_) {
    index_->emplace(hash, size() - 1);
  } else if (size() >= kIndexedSize) {
    rebuildIndex();
  }
}

bool EncodableMap::remove(const EncodableValue& key) {
  const qsizetype position = indexOf(key);
  if (position < 0) return false;
  // Erasing shifts every later position down by one and makes the stored positions stale. The
  // index is therefore rebuilt, or dropped once the map falls below kIndexedSize.
  entries_.erase(entries_.begin() + position);
  rebuildIndex();
  return true;
}

bool EncodableMap::contains(const EncodableValue& key) const { return indexOf(key) >= 0; }

const EncodableValue* EncodableMap::find(const EncodableValue& key) const {
  const qsizetype position = indexOf(key);
  return position < 0 ? nullptr : &entries_[position].second;
}

EncodableValue* EncodableMap::find(const EncodableValue& key) {
  const qsizetype position = indexOf(key);
  return position < 0 ? nullptr : &entries_[position].second;
}

EncodableValue EncodableMap::value(const EncodableValue& key) const {
  const EncodableValue* found = find(key);
  return found ? *found : EncodableValue();
}

EncodableValue& EncodableMap::operator[](const EncodableValue& key) {
  if (EncodableValue* found = find(key)) return *found;
  insert(key, EncodableValue());
  // A new key is always appended, so back() is the entry just inserted.
  return entries_.back().second;
}

void EncodableMap::rebuildIndex() {
  if (size() < kIndexedSize) {
    index_.reset();
    return;
  }
  index_ = std::make_unique<Index>();
  index_->reserve(entries_.size());
  for (qsizetype i = 0; i < size(); ++i) index_->emplace(entries_[i].first.hash(), i);
}

// Because keys are unique, equal sizes plus finding every key of `a` in `b` with an equal value is
// enough, whatever the order.
bool operator==(const EncodableMap& a, const EncodableMap& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [key, value] : a) {
    const EncodableValue* other = b.find(key);
    if (!other || !(*other == value)) return false;
  }
  return true;
}

}  // namespace kestrix::platform
