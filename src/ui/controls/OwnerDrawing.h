// What the controls that draw themselves have in common.
#pragma once

#include "platform/Window.h"

/// Fills the control's client area as its parent would a label's, and leaves a label's text colour set.
void FillWithParentBrush(HDC dc, CWindow control);

bool ShowsFocusRect(UINT itemState);

/// Whether the mouse is over a control, which is repainted when that changes.
class HoverTracker
{
public:
    void OnMouseMove(CWindow control);
    void OnMouseLeave(CWindow control);
    bool IsHovering() const { return m_hovering; }

private:
    bool m_hovering = false;
};
