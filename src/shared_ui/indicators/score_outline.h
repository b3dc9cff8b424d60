#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <vector>

namespace kestrix::shared_ui {

// The outline of the score indicator: a rounded rectangle of the given size and corner
// radius (a stadium at 130 x 60 with radius 30), traced clockwise from (r, 0) as one
// contour that ends where it starts: top edge, top-right arc, right edge, bottom-right
// arc, bottom edge, bottom-left arc, left edge, top-left arc. Lengths run along it.
class ScoreOutline {
 public:
  explicit ScoreOutline(QSizeF size, double radius = 30.0);

  double length() const { return length_; }
  // Where the coloured part begins below full progress: sqrt((W/4)^2 + (H/4)^2).
  double startOffset() const;

  QPainterPath outline() const { return piece(0.0, length_); }
  // The stretch between two lengths, each cut to [0, length()]; empty when `to` is not
  // beyond `from`.
  QPainterPath piece(double from, double to) const;
  QPointF pointAt(double distance) const;

  // The coloured part for a progress fraction: from startOffset() (from 0 once the
  // progress passes 0.99) to length() x progress + startOffset(), cut at the end of the
  // outline. Empty for a progress of 0 or below.
  QPainterPath progressPath(double progress) const;

 private:
  struct Segment {
    QPointF from;
    QPointF to;
    bool arc = false;
    QPointF centre;
    double startAngle = 0.0;  // radians, clockwise from +x on a y-down canvas
    double length = 0.0;

    QPointF pointAt(double along, double radius) const;
  };

  void addTo(QPainterPath& path, const Segment& segment, double from, double to) const;

  double radius_;
  std::vector<Segment> segments_;
  double length_ = 0.0;
  QSizeF size_;
};

}  // namespace kestrix::shared_ui
