#pragma once

namespace kestrix::host {

struct HostOptions;

// Reads the settings files the command line names into the App's settings: the settings file
// (--settings: server hosts, keys) and the remote-configuration values the App reads
// (--remote-config: one JSON object). Throws std::runtime_error naming the file that does not
// exist, cannot be read or is not one JSON object (invalid JSON says where).
void applySettingsFiles(const HostOptions& options);

}  // namespace kestrix::host
