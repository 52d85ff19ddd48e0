#pragma once

#include "editor/markupcolours.h"

#include <QColor>

#include <array>

// The colours of the markup classes on one background.
using ViewPalette = std::array<QColor, colourClassCount>;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);

// Dark colours on a light background, light ones on a dark background; each colour is moved
// towards black or white as far as it takes to stand out 4.5 to 1 from the background.
ViewPalette paletteForBackground(const QColor &background);
