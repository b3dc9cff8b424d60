/*
 * Names an exception's dynamic type and text by rethrowing it inside a try block.
 */
#include "kestrix_core/common/error_description.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kestrix::core {
namespace {

QString demangle(const std::type_info* type) {
  if (!type) return QStringLiteral("unknown");
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  // When demangling fails, the raw mangled name is used. The unique_ptr frees the buffer that
  // __cxa_demangle allocates.
  return QString::fromUtf8(status == 0 && name ? name.get() : type->name());
}

}  // namespace

ErrorDescription describeError(std::exception_ptr error) {
  if (!error) return {QStringLiteral("null"), QString()};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return {demangle(&typeid(e)), QString::fromUtf8(e.what())};
  } catch (...) {
    // For a value that is not a std::exception, such as a thrown int, only the runtime's type info
    // is available, so the message stays empty.
    return {demangle(abi::__cxa_current_exception_type()), QString()};
  }
}

}  // namespace kestrix::core
