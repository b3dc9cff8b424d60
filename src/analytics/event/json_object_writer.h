#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// Appends one JSON object to a text, key by key, in exactly the bytes that `Json::dump()`
// gives for the same object: no spaces, strings escaped as it escapes them, values written by
// its own serialiser. Lets a record be written as text without building its `Json` first.
class JsonObjectWriter {
 public:
  // Opens the object.
  explicit JsonObjectWriter(std::string& out);

  void text(std::string_view key, const QString& value);
  void textOrNull(std::string_view key, const std::optional<QString>& value);
  void value(std::string_view key, const Json& value);
  void valueOrNull(std::string_view key, const std::optional<Json>& value);
  // `json` is JSON text already (a cached record's text).
  void raw(std::string_view key, std::string_view json);

  // Closes the object.
  void close();

 private:
  void key(std::string_view key);

  std::string& out_;
  bool empty_ = true;
};

}  // namespace kestrix::analytics
