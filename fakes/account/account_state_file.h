#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::fakes {

class FakeAccountBackend;

// The users and sessions kept in the file at `path` (FakeAccountBackend::state() as JSON);
// nullopt when there is no file. Throws std::runtime_error naming the path and why when the
// file cannot be used (a folder, unreadable, not valid JSON, not one JSON object, or not as
// the services write it: refused rather than read in part).
std::optional<QJsonObject> readKeptAccounts(const QString& path);

// Keeps the backend's users and sessions in the file at `path`, so accounts outlive the
// process: removes the temporary files that writes cut short by a kill left beside it,
// restores `kept` (what readKeptAccounts() read from the file), then rewrites the file (mode
// 0600, replaced atomically) at every change, before the change is answered, for as long as
// the backend lives; a change the file cannot take is undone and answered 500 (addUser()
// throws StateNotKept).
void keepAccountsIn(FakeAccountBackend& backend, const QString& path, const std::optional<QJsonObject>& kept);

}  // namespace kestrix::fakes
