/*
 * Computes the reflected CRC-32 byte by byte from a 256-entry table built at compile time.
 */
#include "platform/storage/crc32.h"

#include <array>

namespace kestrix::platform {

namespace {

constexpr std::array<quint32, 256> makeTable() {
  std::array<quint32, 256> table{};
  for (quint32 i = 0; i < 256; ++i) {
    quint32 value = i;
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 1U) ? (0xEDB88320U ^ (value >> 1)) : (value >> 1);
    }
    table[i] = value;
  }
  return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();

}  // namespace

quint32 crc32(QByteArrayView data) {
  // The register starts at all ones and is inverted at the end, so an empty input gives 0.
  quint32 crc = 0xFFFFFFFFU;
  for (char byte : data) {
    crc = kTable[(crc ^ quint8(byte)) & 0xFFU] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFU;
}

}  // namespace kestrix::platform
