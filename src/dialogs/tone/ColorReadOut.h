// The numbers of a colour under the cursor: red, green and blue, or one grey level.
#pragma once

#include "platform/Window.h"

#include <array>

struct ColorReadOut
{
    std::array<int, 3> labelIds;
    std::array<int, 3> valueIds;

    /// Names the components, and hides the two that a grey image lacks.
    void ShowLabels(CWindow dialog, bool color) const;
    /// Empty for kNoColor.
    void ShowColor(CWindow dialog, int color) const;
};
