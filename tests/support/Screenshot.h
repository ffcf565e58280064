// What the screen shows, as pixels or as a picture to look at.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test
{
/// Lets the window paint and saves its part of the screen as build/screenshots/NAME.png, whose path it
/// gives. Without a window it saves the whole screen as it is.
std::string Screenshot(HWND window, const std::string& name);

/// Pixels of the screen, row by row from the top.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    bool operator==(const Picture&) const = default;
};

/// What the screen shows of the window now, with what it has yet to paint painted first. Nothing that it has
/// painted is painted again.
Picture ScreenPixels(HWND window);

/// The colour shown at a point of the window's client area, once it has painted.
COLORREF PixelAt(HWND window, POINT point);
} // namespace test
