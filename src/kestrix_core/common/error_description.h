#pragma once

#include <QString>
#include <exception>

namespace kestrix::core {

// What a crash report or a log line says about an exception.
struct ErrorDescription {
  QString type;     // the exception's dynamic type, demangled ("kestrix::core::WebException")
  QString message;  // what() for a std::exception, empty for other thrown values
};

// Describes `error`; a null pointer gives type "null" and an empty message. Never throws
// for any thrown value.
ErrorDescription describeError(std::exception_ptr error);

}  // namespace kestrix::core
