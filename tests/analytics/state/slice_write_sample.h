#pragma once

#include "analytics/state/user_info.h"

namespace kestrix::analytics::test {

// The user record written as number `sequence`: its length varies, so a longer file is
// often replaced by a shorter one.
inline UserInfo sliceWriteSample(qint64 sequence) {
  UserInfo info;
  info.anonymousId = QStringLiteral("0b0e6a3e-3a59-4d5e-9c54-7a3f2a1b9c10");
  info.userId = QStringLiteral("seq-%1").arg(sequence);
  UserTraits traits;
  traits.description = QString(int(sequence % 7) * 400, QLatin1Char('d'));
  info.userTraits = traits;
  return info;
}

inline qint64 sliceWriteSequence(const UserInfo& info) { return info.userId->mid(4).toLongLong(); }

}  // namespace kestrix::analytics::test
