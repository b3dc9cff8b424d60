#pragma once

#include <QtGlobal>

namespace kestrix::platform {

// The first byte of every typed value written by BinaryWriter.
enum class ValueTag : quint8 {
  Null = 0,
  Bool = 1,
  Int = 2,
  Double = 3,
  String = 4,
  Bytes = 5,
  DateTime = 6,
  List = 7,
  Map = 8,
  Registered = 9,
};

// Lists, maps and registered types may nest this deep; deeper data is rejected rather than
// exhausting the stack.
inline constexpr int kMaxValueDepth = 64;

}  // namespace kestrix::platform
