#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "kestrix_mobile/manuals/recommendations_provider.h"

namespace guide_samples {

// A recommendation object with the id given.
inline QJsonObject recommendation(double id, const QString& name = QStringLiteral("Guide")) {
  return {{"id", id}, {"name", name}, {"description", "A line"}, {"steps", "1. Open **Settings**.\n"}};
}

// An area `name` holding recommendations with the ids given.
inline QJsonObject area(const QString& name, QList<double> ids) {
  QJsonArray recommendations;
  for (double id : ids) recommendations.append(recommendation(id, name + QString::number(id)));
  return {{"id", 1}, {"name", name}, {"localizedName", QJsonValue()}, {"title", "Protect your"},
          {"description", "Why it matters"}, {"recommendations", recommendations}};
}

// A guide set for `osName` and `brand` (null when empty) holding `areas`.
inline QJsonObject set(const QString& osName, const QString& brand, QJsonArray areas) {
  return {{"id", 1},
          {"attributes", QJsonObject{{"osName", osName},
                                     {"createdAt", "2026-01-01T00:00:00.000Z"},
                                     {"updatedAt", "2026-01-01T00:00:00.000Z"},
                                     {"publishedAt", "2026-01-01T00:00:00.000Z"},
                                     {"brand", brand.isEmpty() ? QJsonValue() : QJsonValue(brand)},
                                     {"areas", areas}}}};
}

inline QByteArray document(QJsonArray sets) { return QJsonDocument(QJsonObject{{"data", sets}}).toJson(); }

// An iPhone document whose areas hold the given ids, area by area.
inline QByteArray iphoneDocument(QList<QPair<QString, QList<double>>> areas) {
  QJsonArray list;
  for (const auto& [name, ids] : areas) list.append(area(name, ids));
  return document({set(QStringLiteral("ios"), QStringLiteral("iphone"), list)});
}

// Assets by path; an absent path cannot be read. Shared so a test can change them later.
struct Assets {
  QHash<QString, QByteArray> files;
  QStringList reads;

  kestrix::mobile::RecommendationsProvider::AssetReader reader() {
    return [this](const QString& path) {
      reads.append(path);
      if (!files.contains(path)) throw std::runtime_error("missing asset " + path.toStdString());
      return files.value(path);
    };
  }
};

}  // namespace guide_samples
