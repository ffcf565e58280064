// A label of one line, cut with an ellipsis where it runs out of room: the labels and values of a form.
#pragma once

#include "platform/Controls.h"

/// Draws its text a pixel in from both edges, and lets a letter reach into that pixel. The system's label clips
/// the text to the width that it measures, which can be a pixel short of the last letter: where the text
/// ends at the label's edge, in a mirrored window, "1.0.0" read as "1.0.C". Needs SS_OWNERDRAW, and adds it with the
/// styles that say how it draws: no mnemonic, and the ellipsis.
class COneLineLabel : public CStatic
{
protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnSubclassed() override;
};
