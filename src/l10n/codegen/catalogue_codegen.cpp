// Generates the C++ class of a message-catalogue family from its template file (the
// reference language's catalogue, whose "@key" members give argument names and types
// and whose "@@aliases" member names keys that read another key's text).
//
// An argument marked "outside": true is a value from outside the App (a name, an address);
// the generated method isolates it (l10n::isolated) where it enters the text.
//
// Usage: catalogue_codegen <template.json> <out-dir> <ClassName> <file-stem>
//                          <resource-pattern> <comma-separated languages>
// Writes <out-dir>/<file-stem>.h and <out-dir>/<file-stem>.cpp.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

namespace {

struct Argument {
  QString name;
  bool isInt = false;
  bool outside = false;
};

struct Message {
  QString key;
  QList<Argument> args;
  bool plural = false;
};

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

bool isIdentifier(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
  return pattern.match(name).hasMatch();
}

QList<Message> readMessages(const QJsonObject& object) {
  QList<Message> messages;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const QString& key = it.key();
    if (key.startsWith(u'@')) continue;
    if (!isIdentifier(key)) fail("key is not a lowerCamelCase identifier: " + key);
    Message message{key, {}, it.value().isObject()};
    if (!it.value().isString() && !message.plural) fail("value of " + key + " is neither a text nor plural forms");
    const QJsonArray args = object.value(u'@' + key).toObject().value(u"args").toArray();
    for (const QJsonValue& arg : args) {
      const QString name = arg.toObject().value(u"name").toString();
      const QString type = arg.toObject().value(u"type").toString();
      if (!isIdentifier(name)) fail("bad argument name in @" + key);
      if (type != u"int" && type != u"String") fail("argument " + name + " of " + key + " has type " + type);
      const bool outside = arg.toObject().value(u"outside").toBool();
      if (outside && type != u"String") fail("argument " + name + " of " + key + " is from outside but no text");
      message.args.append({name, type == u"int", outside});
    }
    if (message.plural && (message.args.size() != 1 || !message.args.front().isInt)) {
      fail("plural message " + key + " must take exactly one int argument");
    }
    messages.append(message);
  }
  return messages;
}

QString parameterList(const Message& message) {
  QStringList parameters;
  for (const Argument& arg : message.args) {
    parameters << (arg.isInt ? QStringLiteral("int ") : QStringLiteral("const QString& ")) + arg.name;
  }
  return parameters.join(QStringLiteral(", "));
}

QString argumentArray(const Message& message) {
  QStringList values;
  for (const Argument& arg : message.args) {
    values << (arg.isInt     ? QStringLiteral("localeDigits().number(%1)").arg(arg.name)
               : arg.outside ? QStringLiteral("isolated(%1)").arg(arg.name)
                             : arg.name);
  }
  return values.join(QStringLiteral(", "));
}

QString header(const QString& className, const QList<Message>& messages, const QJsonObject& aliases,
               const QString& templateName) {
  QString out;
  QTextStream s(&out);
  s << "// Generated from " << templateName << "; do not edit.\n#pragma once\n\n"
    << "#include \"l10n/catalogue_family.h\"\n#include \"l10n/catalogue_object.h\"\n#include \"l10n/isolated.h\"\n\n"
    << "namespace kestrix::l10n {\n\n"
    << "// The texts of one language: one read-only property per plain key, one method per\n"
    << "// message with arguments.\n"
    << "class " << className << " : public CatalogueObject {\n  Q_OBJECT\n";
  for (const Message& m : messages) {
    if (m.args.isEmpty()) s << "  Q_PROPERTY(QString " << m.key << " READ " << m.key << " CONSTANT)\n";
  }
  for (auto it = aliases.begin(); it != aliases.end(); ++it) {
    s << "  Q_PROPERTY(QString " << it.key() << " READ " << it.key() << " CONSTANT)\n";
  }
  s << "\n public:\n  enum class Message : int {\n";
  for (const Message& m : messages) s << "    " << m.key << ",\n";
  s << "  };\n  static constexpr int kMessageCount = " << messages.size() << ";\n\n"
    << "  // The family's files, languages and schema (in Message order).\n"
    << "  static const CatalogueFamily& family();\n\n"
    << "  using CatalogueObject::CatalogueObject;\n\n";
  for (const Message& m : messages) {
    if (m.args.isEmpty()) {
      s << "  QString " << m.key << "() const { return text(int(Message::" << m.key << ")); }\n";
    } else if (m.plural) {
      s << "  Q_INVOKABLE QString " << m.key << "(" << parameterList(m) << ") const {\n"
        << "    const QString args[] = {" << argumentArray(m) << "};\n"
        << "    return plural(int(Message::" << m.key << "), " << m.args.front().name << ", args);\n  }\n";
    } else {
      s << "  Q_INVOKABLE QString " << m.key << "(" << parameterList(m) << ") const {\n"
        << "    const QString args[] = {" << argumentArray(m) << "};\n"
        << "    return format(int(Message::" << m.key << "), args);\n  }\n";
    }
  }
  if (!aliases.isEmpty()) s << "\n  // Keys that read another key's text.\n";
  for (auto it = aliases.begin(); it != aliases.end(); ++it) {
    s << "  QString " << it.key() << "() const { return " << it.value().toString() << "(); }\n";
  }
  s << "};\n\n}  // namespace kestrix::l10n\n";
  return out;
}

