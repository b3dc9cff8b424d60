#pragma once

#include <QIODevice>
#include <QString>
#include <optional>

#include "kestrix_ad_blocker/extension_context.h"

namespace kestrix::ad_blocker {

// The extension context on Linux. The container of application group G is the
// directory "group-containers/G" under the host's data directory, present only when the
// host has made it; the extension's resources are the files of `bundleDirectory` (a
// directory on disk or a ":/" resource prefix). Completing a request writes the
// attachments' contents, in order, to `output`.
class LinuxExtensionContext : public ExtensionContext {
 public:
  enum class Outcome {
    pending,
    completed,
    cancelled,
    deliveryFailed,
  };

  static constexpr auto groupContainersDirectory = "group-containers";

  LinuxExtensionContext(QString hostDataDirectory, QString bundleDirectory, QIODevice& output);

  // The directory that is the container of `groupIdentifier` under `hostDataDirectory`;
  // empty for an identifier that is not a single path component.
  static QString groupContainerPath(const QString& hostDataDirectory,
                                    const QString& groupIdentifier);

  std::optional<QUrl> containerForGroup(const QString& groupIdentifier) const override;
  bool fileExists(const QUrl& location) const override;
  std::optional<QUrl> bundleResource(const QString& name, const QString& type) const override;
  std::optional<ItemProvider> itemProvider(const QUrl& location) const override;

  // Runs `completion` only once every byte has reached `output`; a failed write leaves
  // the outcome deliveryFailed and the completion not run.
  void completeRequest(const QList<ExtensionItem>& items, Completion completion) override;
  void cancelRequest(const ExtensionError& error) override;

  Outcome outcome() const { return outcome_; }
  // The error of a cancelled request.
  const std::optional<ExtensionError>& cancelError() const { return cancelError_; }

 private:
  bool write(const QList<ExtensionItem>& items);

  QString hostDataDirectory_;
  QString bundleDirectory_;
  QIODevice& output_;
  Outcome outcome_ = Outcome::pending;
  std::optional<ExtensionError> cancelError_;
};

}  // namespace kestrix::ad_blocker
