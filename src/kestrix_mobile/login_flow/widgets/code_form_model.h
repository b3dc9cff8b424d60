#pragma once

#include <QObject>
#include <QStringList>

namespace kestrix::mobile {

// The four one-digit boxes of the code pages. Typed digits of every system the App reads
// are held as Western digits (shared_ui::westernDigits). Typing moves the focus on (a
// deleted digit back), pasting spreads the pasted digits from the box it went into (other
// characters dropped, digits past the fourth box too), and four digits submit the code once
// (codeEntered, in Western digits). The boxes show the error look only when the page reports
// one and all four digits are there; deleting a digit clears it. Key presses are never logged.
class CodeFormModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList digits READ digits NOTIFY changed)
  // The page has no error, or only noInternet.
  Q_PROPERTY(bool isCodeValid READ isCodeValid WRITE setCodeValid NOTIFY changed)
  Q_PROPERTY(bool showsError READ showsError NOTIFY changed)

 public:
  static constexpr int kBoxes = 4;

  explicit CodeFormModel(QObject* parent = nullptr);

  QStringList digits() const { return digits_; }
  bool isCodeValid() const { return isCodeValid_; }
  void setCodeValid(bool value);
  bool showsError() const;

  // The user changed box `index` to `typed` (typed, deleted or pasted).
  Q_INVOKABLE void edited(int index, const QString& typed);
  // Backspace in box `index`: from an empty box the focus goes back one.
  Q_INVOKABLE void backspace(int index);

 signals:
  void changed();
  // Box `index` should take the focus; -1: no box keeps it.
  void focusRequested(int index);
  void codeEntered(const QString& code);

 private:
  void spread(const QString& text, int start);
  void validateCode();

  QStringList digits_;
  bool isCodeValid_ = true;
};

}  // namespace kestrix::mobile
