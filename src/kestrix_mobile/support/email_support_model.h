#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class Clipboard;
class UrlLauncher;
}  // namespace kestrix::platform

namespace kestrix::mobile {

// The state of one opening of the support sheet: writing (the mail app is being opened),
// unavailable (the last attempt opened none) and copied (the address is on the clipboard),
// all false at first. A result that arrives after the sheet (and with it this model) is
// gone is dropped.
class EmailSupportModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString address READ address CONSTANT)
  Q_PROPERTY(bool writing READ writing NOTIFY changed)
  Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
  Q_PROPERTY(bool copied READ copied NOTIFY changed)

 public:
  // `launcher` and `clipboard` must outlive every task this model starts.
  EmailSupportModel(platform::UrlLauncher& launcher, platform::Clipboard& clipboard, QString address,
                    QObject* parent = nullptr);

  QString address() const { return address_; }
  bool writing() const { return writing_; }
  bool unavailable() const { return unavailable_; }
  bool copied() const { return copied_; }

  // Opens the support address in the mail app; ignored while an attempt runs.
  Q_INVOKABLE void writeEmail();
  Q_INVOKABLE void copyAddress();

  QCoro::Task<> writeEmailAsync();
  QCoro::Task<> copyAddressAsync();

 signals:
  void changed();

 private:
  platform::UrlLauncher& launcher_;
  platform::Clipboard& clipboard_;
  QString address_;
  bool writing_ = false;
  bool unavailable_ = false;
  bool copied_ = false;
};

}  // namespace kestrix::mobile
