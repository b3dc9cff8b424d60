/*
 * Note holds a title, an optional time, a Mood and tags. NoteAdapter stores them as field indices
 * 0 to 3 and checks their types when rebuilding, and it nests the Mood as a registered value.
 * Reading a Note therefore also needs MoodAdapter, so registerSampleAdapters registers both.
 * sampleNote derives every field from one integer, so a note can be rebuilt or recognised from its
 * number.
 */
#pragma once

// Record types used by the storage tests and the fuzz target: an enum stored by its own
// adapter as one byte, and a record in the field-list layout whose fields include that enum.

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/storage/adapter_registry.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::platform::test {

enum class Mood : quint8 { calm, busy, away };

struct Note {
  QString title;
  std::optional<QDateTime> when;
  Mood mood = Mood::calm;
  QStringList tags;

  bool operator==(const Note& other) const {
    return title == other.title && when == other.when && mood == other.mood && tags == other.tags;
  }
};

class MoodAdapter : public TypeAdapter<Mood> {
 public:
  static constexpr int kTypeId = 5;
  int typeId() const override { return kTypeId; }
  Mood read(BinaryReader& reader) const override {
    const quint8 index = reader.readByte();
    // A byte above away's index 2 reads back as calm instead of failing; for example, 7 gives
    // calm.
    return index <= quint8(Mood::away) ? Mood(index) : Mood::calm;
  }
  void write(BinaryWriter& writer, const Mood& value) const override {
    writer.writeByte(quint8(value));
  }
};

class NoteAdapter : public TypeAdapter<Note> {
 public:
  static constexpr int kTypeId = 40;
  int typeId() const override { return kTypeId; }
  Note read(BinaryReader& reader) const override {
    // An index that is not in the map reads as an invalid QVariant.
    const QMap<int, QVariant> fields = reader.readFields();
    Note note;
    note.title = fields.value(0).toString();
    const QVariant when = fields.value(1);
    // A missing field 1 leaves when empty; any other type, such as the integer in the codec test's
    // row, throws.
    if (when.metaType() == QMetaType::fromType<QDateTime>()) {
      note.when = when.toDateTime();
    } else if (when.isValid()) {
      throw StorageError(QStringLiteral("Note field 1 is not a date-time"));
    }
    const QVariant mood = fields.value(2);
    // Unlike when, a missing mood is an error, because an invalid QVariant does not have Mood's
    // meta type.
    if (mood.metaType() != QMetaType::fromType<Mood>()) {
      throw StorageError(QStringLiteral("Note field 2 is not a Mood"));
    }
    note.mood = mood.value<Mood>();
    // A missing field 3 gives an empty tag list.
    note.tags = fields.value(3).toStringList();
    return note;
  }
  void write(BinaryWriter& writer, const Note& value) const override {
    writer.writeFields({{0, value.title},
                        {1, value.when ? QVariant(*value.when) : QVariant()},
                        {2, QVariant::fromValue(value.mood)},
                        {3, value.tags}});
  }
};

// For an AdapterRegistry or a RecordStore.
template <typename Registry>
void registerSampleAdapters(Registry& registry) {
  registry.registerAdapter(std::make_shared<MoodAdapter>());
  registry.registerAdapter(std::make_shared<NoteAdapter>());
}

inline Note sampleNote(int n) {
  // For n = 7 this gives "note 7", 1700000000007 ms UTC, Mood(7 % 3) = busy, and the tags {"tag",
  // "7"}.
  return Note{QStringLiteral("note %1").arg(n),
              QDateTime::fromMSecsSinceEpoch(1700000000000 + n, Qt::UTC),
              Mood(n % 3),
              {QStringLiteral("tag"), QString::number(n)}};
}

}  // namespace kestrix::platform::test
