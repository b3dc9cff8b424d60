/*
 * Keeps a box's records in an ordered map and mirrors each write as one payload appended to its
 * BoxFile log. Every write goes through commit: type check, encode, decode back, append, and only
 * then applyChanges to memory. Opening replays every frame through the same decode and
 * applyChanges. applyChanges also counts the log bytes behind each key's current record, so
 * compactIfWorthIt can weigh dead against live bytes and rewrite the log as one frame per record.
 * A box without a file takes the same path with the file steps skipped.
 */
#include "platform/storage/record_box.h"

#include <QLoggingCategory>
#include <iterator>
#include <limits>

#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/box_file.h"
#include "platform/storage/box_in_use_error.h"
#include "platform/storage/storage_error.h"

Q_LOGGING_CATEGORY(lcRecordBox, "kestrix.storage")

namespace kestrix::platform {

namespace {

// Each change in a payload starts with one of these bytes: a put is followed by a key and a value,
// a remove by the key alone.
constexpr quint8 kOpPut = 1;
constexpr quint8 kOpRemove = 2;

QVariant keyToVariant(const BoxKey& key) {
  return key.isInt() ? QVariant(key.toInt()) : QVariant(key.toString());
}

// The inverse of keyToVariant: anything other than qint64 or QString read from a log throws, which
// open reports as a box it cannot open.
BoxKey keyFromVariant(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::LongLong:
      return BoxKey(value.toLongLong());
    case QMetaType::QString:
      return BoxKey(value.toString());
    default:
      throw StorageError(QStringLiteral("A stored key is neither an integer nor a string"));
  }
}

QString typeName(QMetaType type) {
  return type.isValid() ? QString::fromLatin1(type.name()) : QStringLiteral("null");
}

}  // namespace

RecordBox::RecordBox(QString name, QString path, QMetaType valueType,
                     std::shared_ptr<const AdapterRegistry> adapters, qint64 compactionThreshold)
    : m_name(std::move(name)),
      m_path(std::move(path)),
      m_valueType(valueType),
      m_adapters(std::move(adapters)),
      m_compactionThreshold(compactionThreshold) {}

RecordBox::~RecordBox() = default;

std::shared_ptr<RecordBox> RecordBox::open(QString name, QString path, QMetaType valueType,
                                           std::optional<QByteArray> encryptionKey,
                                           std::shared_ptr<const AdapterRegistry> adapters,
                                           qint64 compactionThreshold) {
  // The constructor is private, so make_shared cannot reach it. The box exists before its file so
  // that errors can name it.
  std::shared_ptr<RecordBox> box(new RecordBox(std::move(name), std::move(path), valueType,
                                               std::move(adapters), compactionThreshold));
  try {
    box->m_file = BoxFile::open(box->m_path, encryptionKey);
    box->m_open = true;
    box->load();
  } catch (const BoxInUseError& error) {
    throw BoxInUseError(QStringLiteral("Cannot open box '%1': %2")
                            .arg(box->m_name, QString::fromUtf8(error.what())));
  } catch (const std::exception& error) {
    throw StorageError(QStringLiteral("Cannot open box '%1': %2")
                           .arg(box->m_name, QString::fromUtf8(error.what())));
  }
  // A damaged box is not compacted here, because a rewrite would replace the file that still holds
  // the bytes past the damage.
  if (!box->m_damage) box->compactIfWorthIt();
  return box;
}

std::shared_ptr<RecordBox> RecordBox::inMemory(QString name, QMetaType valueType,
                                               std::shared_ptr<const AdapterRegistry> adapters) {
  // Empty path and zero threshold: m_file stays null, and every file step checks for that.
  std::shared_ptr<RecordBox> box(
      new RecordBox(std::move(name), QString(), valueType, std::move(adapters), 0));
  box->m_open = true;
  return box;
}

const QString& RecordBox::name() const { return m_name; }

const QString& RecordBox::path() const { return m_path; }

