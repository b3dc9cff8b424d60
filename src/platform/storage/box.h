/*
 * Puts a typed face on a shared, untyped RecordBox. Values go in through toStored, which wraps
 * them in a QVariant. They come out through fromStored, which requires the stored metatype to
 * equal T exactly and otherwise throws StorageError naming the box. The static_asserts reject
 * types that the encoding would read back as some other type. Reads go synchronously to the
 * RecordBox's entries, while writes are coroutines that hold their own shared_ptr to the box
 * across the await. A default-constructed Box holds no RecordBox: isOpen() reports false,
 * untyped() returns null, and the other members throw.
 */
#pragma once

#include <qcoro/qcorotask.h>

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/storage/box_key.h"
#include "platform/storage/record_box.h"
#include "platform/storage/storage_error.h"

namespace kestrix::platform {

namespace detail {
// Every integral type except bool and qint64 is rejected, because the reader returns all integers
// as qint64. A Box<int> would therefore fail fromStored's exact type check on every read.
template <typename T>
constexpr bool kIsStorableBoxValue =
    !std::is_integral_v<T> || std::is_same_v<T, bool> || std::is_same_v<T, qint64>;

// The type a Box<T> stores; invalid (any type) for Box<QVariant>.
template <typename T>
QMetaType boxValueType() {
  // An invalid QMetaType stands for "any type", which is used for Box<QVariant>.
  if constexpr (std::is_same_v<T, QVariant>) {
    return QMetaType();
  } else {
    return QMetaType::fromType<T>();
  }
}

template <typename T>
T fromStored(const QVariant& value, const QString& boxName) {
  if constexpr (std::is_same_v<T, QVariant>) {
    return value;
  } else {
    // The metatypes are compared exactly, with no conversion, so a stored qint64 does not satisfy
    // T = double.
    if (value.metaType() != QMetaType::fromType<T>()) {
      throw StorageError(QStringLiteral("Box '%1' holds a value of type '%2', not '%3'")
                             .arg(boxName, QString::fromLatin1(value.metaType().name()),
                                  QString::fromLatin1(QMetaType::fromType<T>().name())));
    }
    // After the metatype check, constData() points at a T, and the value is copied out of it
    // directly.
    return *static_cast<const T*>(value.constData());
  }
}

template <typename T>
QVariant toStored(T value) {
  if constexpr (std::is_same_v<T, QVariant>) {
    return value;
  } else {
    // fromValue records T's metatype, which the writer dispatches on or uses to look up an
    // adapter.
    return QVariant::fromValue(std::move(value));
  }
}
}  // namespace detail

// A typed view of an open RecordBox; copies share the box. T is a registered record type,
// a value kind of the store's encoding (bool, qint64, double, QString, QByteArray,
// QDateTime, QVariantList, QVariantMap), or QVariant for a box of any values. Integers are
// stored as qint64, so a box of integers is Box<qint64>.
//
// Reads are synchronous; writes complete once durable (see RecordBox). Iteration yields
// std::pair<BoxKey, T> in ascending key order: `for (const auto& [key, value] : box)`.
template <typename T>
class Box {
  static_assert(detail::kIsStorableBoxValue<T>, "integers are stored as qint64: use Box<qint64>");
  // These types are stored as double, list and map, so reading them back as float, QStringList or
  // QVariantHash would always fail the exact type check.
  static_assert(!std::is_same_v<T, float>, "floating point values are stored as double");
  static_assert(!std::is_same_v<T, QStringList>, "lists are read back as QVariantList");
  static_assert(!std::is_same_v<T, QVariantHash>, "maps are read back as QVariantMap");

 public:
  // Walks the RecordBox's entries map directly. Each dereference converts its value, so a
  // mismatched value throws during iteration rather than at begin().
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<BoxKey, T>;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    using pointer = void;

    const_iterator() = default;
    // The pair is built on each dereference and returned by value, which is why reference is
    // value_type and pointer is void.
    value_type operator*() const {
      return {m_it->first, detail::fromStored<T>(m_it->second, *m_boxName)};
    }
    const_iterator& operator++() {
      ++m_it;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator previous = *this;
      ++m_it;
      return previous;
    }
    bool operator==(const const_iterator& other) const { return m_it == other.m_it; }

