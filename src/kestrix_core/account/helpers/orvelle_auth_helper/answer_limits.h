#pragma once

#include <QString>
#include <QtGlobal>

#include "kestrix_core/account/data_models/account_info.h"

namespace kestrix::core::answer_limits {

// Bounds on what the account backend may answer. Real values are far below them; anything
// longer is refused as malformed rather than stored and sent back in every request.
inline constexpr qsizetype kMaxTokenLength = 16 * 1024;
// Ids, names and e-mail addresses of the account record.
inline constexpr qsizetype kMaxTextLength = 1024;
// Entries of the record's lists (e-mail addresses, install ids).
inline constexpr qsizetype kMaxListLength = 1000;

// Throws FormatException naming `key` (never quoting the value) when `value` is longer
// than `limit`.
void requireLength(const QString& value, const char* key, qsizetype limit);
// Throws FormatException unless every text of `info` is within kMaxTextLength and every
// list within kMaxListLength.
void requireWithinLimits(const AccountInfo& info);

}  // namespace kestrix::core::answer_limits