const std::optional<QString>& RecordBox::damage() const { return m_damage; }

void RecordBox::setDamagedFileAside(const QString& target) {
  ensureOpen();
  // Without damage there is nothing to set aside, and the file stays where it is.
  if (!m_damage) return;
  try {
    m_file->renameTo(target);
  } catch (const StorageError& error) {
    throw StorageError(QStringLiteral("Cannot set box '%1' aside: %2")
                           .arg(m_name, QString::fromUtf8(error.what())));
  }
  // m_damage is cleared only after the new file is written, so a failed rewrite still reports the
  // damage.
  rewrite(true);
  m_damage.reset();
}

QMetaType RecordBox::valueType() const { return m_valueType; }

bool RecordBox::isEncrypted() const {
  ensureOpen();
  return m_file && m_file->isEncrypted();
}

bool RecordBox::hasKey(const std::optional<QByteArray>& encryptionKey) const {
  ensureOpen();
  if (!m_file) return !encryptionKey;
  return encryptionKey ? m_file->hasKey(*encryptionKey) : !m_file->isEncrypted();
}

bool RecordBox::isOpen() const { return m_open; }

std::optional<QVariant> RecordBox::get(const BoxKey& key) const {
  ensureOpen();
  const auto it = m_entries.find(key);
  if (it == m_entries.end()) return std::nullopt;
  return it->second;
}

bool RecordBox::containsKey(const BoxKey& key) const {
  ensureOpen();
  return m_entries.contains(key);
}

QList<BoxKey> RecordBox::keys() const {
  ensureOpen();
  QList<BoxKey> result;
  result.reserve(qsizetype(m_entries.size()));
  for (const auto& entry : m_entries) result.append(entry.first);
  return result;
}

QVariantList RecordBox::values() const {
  ensureOpen();
  QVariantList result;
  result.reserve(qsizetype(m_entries.size()));
  for (const auto& entry : m_entries) result.append(entry.second);
  return result;
}

const std::map<BoxKey, QVariant>& RecordBox::entries() const {
  ensureOpen();
  return m_entries;
}

qsizetype RecordBox::length() const {
  ensureOpen();
  return qsizetype(m_entries.size());
}

bool RecordBox::isEmpty() const { return length() == 0; }

QCoro::Task<void> RecordBox::put(BoxKey key, QVariant value) {
  // The whole write, flush included, is done inside commit before co_return.
  commit({Change{std::move(key), std::move(value)}});
  co_return;
}

QCoro::Task<void> RecordBox::putAll(QList<std::pair<BoxKey, QVariant>> entries) {
  QList<Change> changes;
  changes.reserve(entries.size());
  // This is one commit and so one frame. A key given twice keeps the later value, because
  // applyChanges applies changes in order.
  for (auto& [key, value] : entries) changes.append(Change{std::move(key), std::move(value)});
  commit(changes);
  co_return;
}

QCoro::Task<qint64> RecordBox::add(QVariant value) {
  ensureOpen();
  // Integer keys sort before strings, so the largest one precedes the smallest string.
  qint64 key = 0;
  // The empty string is the smallest string key, so lower_bound finds the first string key or end.
  // The key before it, if it is an integer, is the largest integer. Keys {3, 7, "a"} give 8, and
  // {"a"} alone gives 0.
  auto firstString = m_entries.lower_bound(BoxKey(QString()));
  if (firstString != m_entries.begin() && std::prev(firstString)->first.isInt()) {
    const qint64 largest = std::prev(firstString)->first.toInt();
    // Adding one to the largest qint64 would overflow.
    if (largest == std::numeric_limits<qint64>::max()) {
      throw StorageError(QStringLiteral("Box '%1' has no integer key left to add").arg(m_name));
    }
    key = largest + 1;
  }
  commit({Change{BoxKey(key), std::move(value)}});
  co_return key;
}

