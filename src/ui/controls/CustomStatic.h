// A label that shows a picture of the image library, or its text when it has no picture.
#pragma once

#include "platform/Controls.h"

enum class ImageMode
{
    Centred,  ///< At its own size.
    Scaled,   ///< As FitLabelImage says.
    NineGrid, ///< A track or a graph's scale, as FitScale says.
    Blank,    ///< Draws nothing, not even the background.
};

/// Needs SS_OWNERDRAW, and adds it when the template lacks it.
class CCustomStatic : public CStatic
{
public:
    static constexpr COLORREF kDefaultKeyColor = RGB(255, 0, 255);

    /// Repaints on a change. The key colour matters only for a picture without alpha.
    void SetImage(int imageId, ImageMode mode = ImageMode::Centred, COLORREF keyColor = kDefaultKeyColor);

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnSubclassed() override;

private:
    void DrawLabelText(HDC dc, CRect rect) const;

    int m_imageId = 0;
    ImageMode m_mode = ImageMode::Centred;
    COLORREF m_keyColor = kDefaultKeyColor;
};
