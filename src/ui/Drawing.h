// Drawing the pictures of the image library. A picture with an alpha channel is blended; any other has a key
// colour that is left out. A picture that does not load draws nothing. Pictures keep their direction in a
// right-to-left window: only their place is mirrored.
#pragma once

#include "platform/Gdi.h"

#include <cstdint>

enum class ImageEffect
{
    None,
    Grey,   ///< Disabled.
    Darken, ///< Hot or pressed.
};

constexpr BYTE kOpaque = 255;
constexpr BYTE kHalfOpaque = 128;

/// Empty when the library lacks the picture.
CBitmap LoadImageBitmap(int imageId);
/// 0 by 0 for no bitmap.
CSize GetBitmapSize(HBITMAP bitmap);
bool HasAlpha(HBITMAP bitmap);

/// Changes the bitmap itself, which must not be selected into a device context.
void ApplyBitmapEffect(HBITMAP bitmap, ImageEffect effect, bool mirror);

/// A delta of 128 doubles the value and one of -128 halves it.
uint8_t ScaleChannelByte(uint8_t value, int delta);
/// Tints the bitmap channel by channel. False when it is missing or cannot be read.
bool AdjustBitmapColor(HBITMAP bitmap, int redDelta, int greenDelta, int blueDelta);

/// Centred and enlarged as FitIcon says. Gives the rectangle drawn.
CRect DrawImageFitted(HDC dc, const CRect& rect, int imageId, ImageEffect effect = ImageEffect::None,
                      bool mirror = false);
void DrawImageStretched(HDC dc, const CRect& rect, int imageId, COLORREF keyColor);
void DrawBitmapStretched(HDC dc, const CRect& rect, HBITMAP bitmap, COLORREF keyColor = RGB(0, 0, 0));
/// Without any transparency.
void CopyBitmapStretched(HDC dc, const CRect& rect, HBITMAP bitmap);

/// Stretched, but for a border of one pixel; `centreLine` keeps the middle column one pixel wide as well.
void DrawBitmapNineGrid(HDC dc, const CRect& rect, HBITMAP bitmap, COLORREF keyColor, bool centreLine);
/// A button's skin: a bitmap with alpha, stretched but for its corners of the given size.
void DrawBitmapSkin(HDC dc, const CRect& rect, HBITMAP bitmap, int corner, BYTE opacity);

/// The font in bold.
CFont CreateBoldFont(HFONT font);
