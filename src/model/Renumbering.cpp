/*
 * Works out which id an entry has after removals from lists whose ids run without gaps.
 */
#include "model/Renumbering.h"

std::optional<int> Renumbering::Follow(int id) const
{
    const int removedId = firstId + removedPosition;
    if (!WasInList(id) || id == removedId)
        return std::nullopt;
    // With firstId 100 and position 2 removed, 101 stays and 103 becomes 102.
    return id > removedId ? id - 1 : id;
}

std::optional<int> FollowAll(std::span<const Renumbering> removals, int id)
{
    std::optional<int> followed = id;
    for (const Renumbering& removal : removals)
    {
        if (followed && removal.WasInList(*followed))
            followed = removal.Follow(*followed);
    }
    return followed;
}
