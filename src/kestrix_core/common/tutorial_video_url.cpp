/*
 * Builds tutorial video addresses. The base comes from the build unless the setting overrides it
 * with an address that parses strictly and passes the platform HTTP policy. Paths are appended
 * with joinUrlPath.
 */
#include "kestrix_core/common/tutorial_video_url.h"

#include <QDebug>
#include <QString>

#include "kestrix_core/common/tutorial_video_build_settings.h"
#include "platform/http/http_url_policy.h"
#include "platform/settings/app_settings.h"

namespace kestrix::core {

QUrl tutorialVideoBaseUrl() {
  const QUrl built(QString::fromUtf8(build_settings::tutorialVideoBaseUrl), QUrl::StrictMode);
  const QString key = QStringLiteral("tutorialVideos.baseUrl");
  // An unset setting uses the build's value silently; only a setting that is present but refused
  // logs a warning.
  if (!platform::AppSettings::isOverridden(key)) return built;
  const QUrl configured(platform::AppSettings::value(key, QString()), QUrl::StrictMode);
  if (configured.isValid() && platform::isAllowedHttpUrl(configured)) return configured;
  qWarning("The setting tutorialVideos.baseUrl is not an https address (nor http to a loopback host); "
           "the tutorial videos come from the built-in host");
  return built;
}

QUrl tutorialVideoUrl(QStringView path) { return joinUrlPath(tutorialVideoBaseUrl(), path); }

QUrl joinUrlPath(const QUrl& base, QStringView path) {
  QString basePath = base.path();
  while (basePath.endsWith(u'/')) basePath.chop(1);
  while (path.startsWith(u'/')) path = path.mid(1);
  QUrl url = base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
  url.setPath(basePath + u'/' + path.toString());
  return url;
}

}  // namespace kestrix::core