   private:
    friend class Box;
    const_iterator(std::map<BoxKey, QVariant>::const_iterator it, const QString* boxName)
        : m_it(it), m_boxName(boxName) {}
    std::map<BoxKey, QVariant>::const_iterator m_it;
    // Points at the box's own name and is used only to build the error message of a failed
    // conversion.
    const QString* m_boxName = nullptr;
  };

  // A box that was never opened: isOpen() is false and everything else throws StorageError.
  Box() = default;
  explicit Box(std::shared_ptr<RecordBox> box) : m_box(std::move(box)) {}

  const QString& name() const { return box().name(); }
  // This is the only query that does not throw on a never-opened box.
  bool isOpen() const { return m_box && m_box->isOpen(); }
  bool isEncrypted() const { return box().isEncrypted(); }

  std::optional<T> get(const BoxKey& key) const {
    std::optional<QVariant> stored = box().get(key);
    if (!stored) {
      return std::nullopt;
    }
    // get() returns nullopt for a missing key but throws for a key that holds a value of another
    // type.
    return detail::fromStored<T>(*stored, box().name());
  }
  T get(const BoxKey& key, const T& defaultValue) const {
    std::optional<T> value = get(key);
    // The default is used only when the key is absent; a mismatched type still throws.
    return value ? std::move(*value) : defaultValue;
  }
  bool containsKey(const BoxKey& key) const { return box().containsKey(key); }
  QList<BoxKey> keys() const { return box().keys(); }
  QList<T> values() const {
    QList<T> result;
    // Reserving from length() avoids regrowth, since exactly one value is appended per entry.
    result.reserve(box().length());
    for (const auto& [key, value] : box().entries()) {
      result.append(detail::fromStored<T>(value, box().name()));
    }
    return result;
  }
  qsizetype length() const { return box().length(); }
  bool isEmpty() const { return box().isEmpty(); }

  // Both ends wrap iterators of the same entries map, so operator== compares positions in that
  // map.
  const_iterator begin() const { return {box().entries().begin(), &box().name()}; }
  const_iterator end() const { return {box().entries().end(), &box().name()}; }

  // Every failure, a never-opened box included, is delivered through the task.
  QCoro::Task<void> put(BoxKey key, T value) {
    // shared() throws inside the coroutine body, so the error lands in the task. The copied
    // shared_ptr keeps the RecordBox alive until the write finishes, even if this Box goes away
    // during the await.
    const std::shared_ptr<RecordBox> target = shared();
    co_await target->put(std::move(key), detail::toStored<T>(std::move(value)));
  }
  QCoro::Task<void> putAll(QList<std::pair<BoxKey, T>> entries) {
    const std::shared_ptr<RecordBox> target = shared();
    QList<std::pair<BoxKey, QVariant>> stored;
    stored.reserve(entries.size());
    for (auto& [key, value] : entries) {
      // Keys and values are moved out of the caller's list, one conversion per entry.
      stored.append({std::move(key), detail::toStored<T>(std::move(value))});
    }
    co_await target->putAll(std::move(stored));
  }
  QCoro::Task<qint64> add(T value) {
    const std::shared_ptr<RecordBox> target = shared();
    co_return co_await target->add(detail::toStored<T>(std::move(value)));
  }
  QCoro::Task<void> remove(BoxKey key) {
    const std::shared_ptr<RecordBox> target = shared();
    co_await target->remove(std::move(key));
  }
  QCoro::Task<void> removeAll(QList<BoxKey> keys) {
    const std::shared_ptr<RecordBox> target = shared();
    co_await target->removeAll(std::move(keys));
  }
  QCoro::Task<void> clear() {
    const std::shared_ptr<RecordBox> target = shared();
    co_await target->clear();
  }
  QCoro::Task<void> compact() {
    const std::shared_ptr<RecordBox> target = shared();
    co_await target->compact();
  }

  // This is null for a never-opened box.
  const std::shared_ptr<RecordBox>& untyped() const { return m_box; }

 private:
  // Throws through shared() when the box was never opened.
  RecordBox& box() const { return *shared(); }
  std::shared_ptr<RecordBox> shared() const {
    if (!m_box) throw StorageError(QStringLiteral("The box was never opened"));
    return m_box;
  }

  std::shared_ptr<RecordBox> m_box;
};

}  // namespace kestrix::platform