QCoro::Task<void> RecordBox::remove(BoxKey key) {
  ensureOpen();
  if (m_entries.contains(key)) commit({Change{std::move(key), std::nullopt}});
  co_return;
}

QCoro::Task<void> RecordBox::removeAll(QList<BoxKey> keys) {
  ensureOpen();
  QList<Change> changes;
  for (BoxKey& key : keys) {
    // Only present keys become changes, and when none is present commit writes nothing. A key
    // listed twice yields two removes; the second finds no live bytes to take.
    if (m_entries.contains(key)) changes.append(Change{std::move(key), std::nullopt});
  }
  commit(changes);
  co_return;
}

QCoro::Task<void> RecordBox::clear() {
  ensureOpen();
  // rewrite(false) leaves a file holding just the header, and memory is emptied only after that
  // succeeds.
  rewrite(false);
  co_return;
}

QCoro::Task<void> RecordBox::compact() {
  ensureOpen();
  rewrite(true);
  co_return;
}

void RecordBox::close() {
  m_open = false;
  m_file.reset();
  m_entries.clear();
  m_liveBytes.clear();
  m_liveTotal = 0;
}

void RecordBox::ensureOpen() const {
  if (!m_open) throw StorageError(QStringLiteral("Box '%1' is closed").arg(m_name));
}

void RecordBox::checkValueType(const BoxKey& key, const QVariant& value) const {
  // An invalid m_valueType accepts any value; otherwise the value's own metaType must match
  // exactly.
  if (m_valueType.isValid() && value.metaType() != m_valueType) {
    throw StorageError(
        QStringLiteral("Box '%1' holds '%2' records; the record under key '%3' "
                       "is of type '%4'")
            .arg(m_name, typeName(m_valueType), key.toString(), typeName(value.metaType())));
  }
}

void RecordBox::load() {
  // Frames are replayed in file order, so later puts and removes override earlier ones.
  m_damage = m_file->readFrames([this](const QByteArray& payload, qint64 frameSize) {
    QList<qint64> sizes;
    const QList<Change> changes = decode(payload, sizes);
    applyChanges(changes, sizes, frameSize);
  });
  // This runs once all frames are applied, so only the records that survive are checked.
  for (const auto& [key, value] : m_entries) checkValueType(key, value);
}

QByteArray RecordBox::encode(const QList<Change>& changes) const {
  BinaryWriter writer(*m_adapters);
  for (const Change& change : changes) {
    writer.writeByte(change.value ? kOpPut : kOpRemove);
    writer.write(keyToVariant(change.key));
    if (change.value) writer.write(*change.value);
  }
  return writer.takeData();
}

QList<RecordBox::Change> RecordBox::decode(const QByteArray& payload, QList<qint64>& sizes) const {
  BinaryReader reader(payload, *m_adapters);
  QList<Change> changes;
  while (!reader.atEnd()) {
    // The bytes one change takes are the drop in remaining(): a change read from 40 bytes
    // remaining down to 25 counts 15.
    const qsizetype start = reader.remaining();
    const quint8 operation = reader.readByte();
    if (operation != kOpPut && operation != kOpRemove) {
      throw StorageError(QStringLiteral("Unknown record operation %1").arg(operation));
    }
    BoxKey key = keyFromVariant(reader.read());
    std::optional<QVariant> value;
    if (operation == kOpPut) value = reader.read();
    changes.append(Change{std::move(key), std::move(value)});
    sizes.append(start - reader.remaining());
  }
  return changes;
}

