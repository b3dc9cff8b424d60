#include "ui_driver.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/navigation/navigator.h"

namespace kestrix::host {
namespace {

bool isShown(const QQuickItem* item) {
  return item->isVisible() && item->opacity() > 0.0 && item->width() > 0 && item->height() > 0;
}

// Visits the shown items depth first, parents before children, in painting order.
void forEachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  if (!item || !isShown(item)) return;
  visit(item);
  for (QQuickItem* child : item->childItems()) forEachShown(child, visit);
}

// Goes through the window system's input queue, as a finger would, so every handler sees
// a complete press and release.
void sendClick(QQuickWindow& window, QPointF at) {
  QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

// What the item shows as text. A field that hides its input (any echo mode but normal) gives
// one mask character per character typed, never the input itself.
QString shownText(const QQuickItem& item) {
  const QVariant text = item.property("text");
  if (!text.canConvert<QString>()) return QString();
  const QVariant echoMode = item.property("echoMode");
  const bool hidesInput = echoMode.isValid() && echoMode.toInt() != 0;
  return hidesInput ? QString(text.toString().size(), QChar(0x2022)) : text.toString();
}

}  // namespace

QList<UiDriver::VisibleItem> UiDriver::visibleItems() const {
  QList<VisibleItem> items;
  forEachShown(window_.contentItem(), [&items](QQuickItem* item) {
    if (item->objectName().isEmpty()) return;
    items.append({item->objectName(), shownText(*item)});
  });
  return items;
}

QQuickItem* UiDriver::findVisible(const QString& objectName) const {
  QQuickItem* found = nullptr;
  forEachShown(window_.contentItem(), [&](QQuickItem* item) {
    if (!found && item->objectName() == objectName) found = item;
  });
  return found;
}

bool UiDriver::tap(const QString& objectName) {
  QQuickItem* item = findVisible(objectName);
  if (!item) return false;
  const QPointF middle(item->width() / 2, item->height() / 2);
  const QRectF window(QPointF(0, 0), window_.size());
  if (!window.contains(item->mapToScene(middle))) scrollIntoView(*item);
  const QPointF at = item->mapToScene(middle);
  if (!window.contains(at)) {
    throw std::runtime_error(QStringLiteral("'%1' lies outside the window, at %2,%3 (the window is %4x%5)")
                                 .arg(objectName)
                                 .arg(qRound(at.x()))
                                 .arg(qRound(at.y()))
                                 .arg(window_.width())
                                 .arg(window_.height())
                                 .toStdString());
  }
  sendClick(window_, at);
  return true;
}

void UiDriver::scrollIntoView(QQuickItem& item) {
  for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
    if (!parent->inherits("QQuickFlickable")) continue;
    const qreal middle = item.mapToItem(parent, QPointF(0, item.height() / 2)).y();
    if (middle >= 0 && middle <= parent->height()) continue;
    const qreal top = parent->property("originY").toReal() - parent->property("topMargin").toReal();
    const qreal bottom = parent->property("originY").toReal() + parent->property("contentHeight").toReal() +
                         parent->property("bottomMargin").toReal() - parent->height();
    const qreal wanted = parent->property("contentY").toReal() + middle - parent->height() / 2;
    // Moves the content at once: the item's position can be read again right after.
    parent->setProperty("contentY", std::clamp(wanted, top, std::max(top, bottom)));
  }
}

bool UiDriver::scrollToEnd(const QString& objectName) {
  QQuickItem* item = findVisible(objectName);
  if (!item || !item->inherits("QQuickFlickable")) return false;
  // A list view knows its rows' heights only once it has made them: it places its end itself.
  if (item->inherits("QQuickItemView")) return QMetaObject::invokeMethod(item, "positionViewAtEnd");
  const qreal bottom = item->property("originY").toReal() + item->property("contentHeight").toReal() +
                       item->property("bottomMargin").toReal() - item->height();
  item->setProperty("contentY", std::max(bottom, item->property("originY").toReal()));
  return true;
}

bool UiDriver::typeText(const QString& text) {
  QQuickItem* focused = window_.activeFocusItem();
  if (!focused || focused == window_.contentItem()) return false;
  // One key per code point: a character outside the basic plane (an emoji) is one key
  // whose text is its surrogate pair; either half alone would be dropped by the field.
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QString key = text.mid(i, length);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
    QCoreApplication::sendEvent(focused, &press);
    QCoreApplication::sendEvent(focused, &release);
    i += length;
  }
  return true;
}

bool UiDriver::back() {
  platform::Navigator* innermost = nullptr;
  forEachShown(window_.contentItem(), [&innermost](QQuickItem* item) {
    if (auto* navigator = qobject_cast<platform::Navigator*>(item); navigator && navigator->canPop()) {
      innermost = navigator;
    }
  });
  return innermost && innermost->maybePop();
}

bool UiDriver::screenshot(const QString& path) const { return window_.grabWindow().save(path, "PNG"); }

}  // namespace kestrix::host
