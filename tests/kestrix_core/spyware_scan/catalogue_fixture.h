#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QString>

#include "kestrix_core/spyware_scan/ios_scan_items_data_model.h"

// A catalogue entry for tests: scheme and bundle id made from `key`, a valid icon, one risk.
inline kestrix::core::IosScanItemsDataModel catalogueEntry(const QString& key, const QString& type,
                                                          const QString& name = {}) {
  kestrix::core::IosScanItemsDataModel entry;
  entry.id = 1;
  entry.name = name.isEmpty() ? key : name;
  entry.type = type;
  entry.bundleId = QStringLiteral("com.example.") + key;
  entry.urlScheme = key;
  entry.imageBase64 = QString::fromLatin1(QByteArray("icon of " + key.toUtf8()).toBase64());
  entry.risksList = {{9, QStringLiteral("Risk of ") + key, QStringLiteral("Explained")}};
  return entry;
}

// Lets queued deliveries and reports run.
inline void drainEvents() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}
