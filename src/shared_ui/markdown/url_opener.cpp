#include "shared_ui/markdown/url_opener.h"

#include <QDesktopServices>

namespace kestrix::shared_ui {

void UrlOpener::open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace kestrix::shared_ui
