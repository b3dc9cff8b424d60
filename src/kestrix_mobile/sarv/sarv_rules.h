/*
 * Exposes the breach monitor's display rules to QML as one stateless object, each invokable a thin
 * pass-through, so QML code holds no formatting or counting logic of its own.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "kestrix_mobile/sarv/sarv_area_look.h"

namespace kestrix::mobile {

// The QML singleton `SarvRules` of Kestrix.Sarv: the breach monitor's display decisions
// (breach_card_rules.h, breach_type_rows.h, sarv_area_look.h) for the screens.
class SarvRules : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  Q_INVOKABLE QString maskedPassword(const QString& password) const;
  Q_INVOKABLE QVariantMap passwordLine(const QString& password, const QString& passwordType) const;
  Q_INVOKABLE QString phoneNumber(const QString& phone) const;
  Q_INVOKABLE QVariantList criticalChips(const QString& maskedCard, const QString& ssn, const QString& phone) const;
  Q_INVOKABLE QString iconAddress(const QString& siteIcon) const;
  Q_INVOKABLE int loadingCardCount(int expected) const;
  Q_INVOKABLE QStringList typeRows(const QStringList& typeNames) const;
  Q_INVOKABLE int typeIcon(const QString& key) const;
  // The return type is written fully qualified so the meta-object system can match it by name to
  // the SarvAreaLook gadget.
  Q_INVOKABLE kestrix::mobile::SarvAreaLook areaLook(int foundCount, bool scanDue) const;
};

}  // namespace kestrix::mobile
