/*
 * Turns a hardware model identifier into its marketing name through a fixed hash table, answering
 * the identifier itself when the table lacks it. The table holds iPhone identifiers and the three
 * simulator architectures.
 */
#include "platform/device/ios_model_name.h"

#include <QHash>

namespace kestrix::platform {

QString iosModelName(const QString& modelId) {
  // A function-local static: C++ initialises it once, on the first call, and it is only read after
  // that. Several identifiers share one name because a model shipped in variants: "iPhone9,1" and
  // "iPhone9,3" both give "iPhone 7". A name therefore cannot be mapped back to a single
  // identifier. "i386", "x86_64" and "arm64" all give "Simulator".
  static const QHash<QString, QString> names{
      {QStringLiteral("i386"), QStringLiteral("Simulator")},
      {QStringLiteral("x86_64"), QStringLiteral("Simulator")},
      {QStringLiteral("arm64"), QStringLiteral("Simulator")},
      {QStringLiteral("iPhone8,1"), QStringLiteral("iPhone 6s")},
      {QStringLiteral("iPhone8,2"), QStringLiteral("iPhone 6s Plus")},
      {QStringLiteral("iPhone8,4"), QStringLiteral("iPhone SE")},
      {QStringLiteral("iPhone9,1"), QStringLiteral("iPhone 7")},
      {QStringLiteral("iPhone9,3"), QStringLiteral("iPhone 7")},
      {QStringLiteral("iPhone9,2"), QStringLiteral("iPhone 7 Plus")},
      {QStringLiteral("iPhone9,4"), QStringLiteral("iPhone 7 Plus")},
      {QStringLiteral("iPhone10,1"), QStringLiteral("iPhone 8")},
      {QStringLiteral("iPhone10,4"), QStringLiteral("iPhone 8")},
      {QStringLiteral("iPhone10,2"), QStringLiteral("iPhone 8 Plus")},
      {QStringLiteral("iPhone10,5"), QStringLiteral("iPhone 8 Plus")},
      {QStringLiteral("iPhone10,3"), QStringLiteral("iPhone X")},
      {QStringLiteral("iPhone10,6"), QStringLiteral("iPhone X")},
      {QStringLiteral("iPhone11,2"), QStringLiteral("iPhone XS")},
      {QStringLiteral("iPhone11,4"), QStringLiteral("iPhone XS Max")},
      {QStringLiteral("iPhone11,6"), QStringLiteral("iPhone XS Max")},
      {QStringLiteral("iPhone11,8"), QStringLiteral("iPhone XR")},
      {QStringLiteral("iPhone12,1"), QStringLiteral("iPhone 11")},
      {QStringLiteral("iPhone12,3"), QStringLiteral("iPhone 11 Pro")},
      {QStringLiteral("iPhone12,5"), QStringLiteral("iPhone 11 Pro Max")},
      {QStringLiteral("iPhone12,8"), QStringLiteral("iPhone SE (2nd generation)")},
      {QStringLiteral("iPhone13,1"), QStringLiteral("iPhone 12 mini")},
      {QStringLiteral("iPhone13,2"), QStringLiteral("iPhone 12")},
      {QStringLiteral("iPhone13,3"), QStringLiteral("iPhone 12 Pro")},
      {QStringLiteral("iPhone13,4"), QStringLiteral("iPhone 12 Pro Max")},
      {QStringLiteral("iPhone14,2"), QStringLiteral("iPhone 13 Pro")},
      {QStringLiteral("iPhone14,3"), QStringLiteral("iPhone 13 Pro Max")},
      {QStringLiteral("iPhone14,4"), QStringLiteral("iPhone 13 mini")},
      {QStringLiteral("iPhone14,5"), QStringLiteral("iPhone 13")},
      {QStringLiteral("iPhone14,6"), QStringLiteral("iPhone SE (3rd generation)")},
      {QStringLiteral("iPhone14,7"), QStringLiteral("iPhone 14")},
      {QStringLiteral("iPhone14,8"), QStringLiteral("iPhone 14 Plus")},
      {QStringLiteral("iPhone15,2"), QStringLiteral("iPhone 14 Pro")},
      {QStringLiteral("iPhone15,3"), QStringLiteral("iPhone 14 Pro Max")},
      {QStringLiteral("iPhone15,4"), QStringLiteral("iPhone 15")},
      {QStringLiteral("iPhone15,5"), QStringLiteral("iPhone 15 Plus")},
      {QStringLiteral("iPhone16,1"), QStringLiteral("iPhone 15 Pro")},
      {QStringLiteral("iPhone16,2"), QStringLiteral("iPhone 15 Pro Max")},
      {QStringLiteral("iPhone17,1"), QStringLiteral("iPhone 16 Pro")},
      {QStringLiteral("iPhone17,2"), QStringLiteral("iPhone 16 Pro Max")},
      {QStringLiteral("iPhone17,3"), QStringLiteral("iPhone 16")},
      {QStringLiteral("iPhone17,4"), QStringLiteral("iPhone 16 Plus")},
      {QStringLiteral("iPhone17,5"), QStringLiteral("iPhone 16e")},
  };
  // value(key, fallback) returns the fallback on a miss. The match is exact and case-sensitive
  // with no trimming, so "iphone15,2" and " iPhone15,2" come back as given, and an empty
  // identifier comes back empty.
  return names.value(modelId, modelId);
}

}  // namespace kestrix::platform
