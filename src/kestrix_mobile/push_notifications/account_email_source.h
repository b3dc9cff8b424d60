#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace kestrix::mobile {

// What push registration needs of the account: the signed-in user's e-mail address and a
// notice each time the account's e-mail changes (the account repository's
// "accountEmailChanged" event, announced after the new record is stored).
class AccountEmailSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The first e-mail address of the stored account; none while nobody is signed in.
  virtual std::optional<QString> email() const = 0;

 signals:
  void emailChanged();
};

}  // namespace kestrix::mobile
