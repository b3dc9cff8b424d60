#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kestrix::platform {

// HTTP header fields in the order they were added. Names compare without regard to case,
// as HTTP defines; values are kept as given.
class HttpHeaders {
 public:
  using Entry = std::pair<QString, QString>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Entry> entries);

  // The value of the first field called `name`, or nothing.
  std::optional<QString> value(QStringView name) const;
  bool contains(QStringView name) const;
  // Replaces every field called `name` with one field holding `value`.
  void set(const QString& name, const QString& value);
  // Appends a field, keeping fields of the same name.
  void add(const QString& name, const QString& value);
  void remove(QStringView name);

  const QList<Entry>& entries() const { return entries_; }
  bool isEmpty() const { return entries_.isEmpty(); }

 private:
  QList<Entry> entries_;
};

}  // namespace kestrix::platform
