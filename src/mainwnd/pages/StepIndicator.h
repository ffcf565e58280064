// The line in the left margin of the basic and guidance pages, with a mark for each step.
#pragma once

#include "platform/Window.h"

#include <initializer_list>

struct StepMark
{
    int headingId; ///< The label that it points at. A hidden one gets no mark.
    int imageId;
};

enum class StepLine
{
    Scaled, ///< As wide as the marks make it, which grow with the dialog font.
    Thin,   ///< Two pixels, whatever the font.
};

/// The margin, which ends where the first heading begins.
CRect GetStepIndicatorRect(CWindow page, int firstHeadingId);

/// The line runs from the first mark to the last.
void PaintSteps(CWindow page, HDC target, std::initializer_list<StepMark> marks,
                StepLine line = StepLine::Scaled);
