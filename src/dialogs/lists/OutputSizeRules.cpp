/*
 * Converts and checks the sides of a size, and carries the references to sizes through a run of
 * deletions. OutputSizeUsers copies the ids when it is constructed, and Apply writes the outcome
 * back. Follow has to be called once for each deletion, in the order in which they happen, because
 * a renumbering starts from the ids that the one before it left. Areas and favourites must keep
 * their number and order until Apply, since only its position ties an id to its owner.
 */
#include "dialogs/lists/OutputSizeRules.h"

#include "base/Format.h"
#include "base/Length.h"
#include "ids/Strings.h"
#include "model/Configuration.h"

#include <algorithm>

namespace
{
constexpr int kLeastShownSide = 768;
constexpr double kMaxWidthToHeight = 319.0 / 6;
constexpr double kMaxHeightToWidth = 877.0 / 12;

void SetSizeId(CAreaSetting& area, std::optional<int> sizeId)
{
    area.m_outputSizeId = sizeId.value_or(IDS_SIZE_FREE);
    // A size that still exists leaves the destination, unit and scale of the area as they were.
    if (sizeId)
        return;
    area.m_destination = Destination::Print;
    area.m_unit = GetDefaultUnit();
    area.m_scale = 1.0;
}
} // namespace

SideLimits GetSideLimits(LengthUnit unit)
{
    // Read as if typed, so that typing a limit is never refused for its rounding.
    const auto typed = [unit](double minimum, double maximum) {
        return SideLimits{ParseSide(unit, Format(L"%f", minimum)), ParseSide(unit, Format(L"%f", maximum))};
    };
    // In 1/19200 inch, 0.04 inch is 768, the same as kLeastShownSide.
    if (unit == UNIT_INCH)
        return typed(0.04, 33.33);
    return unit == UNIT_MM ? typed(1.0, 846.6) : typed(12, 10000);
}

int ParseSide(LengthUnit unit, std::wstring_view text)
{
    return ParseLength(kPixelSizeDpi, unit, text);
}

std::wstring FormatSide(LengthUnit unit, int length)
{
    return FormatLength(unit, kPixelSizeDpi, std::max(length, kLeastShownSide));
}

bool IsTooNarrow(double width, double height)
{
    // 540 by 10 has a ratio of 54, above 319/6 (about 53.2), and is too narrow. 10 by 540 passes,
    // because upright sizes are held to 877/12 (about 73.1).
    return width > height ? width / height > kMaxWidthToHeight : height / width > kMaxHeightToWidth;
}

OutputSizeUsers::OutputSizeUsers(const CConfiguration& config)
{
    for (const CAreaSetting& area : config.Areas())
        m_areaSizeIds.emplace_back(area.m_outputSizeId);
    for (const auto& list : config.m_settingFavorites)
    {
        for (const FAVORITE_SETTING& favorite : list)
            m_favoriteSizeIds.emplace_back(favorite.m_area.m_outputSizeId);
    }
}

void OutputSizeUsers::Follow(const Renumbering& renumbering)
{
    for (SizeIds* ids : {&m_areaSizeIds, &m_favoriteSizeIds})
    {
        for (std::optional<int>& id : *ids)
        {
            // If the list starts at id 100 and position 1 is deleted, 102 becomes 101 and the old
            // 101 becomes empty. Ids from outside the list stay as they are.
            if (id && renumbering.WasInList(*id))
                id = renumbering.Follow(*id);
        }
    }
}

void OutputSizeUsers::Apply(CConfiguration& config) const
{
    for (int n = 0; n < std::ssize(m_areaSizeIds); ++n)
    {
        SetSizeId(config.GetArea(n), m_areaSizeIds[n]);
        if (!m_areaSizeIds[n])
            config.FitAreaToFreeSize(n);
    }
    size_t next = 0;
    for (auto& list : config.m_settingFavorites)
    {
        for (FAVORITE_SETTING& favorite : list)
            SetSizeId(favorite.m_area, m_favoriteSizeIds.at(next++));
    }
}
