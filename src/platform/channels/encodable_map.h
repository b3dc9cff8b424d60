#pragma once

#include <QtGlobal>
#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrix::platform {

class EncodableValue;

// The map of the standard codec: any value may be a key, entries keep their insertion
// order, and lookups go through a hash index. Use it with "encodable_value.h" included.
class EncodableMap {
 public:
  using Entry = std::pair<EncodableValue, EncodableValue>;
  using const_iterator = std::vector<Entry>::const_iterator;

  EncodableMap();
  EncodableMap(std::initializer_list<Entry> entries);
  EncodableMap(const EncodableMap& other);
  EncodableMap(EncodableMap&& other) noexcept;
  EncodableMap& operator=(const EncodableMap& other);
  EncodableMap& operator=(EncodableMap&& other) noexcept;
  ~EncodableMap();

  qsizetype size() const;
  bool isEmpty() const;
  const_iterator begin() const;
  const_iterator end() const;

  // Sets the value of `key`; a key already present keeps its position.
  void insert(EncodableValue key, EncodableValue value);
  // Removes `key`; false when it was absent.
  bool remove(const EncodableValue& key);
  bool contains(const EncodableValue& key) const;
  // The value of `key`, or nullptr when absent.
  const EncodableValue* find(const EncodableValue& key) const;
  EncodableValue* find(const EncodableValue& key);
  // The value of `key`, or null when absent.
  EncodableValue value(const EncodableValue& key) const;
  // The value of `key`, inserted as null when absent.
  EncodableValue& operator[](const EncodableValue& key);

  // Equal when both hold the same keys with equal values, in any order.
  friend bool operator==(const EncodableMap& a, const EncodableMap& b);

 private:
  qsizetype indexOf(const EncodableValue& key, std::size_t hash) const;
  void rebuildIndex();

  std::vector<Entry> entries_;
  std::unordered_multimap<std::size_t, qsizetype> index_;  // key hash -> entry position
};

}  // namespace kestrix::platform
