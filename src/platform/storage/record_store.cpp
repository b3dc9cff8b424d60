/*
 * Keeps named boxes of records as files in one directory and tracks which boxes are open in this
 * process. init must succeed before any call that checks ensureInitialised, and every name passes
 * validateBoxName before it becomes a path. openRecordBox returns an already open box or opens a
 * new one, setting aside and reporting a damaged file. closeBox, closeAll, deleteBoxFromDisk and
 * moveBoxAside take boxes out of the shared open map before they touch a file. Set-aside copies
 * carry a time stamp from the clock, are made owner-only and are pruned to the newest few.
 */
#include "platform/storage/record_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <tuple>

#include "platform/paths/file_descriptor_io.h"
#include "platform/storage/box_file.h"
#include "platform/storage/box_in_use_error.h"
#include "platform/storage/storage_error.h"

Q_LOGGING_CATEGORY(lcRecordStore, "kestrix.storage")

namespace kestrix::platform {

namespace {

// The limit counts UTF-8 bytes, not characters: 100 copies of 'é' take 200 bytes and pass, but 101
// take 202 and fail.
constexpr qsizetype kMaxNameBytes = 200;
const QString kBoxSuffix = QStringLiteral(".box");
// This sits between "<name>.box" and the time stamp in a set-aside copy's name. Both chmod and
// pruning find copies by this prefix.
const QString kAsideInfix = QStringLiteral(".aside-");

// Owner-only, for files kept from before boxes were created 0600.
void makePrivate(const QString& path) {
  struct stat status {};
  const QByteArray file = QFile::encodeName(path);
  // The function returns early when stat fails or the file has no group or other bits. A file at
  // 0644 gives 0644 & 0077 = 0044 and is changed to 0600. A failed chmod is only logged.
  if (::stat(file.constData(), &status) != 0 || (status.st_mode & 0077) == 0) return;
  if (::chmod(file.constData(), 0600) != 0) {
    qCWarning(lcRecordStore) << "Cannot make" << path << "private:" << qt_error_string(errno);
  }
}

}  // namespace

RecordStore::RecordStore(Clock& clock)
    : m_clock(clock), m_adapters(std::make_shared<AdapterRegistry>()) {}

RecordStore::~RecordStore() { closeAll(); }

void RecordStore::init(const QString& directory) {
  // This is refused while boxes are open, because boxPath would then lead new calls away from the
  // files those boxes hold.
  if (!m_open.isEmpty()) {
    throw StorageError(QStringLiteral("The record store cannot move while boxes are open"));
  }
  if (directory.isEmpty()) {
    throw StorageError(QStringLiteral("The record store needs a directory"));
  }
  // A relative path is made absolute and cleaned, so "a/../b" becomes the absolute path of "b".
  const QString path = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
  // Only a directory this call creates is set to 0700; an existing directory keeps its mode.
  // m_directory changes only after every step succeeds.
  if (!QFileInfo(path).isDir()) {
    if (!QDir().mkpath(path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
      throw StorageError(QStringLiteral("Cannot create the record store directory %1").arg(path));
    }
  }
  m_directory = path;
}

QString RecordStore::directory() const { return m_directory; }

void RecordStore::registerAdapter(std::shared_ptr<const RecordAdapter> adapter) {
  m_adapters->registerAdapter(std::move(adapter));
}

const AdapterRegistry& RecordStore::adapters() const { return *m_adapters; }

void RecordStore::setCompactionThreshold(qint64 bytes) { m_compactionThreshold = bytes; }

void RecordStore::setDamageReporter(DamageReporter reporter) {
  m_damageReporter = std::move(reporter);
}

QCoro::Task<std::shared_ptr<RecordBox>> RecordStore::openRecordBox(
    QString name, QMetaType valueType, std::optional<QByteArray> encryptionKey) {
  validateBoxName(name);
  ensureInitialised();
  if (std::shared_ptr<RecordBox> open = m_open.value(name)) {
    if (open->valueType() != valueType) {
      throw StorageError(QStringLiteral("Box '%1' is already open for '%2' records")
                             .arg(name, QString::fromLatin1(open->valueType().name())));
    }
    // A match must have the same value type and key, and it returns the very same RecordBox rather
    // than a second reader of the file.
    if (!open->hasKey(encryptionKey)) {
      throw StorageError(
          QStringLiteral("Box '%1' is already open with other encryption").arg(name));
    }
    co_return open;
  }
  std::shared_ptr<RecordBox> box = RecordBox::open(
      name, boxPath(name), valueType, std::move(encryptionKey), m_adapters, m_compactionThreshold);
  // The damaged file must be set aside before the box is registered; otherwise the whole open
  // fails.
  if (const std::optional<QString> damage = box->damage()) {
    const QString aside = asidePath(name);
    try {
      box->setDamagedFileAside(aside);
    } catch (const StorageError& error) {
      // The box is closed before rethrowing, so a failed open leaves nothing open and nothing in
      // m_open.
      box->close();
      throw StorageError(QStringLiteral("Cannot open box '%1': %2 (%3)")
                             .arg(name, *damage, QString::fromUtf8(error.what())));
    }
    removeOldAsideCopies(name, aside);
    reportDamage(name, *damage, aside);
  }
  // This runs on every open, not only after damage, so earlier copies of this box are tightened
  // too.
  makeAsideCopiesPrivate(name);
  m_open.insert(name, box);
  co_return box;
}

bool RecordStore::isBoxOpen(const QString& name) const { return m_open.contains(name); }

void RecordStore::closeBox(const QString& name) {
  // take removes the entry before close runs, so the map never holds a closed box.
  if (std::shared_ptr<RecordBox> box = m_open.take(name)) box->close();
}

void RecordStore::closeAll() {
  for (const std::shared_ptr<RecordBox>& box : std::as_const(m_open)) box->close();
  m_open.clear();
}

QCoro::Task<void> RecordStore::deleteBoxFromDisk(QString name) {
  validateBoxName(name);
  ensureInitialised();
  closeBox(name);
  const QString path = boxPath(name);
  // Both the box file and its ".tmp" sibling are removed. ENOENT is not an error, so deleting a
  // box that never existed succeeds; any other errno throws.
  for (const QString& file : {path, path + QStringLiteral(".tmp")}) {
    if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT) {
      throw StorageError(
          QStringLiteral("Cannot delete box '%1': %2").arg(name, qt_error_string(errno)));
    }
  }
  syncDirectory(m_directory);
  co_return;
}

bool RecordStore::boxExists(const QString& name) const {
  validateBoxName(name);
  ensureInitialised();
  return QFileInfo::exists(boxPath(name));
}

QCoro::Task<QString> RecordStore::moveBoxAside(QString name) {
  validateBoxName(name);
  ensureInitialised();
  closeBox(name);
  const QString path = boxPath(name);
  if (!QFileInfo::exists(path)) {
    throw StorageError(QStringLiteral("Box '%1' has no file to move aside").arg(name));
  }
  const QString target = asidePath(name);
  // The box's lock is held across the rename, so a file that another process holds is never
  // moved from under it. A file this process cannot open at all (another owner's) is moved
  // without the lock, as it cannot be read either.
  std::unique_ptr<BoxFile> locked;
  try {
    // `locked` lives until the function returns, so any lock it takes spans the rename and the
    // steps after it.
    locked = BoxFile::open(path, std::nullopt);
  } catch (const BoxInUseError& error) {
    throw BoxInUseError(QStringLiteral("Cannot move box '%1' aside: %2")
                            .arg(name, QString::fromUtf8(error.what())));
  } catch (const StorageError& error) {
    // Any other failure to open is only logged, and the move goes ahead without the lock.
    qCWarning(lcRecordStore) << "Moving box" << name << "aside without its lock:" << error.what();
  }
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
    throw StorageError(
        QStringLiteral("Cannot move box '%1' aside: %2").arg(name, qt_error_string(errno)));
  }
  makePrivate(target);
  syncDirectory(m_directory);
  removeOldAsideCopies(name, target);
  co_return target;
}

