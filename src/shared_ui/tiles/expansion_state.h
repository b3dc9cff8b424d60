#pragma once

#include <QObject>
#include <QString>

namespace kestrix::shared_ui {

// The open/closed state of ExpandableItem: closed with a body height of 0 at first; each
// toggle flips it, sets the body height to the expanded height (open) or 0 (closed) and
// tracks the analytics name followed by "Expanded" or "Collapsed".
class ExpansionState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString analyticsName READ analyticsName WRITE setAnalyticsName NOTIFY analyticsNameChanged)
  Q_PROPERTY(double expandedHeight READ expandedHeight WRITE setExpandedHeight NOTIFY expandedHeightChanged)
  Q_PROPERTY(bool expanded READ isExpanded NOTIFY changed)
  Q_PROPERTY(double bodyHeight READ bodyHeight NOTIFY changed)

 public:
  using QObject::QObject;

  Q_INVOKABLE void toggle();

  QString analyticsName() const { return analyticsName_; }
  void setAnalyticsName(const QString& name);
  double expandedHeight() const { return expandedHeight_; }
  void setExpandedHeight(double height);
  bool isExpanded() const { return expanded_; }
  double bodyHeight() const { return bodyHeight_; }

 signals:
  void analyticsNameChanged();
  void expandedHeightChanged();
  void changed();

 private:
  QString analyticsName_;
  double expandedHeight_ = 0.0;
  bool expanded_ = false;
  double bodyHeight_ = 0.0;
};

}  // namespace kestrix::shared_ui
