#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <span>

#include "l10n/locale_digits.h"
#include "l10n/message_catalogue.h"

namespace kestrix::l10n {

// Base of the generated catalogue classes: a read-only view of one language's catalogue,
// usable from C++ and from QML alike. Immutable; any number may share one catalogue.
class CatalogueObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString localeName READ localeName CONSTANT)

 public:
  explicit CatalogueObject(std::shared_ptr<const MessageCatalogue> catalogue, QObject* parent = nullptr);

  // The canonical language code of the catalogue, which also picks its plural rules.
  QString localeName() const { return m_catalogue->localeName(); }

  // Numbers the screens show, in the language's digits (LocaleDigits): every count of a
  // message goes through number() as well.
  Q_INVOKABLE QString number(qint64 value) const { return m_digits.number(value); }
  Q_INVOKABLE QString digits(const QString& text) const { return m_digits.digits(text); }
  const LocaleDigits& localeDigits() const { return m_digits; }

 protected:
  QString text(int id) const { return m_catalogue->text(id); }
  QString format(int id, std::span<const QString> args) const { return m_catalogue->format(id, args); }
  QString plural(int id, qint64 count, std::span<const QString> args) const {
    return m_catalogue->plural(id, count, args);
  }

 private:
  std::shared_ptr<const MessageCatalogue> m_catalogue;
  LocaleDigits m_digits;
};

}  // namespace kestrix::l10n
