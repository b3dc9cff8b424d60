#include "analytics/event/json_object_writer.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/detail/output/output_adapters.hpp>
#include <nlohmann/detail/output/serializer.hpp>

namespace kestrix::analytics {
namespace {

// One byte of UTF-8 text inside a JSON string: the short escapes, \u00xx for the other
// control characters, every other byte as it is (`dump()` without `ensure_ascii`).
void appendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
  }
  if (c <= 0x1F) {
    char escape[7];
    std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
    out += escape;
  } else {
    out += char(c);
  }
}

void appendString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) appendEscaped(out, static_cast<unsigned char>(c));
  out += '"';
}

void appendText(std::string& out, const QString& text) {
  // Plain ASCII, the usual case, is written without a conversion of its own.
  const bool ascii =
      std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
  if (!ascii) {
    appendString(out, toJsonText(text));
    return;
  }
  out += '"';
  for (const QChar c : text) appendEscaped(out, static_cast<unsigned char>(c.unicode()));
  out += '"';
}

}  // namespace

JsonObjectWriter::JsonObjectWriter(std::string& out) : out_(out) { out_ += '{'; }

void JsonObjectWriter::text(std::string_view key, const QString& value) {
  this->key(key);
  appendText(out_, value);
}

void JsonObjectWriter::textOrNull(std::string_view key, const std::optional<QString>& value) {
  this->key(key);
  if (value) {
    appendText(out_, *value);
  } else {
    out_ += "null";
  }
}

void JsonObjectWriter::value(std::string_view key, const Json& value) {
  this->key(key);
  // The serialiser `dump()` itself uses. Making one allocates (its output adapter and a
  // 512-byte indent text), so each thread keeps one, writing into a text of its own that is
  // then appended.
  thread_local std::string written;
  thread_local nlohmann::detail::serializer<Json> serializer(
      nlohmann::detail::output_adapter<char>(written), ' ',
      nlohmann::detail::error_handler_t::strict);
  written.clear();
  serializer.dump(value, false, false, 0);
  out_ += written;
}

void JsonObjectWriter::valueOrNull(std::string_view key, const std::optional<Json>& value) {
  if (value) {
    this->value(key, *value);
  } else {
    raw(key, "null");
  }
}

void JsonObjectWriter::raw(std::string_view key, std::string_view json) {
  this->key(key);
  out_ += json;
}

void JsonObjectWriter::close() { out_ += '}'; }

void JsonObjectWriter::key(std::string_view key) {
  if (!empty_) out_ += ',';
  empty_ = false;
  appendString(out_, key);
  out_ += ':';
}

}  // namespace kestrix::analytics
