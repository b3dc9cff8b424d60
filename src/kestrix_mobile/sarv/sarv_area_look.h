#pragma once

#include <QObject>
#include <QString>

namespace kestrix::mobile {

// What the breach monitor's dashboard tile shows for a found-breach count and whether a scan
// is due. Texts are catalogue keys: `statusKey` is "sarvScanRecommendedStatus",
// "sarvBreachesFoundStatus" (of `statusCount`) or "sarvBreachesCount" (of 0); the counter is
// `counterText` over "sarvBreachesWord" of `wordCount`; `buttonKey` "sarvScanButton" or
// "sarvFixButton".
struct SarvAreaLook {
  Q_GADGET
  Q_PROPERTY(QString statusKey MEMBER statusKey CONSTANT)
  Q_PROPERTY(int statusCount MEMBER statusCount CONSTANT)
  Q_PROPERTY(QString statusColor MEMBER statusColor CONSTANT)
  Q_PROPERTY(QString counterText MEMBER counterText CONSTANT)
  Q_PROPERTY(int wordCount MEMBER wordCount CONSTANT)
  Q_PROPERTY(QString counterColor MEMBER counterColor CONSTANT)
  Q_PROPERTY(QString buttonKey MEMBER buttonKey CONSTANT)

 public:
  static SarvAreaLook of(int foundCount, bool scanDue);

  QString statusKey;
  int statusCount = 0;
  QString statusColor;
  QString counterText;
  int wordCount = 0;
  QString counterColor;
  QString buttonKey;
};

}  // namespace kestrix::mobile
