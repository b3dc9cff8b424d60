#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace kestrix::shared_ui {

// The paragraph of TutorialDescriptionWidget: a list of parts, each a map with "text"
// (string) and "fontWeight" (100 to 900; 400 when absent), made into one rich text whose
// runs keep their weights. A part without a string under "text" is a caller's mistake: it
// is left out and logged.
class TutorialDescription : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList parts READ parts WRITE setParts NOTIFY partsChanged)
  Q_PROPERTY(QString html READ html NOTIFY partsChanged)

 public:
  using QObject::QObject;

  QVariantList parts() const { return parts_; }
  void setParts(const QVariantList& parts);
  QString html() const { return html_; }

  static QString htmlOf(const QVariantList& parts);

 signals:
  void partsChanged();

 private:
  QVariantList parts_;
  QString html_;
};

}  // namespace kestrix::shared_ui
