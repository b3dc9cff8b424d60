#pragma once

#include <QtGlobal>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrix::platform {

class EncodableValue;

// The map of the standard codec: any value may be a key and entries keep their insertion
// order. Small maps are searched in order; larger ones get a hash index. Use it with
// "encodable_value.h" included.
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
  void reserve(qsizetype size);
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
  using Index = std::unordered_multimap<std::size_t, qsizetype>;  // key hash -> position

  qsizetype indexOf(const EncodableValue& key) const;
  void rebuildIndex();

  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;  // only for maps larger than kIndexedSize
};

}  // namespace kestrix::platform
