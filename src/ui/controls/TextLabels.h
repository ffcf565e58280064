// Labels that draw their text themselves, where the system's label would show it wrongly.
#pragma once

#include "platform/Controls.h"

/// Draws its text in its parent's colours, as the system's label would but for the format. Needs
/// SS_OWNERDRAW, and adds it with the styles that say how it draws.
class CTextLabel : public CStatic
{
protected:
    /// `styles` are the static styles that `format` stands for; `inset` is kept free on the left and right.
    CTextLabel(UINT format, DWORD styles, int inset) : m_format(format), m_styles(styles), m_inset(inset) {}

    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnSubclassed() override;

    /// The DrawText format for the text now.
    virtual UINT Format() const { return m_format; }

private:
    UINT m_format;
    DWORD m_styles;
    int m_inset;
};

/// One line, cut with an ellipsis where it runs out of room: the labels and values of a form. The system's
/// label clips the text to the width that it measures, which can be a pixel short of the last letter: where
/// the text ends at the label's edge, in a mirrored window, "1.0.0" read as "1.0.C". This one keeps a pixel
/// free at both edges and lets the letter reach into it.
class COneLineLabel : public CTextLabel
{
public:
    /// Pixels that the label needs beside its text's width, for both edges.
    static constexpr int kEdgeRoom = 2;

    COneLineLabel()
        : CTextLabel(DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP,
                     SS_NOPREFIX | SS_ENDELLIPSIS, kEdgeRoom / 2)
    {
    }
};

/// A text that wraps onto as many lines as it needs, measured as the layout does. In a mirrored window every
/// line reads from the right: the system's label starts each wrapped line afresh from the left, so the marks
/// at the start of a right-to-left text reach only its first line, and a line that begins with a number
/// shows the number at its far end.
class CParagraphLabel : public CTextLabel
{
public:
    CParagraphLabel()
        : CTextLabel(DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, SS_NOPREFIX, 0)
    {
    }

protected:
    UINT Format() const override;
};
