// What the information window lists for a configuration, free of any window.
#pragma once

#include "session/SettingRows.h"

#include <vector>

struct Information
{
    SettingRows rows;
    std::vector<int> hiddenIds; ///< The rows that do not apply, and the lines below empty groups.
};

/// The current area's settings and those of the whole session.
Information DescribeSettings(const CConfiguration& config);

/// Every text that the rows can show as a value, for the width of their column.
std::vector<int> CollectInformationTextIds(const CConfiguration& config);
