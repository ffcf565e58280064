// A framed thumbnail that sends its parent a command when clicked; templates name its class "CustomPicture".
#pragma once

#include "ui/controls/CustomControl.h"

enum class FrameStyle
{
    Plain,     ///< Thin, in the dark shadow colour.
    Highlight, ///< Thick, in the selection colour.
    Strong,    ///< Thick, in the window-frame colour.
};

class CCustomPicture : public CCustomControl
{
public:
    CCustomPicture();

    /// Repaints on a change.
    void SetFrameStyle(FrameStyle style);
    /// Repaints. The bitmap stays the caller's, and must last until it is replaced here; null shows none.
    void SetBitmap(HBITMAP bitmap);
    /// Inside the frame; the bitmap is fitted into it.
    CRect GetPictureRoom() const;

protected:
    void OnPaint() override;
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    void DrawFrame(HDC dc) const;

    FrameStyle m_frameStyle = FrameStyle::Plain;
    HBITMAP m_bitmap = nullptr;
};
