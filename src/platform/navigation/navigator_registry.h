#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

namespace kestrix::platform {

class Navigator;

// Navigators known by name, for code that must reach one without holding it (push actions
// open their pages on the dashboard's navigator). A destroyed navigator is not found.
class NavigatorRegistry {
 public:
  // The process-wide registry; `Navigator::registryName` registers there.
  static NavigatorRegistry& global();

  // Registers under `name`, replacing whatever was there.
  void add(const QString& name, Navigator* navigator);
  // Unregisters `name` only while it still names `navigator`.
  void remove(const QString& name, const Navigator* navigator);
  // Null when the name is unknown or its navigator is gone.
  Navigator* find(const QString& name) const;

 private:
  QHash<QString, QPointer<Navigator>> navigators_;
};

}  // namespace kestrix::platform
