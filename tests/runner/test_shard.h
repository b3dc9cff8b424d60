#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QMetaObject;

namespace kestrix::test_runner {

// One of `count` equal parts of a test class: `index` is 1-based.
struct TestShard {
  int index = 1;
  int count = 1;

  // "<index>/<count>" with 1 <= index <= count; nullopt for anything else.
  static std::optional<TestShard> parse(const QString& text);

  // The class's test functions whose position among them, counted from 0 in declaration
  // order, leaves index - 1 when divided by count. The test functions are the private slots
  // without parameters, except initTestCase, cleanupTestCase, init, cleanup and the "_data"
  // slots, which QTest runs around them.
  QStringList select(const QMetaObject& testClass) const;
};

}  // namespace kestrix::test_runner