void RecordStore::validateBoxName(const QString& name) {
  if (name.isEmpty()) {
    throw StorageError(QStringLiteral("A box name cannot be empty"));
  }
  if (name == QLatin1String(".") || name == QLatin1String("..")) {
    throw StorageError(QStringLiteral("A box name cannot be '%1'").arg(name));
  }
  // A separator would let the name step outside the store's directory.
  for (QChar c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
      throw StorageError(QStringLiteral("A box name cannot hold a path separator"));
    }
    // Only Unicode category Cc counts here, such as '\n' or '\t'. Other invisible characters, such
    // as format characters, pass.
    if (c.category() == QChar::Other_Control) {
      throw StorageError(QStringLiteral("A box name cannot hold control characters"));
    }
  }
  if (name.toUtf8().size() > kMaxNameBytes) {
    throw StorageError(QStringLiteral("A box name is at most %1 bytes long").arg(kMaxNameBytes));
  }
}

QString RecordStore::boxPath(const QString& name) const {
  // With directory "/data" and name "notes", this gives "/data/notes.box".
  return m_directory + QLatin1Char('/') + name + kBoxSuffix;
}

QString RecordStore::asidePath(const QString& name) const {
  const QString stem = boxPath(name) + kAsideInfix +
                       m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
  QString target = stem;
  // Neither the rename that follows nor this check is atomic against a parallel mover; one
  // process owns the directory.
  for (int n = 1; QFileInfo::exists(target); ++n)
    target = stem + QLatin1Char('-') + QString::number(n);
  return target;
}

