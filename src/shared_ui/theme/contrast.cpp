/*
 * Measures WCAG contrast and searches for readable text colours. relativeLuminance feeds
 * contrastRatio, which first composites translucent text over the background. isReadable demands
 * the size-dependent ratio on all backgrounds. readableColor and contrastingColor build candidate
 * colours and test each with it.
 */
#include "shared_ui/theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace kestrix::shared_ui::contrast {
namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Alpha is dropped, so the result is opaque; amount 0 gives from, 1 gives to.
QColor mix(const QColor& from, const QColor& to, double amount) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * amount),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * amount),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

bool areLight(const QList<QColor>& backgrounds) {
  double sum = 0.0;
  for (const QColor& background : backgrounds) sum += relativeLuminance(background);
  // The luminance at which black and white text have the same contrast.
  return !backgrounds.isEmpty() && sum / backgrounds.size() > 0.179;
}

}  // namespace

double relativeLuminance(const QColor& color) {
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

QColor composite(const QColor& color, const QColor& background) {
  QColor opaque = color;
  opaque.setAlphaF(1.0f);
  // Example: black at alpha 0.5 over white gives opaque grey with each channel 0.5.
  return mix(background, opaque, color.alphaF());
}

double contrastRatio(const QColor& text, const QColor& background) {
  const double a = relativeLuminance(composite(text, background));
  const double b = relativeLuminance(background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLargeText(double size, int weight) { return size >= 24.0 || (size >= 18.66 && weight >= 700); }

double requiredRatio(double size, int weight) { return isLargeText(size, weight) ? 3.0 : 4.5; }

bool isReadable(const QColor& text, const QList<QColor>& backgrounds, double size, int weight) {
  const double required = requiredRatio(size, weight);
  return std::all_of(backgrounds.begin(), backgrounds.end(),
                     [&](const QColor& background) { return contrastRatio(text, background) >= required; });
}

QColor readableColor(const QColor& text, const QList<QColor>& backgrounds, double size, int weight) {
  if (isReadable(text, backgrounds, size, weight)) return text;
  QColor candidate = text;
  // Starts one hundredth above the text's own alpha; alpha 0.6 tries 0.61 up to 1.0.
  for (int step = qRound(text.alphaF() * 100) + 1; step <= 100; ++step) {
    candidate.setAlphaF(static_cast<float>(step / 100.0));
    if (isReadable(candidate, backgrounds, size, weight)) return candidate;
  }
  const QColor target = areLight(backgrounds) ? QColor(Qt::black) : QColor(Qt::white);
  // The mix starts from the opaque text. When no step passes, the pure target is returned.
  candidate.setAlphaF(1.0f);
  for (int step = 1; step <= 100; ++step) {
    const QColor mixed = mix(candidate, target, step / 100.0);
    if (isReadable(mixed, backgrounds, size, weight)) return mixed;
  }
  return target;
}

QColor contrastingColor(const QColor& preferred, const QColor& background, double size, int weight) {
  if (isReadable(preferred, {background}, size, weight)) return preferred;
  const QColor white(Qt::white);
  return isReadable(white, {background}, size, weight) ? white : QColor(Qt::black);
}

}  // namespace kestrix::shared_ui::contrast
