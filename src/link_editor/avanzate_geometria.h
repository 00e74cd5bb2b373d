#pragma once
// Where the advanced settings window's parts lie (twips of Frame8, at
// 100 %), shared by its layout and its behaviour, and the colour of a point
// of its palette.

#include <algorithm>
#include <array>
#include <cmath>

namespace avanzate_geometria {

inline constexpr double kWindowWidth = 22900, kWindowHeight = 12000;
inline constexpr double kFrame8Height = 8600;

// Left of the column of each element 0 to 7 (START, rise time and step,
// MAX, fall time and step, MIN, OFF).
inline constexpr std::array<double, 8> kColumnLeft = {600, 1800, 2900, 4500, 5700, 6800, 8400, 9600};
inline constexpr double kBoxWidth = 800, kBoxHeight = 380;
// Tops of the rows of the three channels; a dimmer's single row stands at
// kDimmerRowTop and the rows it does not show at kHiddenRowTop.
inline constexpr std::array<double, 3> kRowTop = {5212, 5712, 6212};
inline constexpr double kDimmerRowTop = 5712, kHiddenRowTop = 10000;
inline constexpr double kCaptionTop = 4850;
inline constexpr double kSelectorLeft = 150;

// The swatches of elements 0, 3, 6 and 7.
inline constexpr std::array<int, 4> kSwatchElement = {0, 3, 6, 7};
inline constexpr double kSwatchTop = 3050, kSwatchSide = 600;
// The power slider stands above its swatch, clear of the grid.
inline constexpr double kSliderTop = 650, kSliderHeight = 2050;
inline constexpr double kPaletteSide = 1800;
inline constexpr double kOutOfSight = 30000;

// The time line through the swatch row: from just right of START to past
// OFF, or to just after START while LOOP is on.
inline constexpr double kLineStart = 1224, kLineEnd = 11000, kLineLoopEnd = 2304;
inline constexpr double kLineY = kSwatchTop + kSwatchSide / 2;
inline constexpr double kLoopY = 3900;

// The two ramp charts.
inline constexpr double kChartTop = 750, kChartWidth = 2292, kChartHeight = 1280;
inline constexpr double kRiseChartLeft = 1700, kFallChartLeft = 5600;

// Background panels behind the grid and behind the flags.
inline constexpr double kPanelTop = 2700, kPanelHeightRgb = 4050, kPanelHeightDimmer = 3400;
inline constexpr double kGridPanelLeft = 100, kGridPanelWidth = 10600;
inline constexpr double kFlagsLeft = 11400, kFlagsWidth = 4500, kEffectsLeft = 16600;

// The palette colour at (x, y) twips: red grows from left to right while
// green falls (their sum 512 before limiting), blue grows from top to
// bottom, and below the point where blue is full red and green darken
// together. Components 0 to 255: red, green, blue.
inline std::array<int, 3> paletteColour(double x, double y) {
  int r = int(std::floor((x - 100) / 3));
  int g = 512 - r;
  const int b = int(std::floor((y - 100) / 3));
  if (b > 255) {
    r -= b - 255;
    g -= b - 255;
  }
  auto limit = [](int v) { return std::clamp(v, 0, 255); };
  return {limit(r), limit(g), limit(b)};
}

}  // namespace avanzate_geometria
