#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace kestrix::shared_ui {

// Paints the score outline (ScoreOutline): the whole outline in the background colour,
// then the progress piece in the progress colour, both stroked with round caps. The
// strokes straddle the outline, so the item is `strokeWidth` larger than the outline and
// the outline sits strokeWidth / 2 in from its edges (QML places it with negative margins).
class ScoreOutlineItem : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
  Q_PROPERTY(QColor progressColor READ progressColor WRITE setProgressColor NOTIFY progressColorChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
  Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
  Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

 public:
  explicit ScoreOutlineItem(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  double progress() const { return progress_; }
  void setProgress(double progress);
  QColor progressColor() const { return progressColor_; }
  void setProgressColor(const QColor& color);
  QColor backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(const QColor& color);
  double strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(double width);
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius);

 signals:
  void progressChanged();
  void progressColorChanged();
  void backgroundColorChanged();
  void strokeWidthChanged();
  void cornerRadiusChanged();

 private:
  double progress_ = 0.0;
  QColor progressColor_ = Qt::white;
  QColor backgroundColor_ = QColor(0xC6, 0xC7, 0xD9);
  double strokeWidth_ = 8.0;
  double cornerRadius_ = 30.0;
};

}  // namespace kestrix::shared_ui
