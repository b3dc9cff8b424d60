#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "l10n/app_localizations.h"

namespace kestrix::l10n {

// The application's current language and its catalogue. Screens bind to `texts`
// (e.g. `scope.texts.commonNext`, `scope.texts.sarvBreachesCount(n)`); when the
// language changes, `languageChanged` fires and every such binding re-reads its text.
class LocalizationScope : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageChanged)
  Q_PROPERTY(kestrix::l10n::AppLocalizations* texts READ texts NOTIFY languageChanged)
  Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY languageChanged)
  Q_PROPERTY(bool rightToLeft READ isRightToLeft NOTIFY languageChanged)
  Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)

 public:
  // Starts in the language that `setLanguageCode` makes of `languageCode`.
  explicit LocalizationScope(const QString& languageCode = QStringLiteral("en"), QObject* parent = nullptr);

  // One of the supported codes.
  QString languageCode() const { return m_languageCode; }

  // Switches the language. A code outside the supported ones (one stored by a newer
  // version, a full locale name, anything) is resolved first: a locale whose language
  // is supported gives that language ("pt_BR" gives "pt"), anything else "en".
  void setLanguageCode(const QString& code);

  AppLocalizations* texts() const { return m_texts.get(); }
  Qt::LayoutDirection layoutDirection() const;
  bool isRightToLeft() const { return layoutDirection() == Qt::RightToLeft; }
  QStringList supportedLanguages() const { return AppLocalizations::family().languages; }

  // The language for a device's preferred locales, in preference order: the first
  // supported language, else English.
  static QString resolveDeviceLanguage(const QList<QLocale>& preferredLocales);

 signals:
  void languageChanged();

 private:
  QString m_languageCode;
  std::shared_ptr<AppLocalizations> m_texts;
  // Catalogues shown before stay alive: QML may still hold them while it rebinds.
  QHash<QString, std::shared_ptr<AppLocalizations>> m_loaded;
};

}  // namespace kestrix::l10n
