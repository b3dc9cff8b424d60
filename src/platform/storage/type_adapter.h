#pragma once

#include <QMetaType>
#include <QVariant>

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/record_adapter.h"

namespace kestrix::platform {

// Base of the adapter of one type T (a record, an enum, ...):
//
//   class AuthStatusAdapter : public TypeAdapter<AuthStatus> {
//    public:
//     int typeId() const override { return 3; }
//     AuthStatus read(BinaryReader& reader) const override { ... reader.readByte() ... }
//     void write(BinaryWriter& writer, const AuthStatus& value) const override { ... }
//   };
//
// Record adapters use the field-list layout: writer.writeFields({{0, ...}, {1, ...}}) and
// reader.readFields(). A field value may itself be of a registered type
// (QVariant::fromValue(status)); it is written by its own adapter.
template <typename T>
class TypeAdapter : public RecordAdapter {
 public:
  virtual T read(BinaryReader& reader) const = 0;
  virtual void write(BinaryWriter& writer, const T& value) const = 0;

  QMetaType metaType() const final { return QMetaType::fromType<T>(); }

  QVariant readVariant(BinaryReader& reader) const final {
    return QVariant::fromValue(read(reader));
  }

  void writeVariant(BinaryWriter& writer, const QVariant& value) const final {
    write(writer, *static_cast<const T*>(value.constData()));
  }
};

}  // namespace kestrix::platform
