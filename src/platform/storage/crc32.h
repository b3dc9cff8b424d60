#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace kestrix::platform {

// CRC-32 (IEEE 802.3, the zlib polynomial) of `data`.
quint32 crc32(QByteArrayView data);

}  // namespace kestrix::platform
