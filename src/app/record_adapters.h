#pragma once

namespace kestrix::platform {
class RecordStore;
}

namespace kestrix::app {

// Registers every record adapter of the App with `store`, in the fixed start-up order.
void registerRecordAdapters(platform::RecordStore& store);

}  // namespace kestrix::app