QString source(const QString& className, const QString& stem, const QList<Message>& messages,
               const QString& resourcePattern, const QStringList& languages, const QString& templateName) {
  QString out;
  QTextStream s(&out);
  s << "// Generated from " << templateName << "; do not edit.\n#include \"l10n/" << stem << ".h\"\n\n"
    << "#include <string_view>\n\nnamespace kestrix::l10n {\nnamespace {\n\n";
  for (const Message& m : messages) {
    if (m.args.isEmpty()) continue;
    s << "constexpr std::string_view kArgs_" << m.key << "[] = {";
    QStringList names;
    for (const Argument& arg : m.args) names << u'"' + arg.name + u'"';
    s << names.join(QStringLiteral(", ")) << "};\n";
  }
  s << "\nconstexpr MessageSpec kMessages[] = {\n";
  for (const Message& m : messages) {
    s << "    {\"" << m.key << "\", " << (m.args.isEmpty() ? QStringLiteral("{}") : "kArgs_" + m.key) << ", "
      << (m.plural ? "true" : "false") << "},\n";
  }
  s << "};\n\n}  // namespace\n\n"
    << "const CatalogueFamily& " << className << "::family() {\n"
    << "  static const CatalogueFamily family{QStringLiteral(\"" << className << "\"), QStringLiteral(\""
    << resourcePattern << "\"),\n                                      {";
  QStringList quoted;
  for (const QString& language : languages) quoted << "QStringLiteral(\"" + language + "\")";
  s << quoted.join(QStringLiteral(", ")) << "},\n                                      kMessages};\n"
    << "  return family;\n}\n\n}  // namespace kestrix::l10n\n";
  return out;
}

void write(const QString& path, const QString& content) {
  const QByteArray bytes = content.toUtf8();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    fail("cannot write " + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 7) {
    std::fprintf(stderr, "usage: %s template.json out-dir ClassName file-stem resource-pattern languages\n", argv[0]);
    return 2;
  }
  try {
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + args[1]);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) fail(args[1] + ": " + error.errorString());
    const QJsonObject object = document.object();
    const QList<Message> messages = readMessages(object);
    const QJsonObject aliases = object.value(u"@@aliases").toObject();
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
      const QString target = it.value().toString();
      if (!isIdentifier(it.key()) || object.contains(it.key())) fail("bad alias " + it.key());
      if (!object.value(target).isString() || object.contains(u'@' + target)) {
        fail("alias " + it.key() + " must name a plain key, not " + target);
      }
    }
    const QString templateName = args[1].section(u'/', -1);
    write(args[2] + u'/' + args[4] + QStringLiteral(".h"), header(args[3], messages, aliases, templateName));
    write(args[2] + u'/' + args[4] + QStringLiteral(".cpp"),
          source(args[3], args[4], messages, args[5], args[6].split(u','), templateName));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "catalogue_codegen: %s\n", e.what());
    return 1;
  }
  return 0;
}
