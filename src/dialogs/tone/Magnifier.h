// The pixels around the cursor, enlarged, with the one under it marked. Its class is "CustomMagnifier".
#pragma once

#include "ui/controls/CustomControl.h"

#include <vector>

class CMagnifier : public CCustomControl
{
public:
    static constexpr CSize kGrid{21, 21};

    CMagnifier() : CCustomControl(L"CustomMagnifier") {}

    /// kGrid of 0x00RRGGBB, row by row from the top, or none for a blank. Repaints on a change.
    void SetPixels(std::vector<int> pixels);

private:
    void OnPaint() override;
    void DrawMagnifier(HDC dc, const CRect& square) const;

    std::vector<int> m_pixels;
};
