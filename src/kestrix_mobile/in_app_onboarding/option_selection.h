#pragma once

#include <QObject>
#include <QStringList>

namespace kestrix::mobile {

// The answers picked on a multiple-choice page of the questionnaire, in picking order: a tap
// on an option adds its value, a second tap takes it out again. "None of the above" is an
// ordinary option.
class OptionSelection : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList selectedItems READ selectedItems NOTIFY selectionChanged)
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)

 public:
  using QObject::QObject;

  Q_INVOKABLE void toggle(const QString& value);
  Q_INVOKABLE bool isSelected(const QString& value) const { return selected_.contains(value); }
  QStringList selectedItems() const { return selected_; }
  bool hasSelection() const { return !selected_.isEmpty(); }

 signals:
  void selectionChanged();

 private:
  QStringList selected_;
};

}  // namespace kestrix::mobile
