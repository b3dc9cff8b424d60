#pragma once

namespace kestrix::analytics {

// The advertising-identifier plugin's answer: whether ad tracking is enabled.
struct IdfaData {
  bool adTrackingEnabled = false;

  friend bool operator==(const IdfaData&, const IdfaData&) = default;
};

}  // namespace kestrix::analytics
