/*
 * Implements the Linux context: group identifiers and resource names become paths under the two
 * directories given at construction. Files are read through ItemProvider. How the request ended is
 * recorded in outcome_, which the caller reads after the handler returns. completeRequest and
 * cancelRequest each expect a request that is still pending.
 */
#include "kestrix_ad_blocker/linux_extension_context.h"

#include <QFileDevice>
#include <QFileInfo>

#include "kestrix_ad_blocker/file_location.h"

namespace kestrix::ad_blocker {

LinuxExtensionContext::LinuxExtensionContext(QString hostDataDirectory, QString bundleDirectory,
                                             QIODevice& output)
    : hostDataDirectory_(std::move(hostDataDirectory)),
      bundleDirectory_(std::move(bundleDirectory)),
      output_(output) {}

QString LinuxExtensionContext::groupContainerPath(const QString& hostDataDirectory,
                                                  const QString& groupIdentifier) {
  // Rejects identifiers that are not one directory entry, such as "..", "a/b" or the empty string.
  // The empty result tells callers there is no container.
  if (groupIdentifier.isEmpty() || groupIdentifier == QLatin1String(".") ||
      groupIdentifier == QLatin1String("..") || groupIdentifier.contains(QLatin1Char('/')) ||
      groupIdentifier.contains(QChar(0))) {
    return {};
  }
  return hostDataDirectory + QLatin1Char('/') + QLatin1String(groupContainersDirectory) +
         QLatin1Char('/') + groupIdentifier;
}

std::optional<QUrl> LinuxExtensionContext::containerForGroup(const QString& groupIdentifier) const {
  const QString path = groupContainerPath(hostDataDirectory_, groupIdentifier);
  // Only a directory counts as a container; a plain file at that path does not.
  if (path.isEmpty() || !QFileInfo(path).isDir()) return std::nullopt;
  return fileLocation(path);
}

bool LinuxExtensionContext::fileExists(const QUrl& location) const {
  const QString path = filePath(location);
  return !path.isEmpty() && QFileInfo::exists(path);
}

std::optional<QUrl> LinuxExtensionContext::bundleResource(const QString& name,
                                                          const QString& type) const {
  const QString path = bundleDirectory_ + QLatin1Char('/') + name + QLatin1Char('.') + type;
  // Name "blockerList" with type "json" gives bundleDirectory/blockerList.json, which must be a
  // regular file.
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return fileLocation(path);
}

std::optional<ItemProvider> LinuxExtensionContext::itemProvider(const QUrl& location) const {
  return ItemProvider::withContentsOf(location);
}

void LinuxExtensionContext::completeRequest(const QList<ExtensionItem>& items,
                                            Completion completion) {
  Q_ASSERT(outcome_ == Outcome::pending);
  if (!write(items)) {
    outcome_ = Outcome::deliveryFailed;
    return;
  }
  outcome_ = Outcome::completed;
  if (completion) completion(false);
}

void LinuxExtensionContext::cancelRequest(const ExtensionError& error) {
  Q_ASSERT(outcome_ == Outcome::pending);
  outcome_ = Outcome::cancelled;
  cancelError_ = error;
}

bool LinuxExtensionContext::write(const QList<ExtensionItem>& items) {
  if (!output_.isWritable()) return false;
  for (const ExtensionItem& item : items) {
    for (const ItemProvider& attachment : item.attachments) {
      // A short write counts as failure, so a partly written rule list ends as deliveryFailed
      // rather than completed.
      if (output_.write(attachment.contents()) != attachment.contents().size()) return false;
    }
  }
  // Files are flushed so buffered bytes reach the descriptor before success is reported.
  if (auto* file = qobject_cast<QFileDevice*>(&output_)) return file->flush();
  return true;
}

}  // namespace kestrix::ad_blocker