void RecordBox::applyChanges(const QList<Change>& changes, const QList<qint64>& sizes,
                             qint64 frameSize) {
  qint64 payloadSize = 0;
  for (qint64 size : sizes) payloadSize += size;
  // The frame's bytes beyond its changes are shared out evenly by integer division. The remainder,
  // and the whole frame of an empty payload, count as dead. A 112-byte frame over changes of 30,
  // 40 and 30 bytes gives each 4 more: 34, 44 and 34.
  const qint64 overheadShare = changes.isEmpty() ? 0 : (frameSize - payloadSize) / changes.size();
  for (qsizetype i = 0; i < changes.size(); ++i) {
    const Change& change = changes[i];
    // The key's previous record, if any, turns dead, since take answers 0 for an absent key. A
    // remove adds nothing back, so its own bytes are dead from the start.
    m_liveTotal -= m_liveBytes.take(change.key);
    if (change.value) {
      m_entries.insert_or_assign(change.key, *change.value);
      m_liveBytes.insert(change.key, sizes[i] + overheadShare);
      m_liveTotal += sizes[i] + overheadShare;
    } else {
      m_entries.erase(change.key);
    }
  }
}

void RecordBox::commit(const QList<Change>& changes) {
  ensureOpen();
  // An empty batch changes nothing and leaves the log as it is.
  if (changes.isEmpty()) return;
  for (const Change& change : changes) {
    if (change.value) checkValueType(change.key, *change.value);
  }
  const QByteArray payload = encode(changes);
  // Memory holds what a reopened box would read (qint64 for int, QVariantList for
  // QStringList, ...), so values do not change kind across a restart; and a record that
  // its adapter cannot read back is refused before it can make the box unreadable.
  QList<qint64> sizes;
  const QList<Change> stored = decode(payload, sizes);
  // A box in memory has no frame, so the payload alone stands for it and no overhead is shared
  // out.
  qint64 frameSize = payload.size();
  try {
    if (m_file) frameSize = m_file->append(payload);
  } catch (const StorageError& error) {
    throw StorageError(QStringLiteral("Cannot write to box '%1': %2")
                           .arg(m_name, QString::fromUtf8(error.what())));
  }
  // Memory changes only after the append has succeeded, so a failed write leaves it as it was.
  applyChanges(stored, sizes, frameSize);
  compactIfWorthIt();
}

void RecordBox::rewrite(bool keepEntries) {
  QList<QByteArray> payloads;
  if (keepEntries) {
    payloads.reserve(qsizetype(m_entries.size()));
    // There is one frame per record, in key order, so each payload lines up with one entry below.
    for (const auto& [key, value] : m_entries) payloads.append(encode({Change{key, value}}));
  }
  try {
    // A failure throws before memory changes, so clear() keeps its records and compact() keeps its
    // counts.
    if (m_file) m_file->rewrite(payloads);
  } catch (const StorageError& error) {
    throw StorageError(
        QStringLiteral("Cannot rewrite box '%1': %2").arg(m_name, QString::fromUtf8(error.what())));
  }
  if (!keepEntries) m_entries.clear();
  m_liveBytes.clear();
  m_liveTotal = 0;
  qsizetype index = 0;
  // payloads and m_entries are walked in the same key order, so payloads[index] is this entry's
  // frame body; with keepEntries false both are empty. A box in memory counts no overhead.
  for (const auto& entry : m_entries) {
    const qint64 bytes = payloads[index++].size() + (m_file ? m_file->frameOverhead() : 0);
    m_liveBytes.insert(entry.first, bytes);
    m_liveTotal += bytes;
  }
}

void RecordBox::compactIfWorthIt() {
  if (!m_file) return;
  // Dead bytes are all the log past its header that holds no current record.
  const qint64 dead = m_file->size() - m_file->headerSize() - m_liveTotal;
  // Compaction needs more dead bytes than both the threshold and the live bytes. With threshold
  // 1000, a 5000-byte log, a 40-byte header and 1500 live bytes, dead is 3460 and passes. With
  // 3000 live, dead is 1960 and compaction is skipped.
  if (dead <= m_compactionThreshold || dead <= m_liveTotal) return;
  try {
    rewrite(true);
  } catch (const StorageError& error) {
    // The log is still complete; compaction is tried again after the next write.
    qCWarning(lcRecordBox) << error.what();
  }
}

}  // namespace kestrix::platform
