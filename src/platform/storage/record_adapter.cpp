/*
 * Defines the adapter interface's virtual destructor out of line.
 */
#include "platform/storage/record_adapter.h"

namespace kestrix::platform {

RecordAdapter::~RecordAdapter() = default;

}  // namespace kestrix::platform
