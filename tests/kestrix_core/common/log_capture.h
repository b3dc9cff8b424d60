#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects the log lines written while it lives (category and text), for tests that check
// what reaches the platform log.
class LogCapture {
 public:
  struct Line {
    QtMsgType type;
    QString category;
    QString text;
  };

  LogCapture() {
    lines().clear();
    previous_ = qInstallMessageHandler(&LogCapture::handle);
  }
  ~LogCapture() { qInstallMessageHandler(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const QList<Line>& all() const { return lines(); }

  QList<Line> inCategory(const QString& category) const {
    QList<Line> found;
    for (const Line& line : lines()) {
      if (line.category == category) found.append(line);
    }
    return found;
  }

 private:
  static QList<Line>& lines() {
    static QList<Line> collected;
    return collected;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    lines().append({type, QString::fromUtf8(context.category), text});
  }

  QtMessageHandler previous_ = nullptr;
};
