// What the screen shows, as pixels or as a picture to look at.
#pragma once

#include <windows.h>

#include <string>

namespace test
{
/// Lets the window paint and saves its part of the screen as build/screenshots/NAME.png, whose path it
/// gives. Without a window it saves the whole screen as it is.
std::string Screenshot(HWND window, const std::string& name);

/// The colour shown at a point of the window's client area, once it has painted.
COLORREF PixelAt(HWND window, POINT point);
} // namespace test
