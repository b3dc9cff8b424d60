#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <chrono>

#include <qcoro/qcorotask.h>

class QQuickItem;
class QQuickWindow;

namespace kestrix::host {

// Drives the App's window as a user would, for end-to-end checks: what is visible, tapping,
// typing, going back and screenshots.
class UiDriver {
 public:
  struct VisibleItem {
    QString objectName;
    QString text;
  };

  // About two frames: an item whose middle stays in place this long is not moving.
  static constexpr std::chrono::milliseconds kSettleInterval{40};
  static constexpr std::chrono::milliseconds kSettleTimeout{3000};

  explicit UiDriver(QQuickWindow& window) : window_(window) {}

  // Every visible item with an object name, in painting order, with the text it shows if it
  // has one (of a text that reads markup, what the markup shows).
  QList<VisibleItem> visibleItems() const;
  // Clicks the middle of the first visible item of that name; false when there is none (or
  // it went while settling). The item must first settle: its middle must stay in place for
  // kSettleInterval (a sheet sliding in, a page moving); one still moving after kSettleTimeout
  // is not clicked. An item outside the window, or cut off by a list that holds it, is then
  // scrolled into view in those lists; one whose middle lies under an item painted over it that
  // takes taps and does not scroll with it (a floating bar), or in the window's bottom
  // safe-area inset, is first brought to the middle of the innermost list that moves it. One
  // that stays outside, or under another item that would take the tap, is not clicked (a
  // finger could not reach it): std::runtime_error says where, or what covers it; so it does
  // for a button switched off (disabled), which a press would pass through.
  QCoro::Task<bool> tap(QString objectName);
  // Scrolls the first visible list or scrollable page of that name to its end, as a swipe
  // would; a list view makes the rows it then shows. False when there is none.
  bool scrollToEnd(const QString& objectName);
  // Types `text` into the item that has the keyboard focus; false when none has it.
  bool typeText(const QString& text);
  // Empties the text field that has the keyboard focus as a person does, through the field's
  // own editing (its handlers see the change): selects all its text, then deletes it. False
  // when no item has the focus; std::runtime_error when that item holds no text or keeps it.
  bool clearText();
  // The phone's back action: closes the surface drawn on top (platform::SystemBack); throws
  // NavigationError naming the surface that cannot be closed so.
  void back();
  // The window as it shows now; a null image when it cannot be grabbed.
  QImage screenshot() const;

 private:
  QQuickItem* findVisible(const QString& objectName) const;
  // Waits until the middle of `item` keeps its place in the scene for kSettleInterval; throws
  // std::runtime_error when it still moves after kSettleTimeout. Ends early when it goes.
  QCoro::Task<> settle(QPointer<QQuickItem> item, QString objectName);
  // Scrolls the lists holding `item` until its middle lies within each; with `uncover`, the
  // innermost list that can move it brings it to its middle, even from within its bounds.
  void scrollIntoView(QQuickItem& item, bool uncover);

  QQuickWindow& window_;
  quint64 lastTapTimestamp_ = 0;  // the input events' clock, in ms
};

}  // namespace kestrix::host
