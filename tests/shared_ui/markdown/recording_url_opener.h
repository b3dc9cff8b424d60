#pragma once

#include <QList>
#include <QUrl>

#include "shared_ui/markdown/url_opener.h"

// A URL opener that keeps the links it is asked to open.
class RecordingUrlOpener : public kestrix::shared_ui::UrlOpener {
  Q_OBJECT
 public:
  void open(const QUrl& url) override { opened << url; }

  QList<QUrl> opened;
};
