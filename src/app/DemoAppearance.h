#pragma once

#include <QPalette>

// The palettes a demo forces on the whole program, whatever the desktop's own.
namespace DemoAppearance {

// Fusion's light palette.
QPalette light();
// A dark palette in the colours of Breeze Dark.
QPalette dark();

} // namespace DemoAppearance
