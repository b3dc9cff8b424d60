#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace kestrix::core {

// The band a total score falls in: its colour, its English status name (the screens
// translate it) and the range text. The first row whose bound holds, bounds inclusive:
//   s <= 20 #FF5248 "Low" "20-1"; s <= 40 #DF723A "Fair" "40-21"; s <= 60 #F5AC4C "Good"
//   "60-41"; s <= 80 #483FDD "Very Good" "80-61"; otherwise #009796 "Excellent" "100-81".
struct ScoreBand {
  Q_GADGET
  Q_PROPERTY(QString color MEMBER color CONSTANT)
  Q_PROPERTY(QString statusName MEMBER statusName CONSTANT)
  Q_PROPERTY(QString rangeText MEMBER rangeText CONSTANT)

 public:
  // "#RRGGBB".
  QString color;
  QString statusName;
  QString rangeText;

  bool operator==(const ScoreBand&) const = default;
};

ScoreBand scoreBandOf(double score);

}  // namespace kestrix::core

Q_DECLARE_METATYPE(kestrix::core::ScoreBand)
