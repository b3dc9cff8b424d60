#pragma once

#include <QColor>
#include <QList>

namespace kestrix::shared_ui::contrast {

// Contrast of text against what it is drawn on, after WCAG 2.x (level AA).

// The relative luminance of the colour's RGB channels (sRGB, linearised), 0 to 1.
double relativeLuminance(const QColor& color);
// `color` with its alpha drawn over the opaque `background`.
QColor composite(const QColor& color, const QColor& background);
// (lighter + 0.05) / (darker + 0.05) of the text colour drawn over the background: 1 to 21.
double contrastRatio(const QColor& text, const QColor& background);
// Large text: at least 24 pixels, or at least 18.66 pixels at weight 700 or more.
bool isLargeText(double size, int weight);
// 3 for large text, 4.5 for the rest.
double requiredRatio(double size, int weight);
// Whether the text colour meets requiredRatio on every one of the backgrounds.
bool isReadable(const QColor& text, const QList<QColor>& backgrounds, double size, int weight);
// `text` itself when it is readable on every background; otherwise the nearest colour that
// is: its alpha raised in steps of 1/100, and when even the opaque colour is not readable,
// the opaque colour mixed in steps of 1/100 towards black (on light backgrounds) or white
// (on dark ones).
QColor readableColor(const QColor& text, const QList<QColor>& backgrounds, double size, int weight);
// For text and icons over a coloured header: `preferred` when it is readable on the
// background, otherwise white, or black where white is not readable either.
QColor contrastingColor(const QColor& preferred, const QColor& background, double size, int weight);

}  // namespace kestrix::shared_ui::contrast
