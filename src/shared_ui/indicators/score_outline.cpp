/*
 * Builds the score outline once as eight segments, straight edges alternating with quarter arcs,
 * each with its length, and answers queries by distance along them. pointAt walks the segments
 * subtracting lengths. piece cuts each segment to a requested interval and appends lines or arcs
 * to one path. progressPath turns a fraction into such an interval.
 */
#include "shared_ui/indicators/score_outline.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrix::shared_ui {

namespace {

constexpr double kQuarter = std::numbers::pi / 2;
// Above this progress the coloured piece starts at 0 instead of startOffset, so it covers the
// whole outline once its end is cut at length_.
constexpr double kFullProgressFrom = 0.99;

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

QPointF ScoreOutline::Segment::pointAt(double along, double radius) const {
  if (!arc) {
    // A zero-length edge, as when the width or height equals 2r, yields its start point instead of
    // dividing by zero.
    const double t = length > 0 ? along / length : 0.0;
    return from + (to - from) * t;
  }
  // Arc length over radius is the angle swept; angles grow clockwise on the y-down canvas.
  const double angle = startAngle + along / radius;
  return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

ScoreOutline::ScoreOutline(QSizeF size, double radius) : radius_(radius), size_(size) {
  const double w = size.width();
  const double h = size.height();
  const double r = radius;
  const double arcLength = r * kQuarter;
  auto line = [&](QPointF from, QPointF to) {
    segments_.push_back({from, to, false, {}, 0.0, std::hypot(to.x() - from.x(), to.y() - from.y())});
  };
  auto corner = [&](QPointF centre, double startAngle) {
    const QPointF from = centre + QPointF(std::cos(startAngle), std::sin(startAngle)) * r;
    const double end = startAngle + kQuarter;
    const QPointF to = centre + QPointF(std::cos(end), std::sin(end)) * r;
    segments_.push_back({from, to, true, centre, startAngle, arcLength});
  };
  line({r, 0}, {w - r, 0});
  // At -π/2 from centre (w - r, r) the arc starts at (w - r, 0), where the top edge ends, and a
  // quarter turn ends at (w, r).
  corner({w - r, r}, -kQuarter);
  line({w, r}, {w, h - r});
  corner({w - r, h - r}, 0.0);
  line({w - r, h}, {r, h});
  corner({r, h - r}, kQuarter);
  line({0, h - r}, {0, r});
  corner({r, r}, std::numbers::pi);
  for (const Segment& segment : segments_) length_ += segment.length;
}

double ScoreOutline::startOffset() const { return std::hypot(size_.width() / 4, size_.height() / 4); }

QPointF ScoreOutline::pointAt(double distance) const {
  double rest = std::clamp(distance, 0.0, length_);
  for (const Segment& segment : segments_) {
    if (rest <= segment.length) return segment.pointAt(rest, radius_);
    rest -= segment.length;
  }
  return segments_.back().to;
}

QPainterPath ScoreOutline::piece(double from, double to) const {
  from = std::clamp(from, 0.0, length_);
  to = std::clamp(to, 0.0, length_);
  QPainterPath path;
  if (to <= from) return path;
  // The start point is set first because addTo only appends lineTo and arcTo, which continue from
  // the current point.
  path.moveTo(pointAt(from));
  double begin = 0.0;
  for (const Segment& segment : segments_) {
    const double end = begin + segment.length;
    const double a = std::max(from, begin);
    const double b = std::min(to, end);
    // [a, b] is the overlap of the request with this segment; it is passed on relative to the
    // segment's start.
    if (b > a) addTo(path, segment, a - begin, b - begin);
    begin = end;
  }
  return path;
}

void ScoreOutline::addTo(QPainterPath& path, const Segment& segment, double from, double to) const {
  if (!segment.arc) {
    path.lineTo(segment.pointAt(to, radius_));
    return;
  }
  const QRectF square(segment.centre - QPointF(radius_, radius_), QSizeF(2 * radius_, 2 * radius_));
  const double startAngle = segment.startAngle + from / radius_;
  const double sweep = (to - from) / radius_;
  // QPainterPath measures angles counter-clockwise on screen.
  path.arcTo(square, -degrees(startAngle), -degrees(sweep));
}

QPainterPath ScoreOutline::progressPath(double progress) const {
  // E.g. 130 x 60 with radius 30: length = 70 + 70 + 4 × 47.1 ≈ 328.5 and startOffset =
  // hypot(32.5, 15) ≈ 35.8. Progress 0.5 then draws from 35.8 to about 200.1.
  const double start = progress > kFullProgressFrom ? 0.0 : startOffset();
  const double end = length_ * progress + startOffset();
  return piece(start, end);
}

}  // namespace kestrix::shared_ui
