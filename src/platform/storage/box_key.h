#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <variant>

namespace kestrix::platform {

// The key of a record in a box: a 64-bit integer or a string. Keys sort with every integer
// before every string, integers numerically and strings by their UTF-16 code units.
class BoxKey {
 public:
  BoxKey(qint64 key);       // NOLINT(google-explicit-constructor): keys read like literals
  BoxKey(int key);          // NOLINT(google-explicit-constructor)
  BoxKey(QString key);      // NOLINT(google-explicit-constructor)
  BoxKey(const char* key);  // NOLINT(google-explicit-constructor): UTF-8

  bool isInt() const;
  bool isString() const;
  // The integer of an integer key; 0 for a string key.
  qint64 toInt() const;
  // The string of a string key; the decimal text of an integer key.
  QString toString() const;

  std::strong_ordering operator<=>(const BoxKey& other) const;
  bool operator==(const BoxKey& other) const;

 private:
  std::variant<qint64, QString> m_key;
};

size_t qHash(const BoxKey& key, size_t seed = 0) noexcept;

}  // namespace kestrix::platform
