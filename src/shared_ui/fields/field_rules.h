#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>

namespace kestrix::shared_ui {

// The QML singleton `FieldRules`: the decisions of the kit's text fields for their QML.
class FieldRules : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // EmailFieldValidator: the error text, or undefined. `customValidator` is a function of
  // the text answering an error text, or null/undefined for none; it is optional.
  Q_INVOKABLE QVariant emailError(const QString& value, bool needValidating,
                                  const QJSValue& customValidator = QJSValue()) const;
  Q_INVOKABLE bool isValidEmail(const QString& text) const;
};

}  // namespace kestrix::shared_ui
