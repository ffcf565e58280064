// Scrolls the controls of a dialog whose rows are higher than its window, with the window's own scroll bar.
#pragma once

#include "platform/Window.h"

class PanelScroller
{
public:
    /// What becomes of the scroll bar while all rows fit.
    enum class UnneededBar
    {
        Disabled,
        Hidden,
    };

    void Attach(CWindow panel, UnneededBar unneededBar);

    /// After a layout, which leaves the rows unscrolled: takes their height and scrolls them back into place.
    void SetContentHeight(int height);
    /// After the panel was resized.
    void UpdateScrollBar();

    /// For WM_VSCROLL from the window's own bar.
    void OnVScroll(UINT code, int thumbPosition);
    /// One line for each message, whatever the size of the delta.
    void OnMouseWheel(int delta);
    void ScrollFocusIntoView();
    /// Kept between the top and the last page.
    void ScrollTo(int position);

    int Position() const { return m_scrollPos; }
    int ContentHeight() const { return m_contentHeight; }

private:
    int PageHeight() const;

    CWindow m_panel;
    UnneededBar m_unneededBar = UnneededBar::Disabled;
    int m_contentHeight = 0;
    int m_scrollPos = 0;     ///< What the bar shows, in pixels.
    int m_prevScrollPos = 0; ///< Where the rows stand.
};
