#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kestrix::l10n::test {

inline const QStringList kLanguages = {"ar", "de", "en", "es", "fr", "it", "pl", "pt"};
inline const QStringList kTranslations = {"ar", "de", "es", "fr", "it", "pl", "pt"};

// One language's catalogue file of a family ("app": the App's, "settings_ui": the settings
// module's), as compiled into the application.
inline QJsonObject catalogueFile(const QString& language, const QString& family = QStringLiteral("app")) {
  QFile file(QStringLiteral(":/kestrix/l10n/%1_%2.json").arg(family, language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// The texts of one key: a plain or parameterised message gives one text under "",
// a plural message one text per form.
inline QMap<QString, QString> textsOf(const QJsonValue& value) {
  QMap<QString, QString> texts;
  if (value.isString()) {
    texts.insert(QString(), value.toString());
  } else {
    const QJsonObject forms = value.toObject();
    for (auto it = forms.begin(); it != forms.end(); ++it) texts.insert(it.key(), it.value().toString());
  }
  return texts;
}

// The message keys of a catalogue file (members not starting with "@").
inline QStringList messageKeys(const QJsonObject& file) {
  QStringList keys;
  for (auto it = file.begin(); it != file.end(); ++it) {
    if (!it.key().startsWith(u'@')) keys << it.key();
  }
  return keys;
}

}  // namespace kestrix::l10n::test
