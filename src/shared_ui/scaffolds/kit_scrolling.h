#pragma once

#include <QObject>
#include <QQuickItem>
#include <chrono>

namespace kestrix::shared_ui {

// Brings an opened expansion tile into view: kDelay after the call (on the UI clock), the
// nearest Flickable whose content holds the tile scrolls over kDuration so that the tile's
// top reaches the top of the view, as far as the content allows. A tile that is null or in
// no window does nothing and schedules nothing; one destroyed or taken out of its window
// during the wait is not scrolled to.
void scrollToExpansionTile(QQuickItem* tile);

// The QML singleton `KitScrolling`: `KitScrolling.scrollToExpansionTile(tile)`.
class KitScrolling : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kDelay{200};
  static constexpr std::chrono::milliseconds kDuration{500};

  using QObject::QObject;

  Q_INVOKABLE void scrollToExpansionTile(QQuickItem* tile) const { shared_ui::scrollToExpansionTile(tile); }
};

}  // namespace kestrix::shared_ui
