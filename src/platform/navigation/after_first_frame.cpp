#include "platform/navigation/after_first_frame.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace kestrix::platform {
namespace {

void afterNextFrame(QQuickItem& item, QQuickWindow& window, std::function<void()> then) {
  // Queued: `then` runs after the frame has been handed over, not inside the swap.
  QObject::connect(&window, &QQuickWindow::frameSwapped, &item, std::move(then),
                   static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  window.update();
}

}  // namespace

void afterFirstFrame(QQuickItem& item, std::function<void()> then) {
  if (QQuickWindow* window = item.window()) {
    afterNextFrame(item, *window, std::move(then));
    return;
  }
  // A root item gets its window once the whole tree has been created.
  auto waiting = std::make_shared<QMetaObject::Connection>();
  *waiting = QObject::connect(&item, &QQuickItem::windowChanged, &item,
                              [&item, waiting, then = std::move(then)](QQuickWindow* window) mutable {
                                if (!window) return;
                                QObject::disconnect(*waiting);
                                afterNextFrame(item, *window, std::move(then));
                              });
}

}  // namespace kestrix::platform
