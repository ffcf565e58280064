// What a spin control does to the percentage in the edit beside it.
#pragma once

#include "base/Strings.h"
#include "ui/controls/CustomEdit.h"

#include <algorithm>
#include <cstdint>

/// Shows and gives the value after the step. An empty edit steps from the least value.
inline int StepPercent(const CCustomEdit& edit, int step, int least, int most)
{
    const std::int64_t shown = edit.GetWindowText().empty() ? least : edit.GetInt().value_or(least);
    const auto percent =
        static_cast<int>(std::clamp<std::int64_t>(shown + step, least, std::max(least, most)));
    edit.SetText(FormatPercent(percent));
    return percent;
}