void RecordStore::makeAsideCopiesPrivate(const QString& name) const {
  const QString prefix = name + kBoxSuffix + kAsideInfix;
  const QDir directory(m_directory);
  for (const QString& file : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (file.startsWith(prefix)) makePrivate(directory.filePath(file));
  }
}

void RecordStore::removeOldAsideCopies(const QString& name, const QString& newest) const {
  // The pattern captures the stamp and the optional "-<n>". A file with the prefix whose rest does
  // not match exactly is never removed.
  static const QRegularExpression stamped(QStringLiteral("^(\\d{8}T\\d{9}Z)(?:-(\\d+))?$"));
  struct Copy {
    QString stamp;
    qint64 number;
    QString file;
  };
  const QString prefix = name + kBoxSuffix + kAsideInfix;
  const QString newestFile = QFileInfo(newest).fileName();
  const QDir directory(m_directory);
  QList<Copy> older;
  for (const QString& file : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!file.startsWith(prefix) || file == newestFile) continue;
    const QRegularExpressionMatch match = stamped.match(file.mid(prefix.size()));
    // A missing "-<n>" captures an empty string, which toLongLong makes 0. So a copy without a
    // suffix ranks older than the "-1" copy with the same stamp.
    if (match.hasMatch()) older.append({match.captured(1), match.captured(2).toLongLong(), file});
  }
  // Copies are sorted newest first. Fixed-width stamps compare as text in time order, and the
  // suffix number breaks ties.
  std::sort(older.begin(), older.end(), [](const Copy& a, const Copy& b) {
    return std::tie(a.stamp, a.number) > std::tie(b.stamp, b.number);
  });
  // The newest copy was left out, so kKeptAsideCopies - 1 older copies stay. With 3 kept and five
  // older copies, indices 2, 3 and 4 are unlinked, leaving three copies in all.
  for (qsizetype i = kKeptAsideCopies - 1; i < older.size(); ++i) {
    const QString path = directory.filePath(older[i].file);
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
      qCWarning(lcRecordStore) << "Cannot remove the old set-aside copy" << path << qt_error_string(errno);
    }
  }
}

void RecordStore::reportDamage(const QString& name, const QString& damage,
                               const QString& asideFile) const {
  const StorageError error(
      QStringLiteral("Box '%1' was damaged (%2); the records in front of the damage are kept "
                     "and the damaged file is set aside as %3")
          .arg(name, damage, QFileInfo(asideFile).fileName()));
  // A set reporter replaces the warning; the damage is then not logged as well.
  if (m_damageReporter) {
    m_damageReporter(name, error);
  } else {
    qCWarning(lcRecordStore) << error.what();
  }
}

void RecordStore::ensureInitialised() const {
  if (m_directory.isEmpty()) {
    throw StorageError(QStringLiteral("The record store is not initialised"));
  }
}

}  // namespace kestrix::platform
