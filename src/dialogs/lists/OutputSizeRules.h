// What a size of the user's own may be, and what becomes of those that use it when the lists change.
#pragma once

#include "dialogs/lists/NamedList.h"

#include <jxvui/SettingValues.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CConfiguration;

/// In 1/19200 inch.
struct SideLimits
{
    int minimum;
    int maximum;
};

SideLimits GetSideLimits(LengthUnit unit);
int ParseSide(LengthUnit unit, std::wstring_view text);
/// Never shows less than the least side.
std::wstring FormatSide(LengthUnit unit, int length);

bool IsTooNarrow(double width, double height);

/// The output size of every area and favourite, followed through the deletions of one run of the editor.
class OutputSizeUsers
{
public:
    explicit OutputSizeUsers(const CConfiguration& config);

    void Follow(const Renumbering& renumbering);
    /// Each gets its size's new id, or the free size in place of a deleted one.
    void Apply(CConfiguration& config) const;

private:
    using SizeIds = std::vector<std::optional<int>>; ///< Nothing for a size that was deleted.

    SizeIds m_areaSizeIds;
    SizeIds m_favoriteSizeIds; ///< List after list.
};
