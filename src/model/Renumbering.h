// What leaving an entry out of a list does to the ids of the entries after it, whose id is always the list's
// first id plus the position. Whatever refers to an entry by its id follows it through this.
#pragma once

#include <optional>
#include <span>

/// What the removal of one entry did to the ids of its list.
struct Renumbering
{
    int firstId;
    int oldCount;
    int removedPosition;

    bool WasInList(int id) const { return id >= firstId && id < firstId + oldCount; }
    /// The new id of an entry that remains; nothing for any other id.
    std::optional<int> Follow(int id) const;
};

/// Follows an id through removals in the order in which they were made. An id of none of their lists is kept;
/// one whose entry was removed gives nothing.
std::optional<int> FollowAll(std::span<const Renumbering> removals, int id);
