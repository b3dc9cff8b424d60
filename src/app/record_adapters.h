#pragma once

#include <memory>
#include <vector>

namespace kestrix::platform {
class RecordAdapter;
class RecordStore;
}

namespace kestrix::app {

// Every record adapter of the App, in the fixed start-up order.
std::vector<std::shared_ptr<const platform::RecordAdapter>> recordAdapters();

// Registers recordAdapters() with `store`, in their order.
void registerRecordAdapters(platform::RecordStore& store);

}  // namespace kestrix::app
