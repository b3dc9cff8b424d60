#pragma once

#include <QObject>
#include <QString>

class QQuickItem;

namespace kestrix::shared_ui {

// Writing text into markup, and reading what a text item shows. Kit texts are plain text; a
// text that is styled on purpose (Qt's styled or rich text: bold runs, links) puts every
// value between its own tags through escaped(), so a name, an address or a translation
// shows exactly as it is and nothing in it is read as a tag, an entity, a picture or a
// link. A value from outside placed among the App's words goes through isolated() as well,
// so that its direction stays its own. In QML the singleton `KitMarkup` offers both
// (`KitMarkup.escaped(KitMarkup.isolated(address))`).
class KitMarkup : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // `text` with &, <, > and " written as entities and each line break as <br>.
  Q_INVOKABLE static QString escaped(const QString& text);
  // `value` between directional isolates, to stand inside a sentence (l10n::isolated).
  Q_INVOKABLE static QString isolated(const QString& value);

  // Whether a text item (Text, TextEdit) reads its text as markup: styled, rich or Markdown
  // text, or automatic text that looks like markup (which Qt then reads as styled text).
  static bool readsMarkup(const QQuickItem& item);
  // What a text item (Text, TextEdit, TextInput) shows: its text, or for one that reads
  // markup, the text the markup makes (a picture as U+FFFC).
  static QString shownText(const QQuickItem& item);
};

}  // namespace kestrix::shared_ui
