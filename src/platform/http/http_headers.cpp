/*
 * Keeps header fields as an ordered list of name/value pairs; every lookup, replacement and
 * removal matches names case-insensitively.
 */
#include "platform/http/http_headers.h"

namespace kestrix::platform {

namespace {

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
  // Each entry is added in turn, so repeated names in the list are all kept.
  for (const auto& [name, value] : entries) add(name, value);
}

std::optional<QString> HttpHeaders::value(QStringView name) const {
  for (const auto& [entryName, entryValue] : entries_) {
    // The first match in insertion order wins: after "Accept: a" and "accept: b", value("ACCEPT")
    // is "a".
    if (sameName(entryName, name)) return entryValue;
  }
  return std::nullopt;
}

bool HttpHeaders::contains(QStringView name) const { return value(name).has_value(); }

void HttpHeaders::set(const QString& name, const QString& value) {
  // Removing and then appending moves the replaced field to the end of the order.
  remove(name);
  add(name, value);
}

void HttpHeaders::add(const QString& name, const QString& value) { entries_.append({name, value}); }

void HttpHeaders::remove(QStringView name) {
  entries_.removeIf([name](const Entry& entry) { return sameName(entry.first, name); });
}

}  // namespace kestrix::platform
