#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QIODevice;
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

  explicit UiDriver(QQuickWindow& window) : window_(window) {}

  // Every visible item with an object name, in painting order, with its "text" if it has one.
  QList<VisibleItem> visibleItems() const;
  // Clicks the middle of the first visible item of that name; false when there is none. An
  // item outside the window is first scrolled into view in the lists that hold it; one whose
  // middle lies under an item painted over it that takes taps and does not scroll with it (a
  // floating bar) is first brought to the middle of the innermost list that moves it. One
  // that stays outside is not clicked (a finger could not reach it): std::runtime_error says
  // where.
  bool tap(const QString& objectName);
  // Scrolls the first visible list or scrollable page of that name to its end, as a swipe
  // would; a list view makes the rows it then shows. False when there is none.
  bool scrollToEnd(const QString& objectName);
  // Types `text` into the item that has the keyboard focus; false when none has it.
  bool typeText(const QString& text);
  // Closes the top page of the innermost navigator that can go back; false when none can.
  bool back();
  // Writes the window as a PNG picture into `file`, open for writing.
  bool screenshot(QIODevice& file) const;

 private:
  QQuickItem* findVisible(const QString& objectName) const;
  // Scrolls the lists holding `item` until its middle lies within each; with `uncover`, the
  // innermost list that can move it brings it to its middle, even from within its bounds.
  void scrollIntoView(QQuickItem& item, bool uncover);

  QQuickWindow& window_;
  quint64 lastTapTimestamp_ = 0;  // the input events' clock, in ms
};

}  // namespace kestrix::host
