/*
 * Wraps a qint64-or-QString variant with the total order, equality and hash that std::map and
 * QHash lookups on keys rely on.
 */
#include "platform/storage/box_key.h"

namespace kestrix::platform {

BoxKey::BoxKey(qint64 key) : m_key(key) {}

// An int widens to qint64, so BoxKey(5) and BoxKey(qint64{5}) are the same key.
BoxKey::BoxKey(int key) : m_key(qint64{key}) {}

BoxKey::BoxKey(QString key) : m_key(std::move(key)) {}

BoxKey::BoxKey(const char* key) : m_key(QString::fromUtf8(key)) {}

bool BoxKey::isInt() const { return std::holds_alternative<qint64>(m_key); }

bool BoxKey::isString() const { return std::holds_alternative<QString>(m_key); }

qint64 BoxKey::toInt() const { return isInt() ? std::get<qint64>(m_key) : 0; }

QString BoxKey::toString() const {
  return isInt() ? QString::number(std::get<qint64>(m_key)) : std::get<QString>(m_key);
}

std::strong_ordering BoxKey::operator<=>(const BoxKey& other) const {
  if (isInt() != other.isInt()) {
    // Keys of different kinds are decided at once: the integer side is less.
    return isInt() ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  if (isInt()) {
    return std::get<qint64>(m_key) <=> std::get<qint64>(other.m_key);
  }
  const int order = std::get<QString>(m_key).compare(std::get<QString>(other.m_key));
  // QString::compare answers a negative, zero or positive int; comparing it with 0 turns that into
  // an ordering.
  return order <=> 0;
}

bool BoxKey::operator==(const BoxKey& other) const { return m_key == other.m_key; }

size_t qHash(const BoxKey& key, size_t seed) noexcept {
  return key.isInt() ? ::qHash(key.toInt(), seed) : ::qHash(key.toString(), seed ^ 0x9e3779b9U);
}

}  // namespace kestrix::platform
