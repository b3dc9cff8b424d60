/*
 * Wraps a path task in a SharedTask so several readers can await the same result. ready builds
 * that task from a coroutine that returns the given path at once.
 */
#include "shared_ui/video/pending_file_path.h"

namespace kestrix::shared_ui {

namespace {
QCoro::Task<QString> known(QString path) { co_return path; }
}  // namespace

PendingFilePath::PendingFilePath(QCoro::Task<QString> path, QObject* parent)
    : QObject(parent), path_(std::move(path)) {}

PendingFilePath* PendingFilePath::ready(const QString& path, QObject* parent) {
  return new PendingFilePath(known(path), parent);
}

}  // namespace kestrix::shared_ui
