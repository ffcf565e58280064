// The rules that the user's named lists share: what a name may be, which one is proposed, and how entries are
// numbered. An entry's id is always its list's first id plus its position.
#pragma once

#include "base/Paths.h"
#include "model/Renumbering.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Without the blanks and ideographic spaces at its ends.
std::wstring TrimName(std::wstring_view text);

/// The base, or failing that "base-2", "base-3" and so on: the first whose number none of the names has.
std::wstring ProposeName(std::wstring_view base, std::span<const std::wstring> names);

/// Whether the two are the same name to a reader: a text of the language's own, such as "Add or delete...",
/// may carry direction marks for its display that nobody types.
bool IsSameName(std::wstring_view typed, std::wstring_view text);

std::optional<int> FindName(std::span<const std::wstring> names, std::wstring_view name);

template <class Entry>
std::vector<std::wstring> NamesOf(const std::vector<Entry>& list)
{
    std::vector<std::wstring> names;
    names.reserve(list.size());
    for (const Entry& entry : list)
        names.emplace_back(TextIn(entry.m_name));
    return names;
}

/// A blank entry with its id and name, in place of the one at the position or after the last.
template <class Entry>
Entry& PutEntry(std::vector<Entry>& list, int firstId, int position, std::wstring_view name)
{
    Entry& entry = position < std::ssize(list) ? list[position] = Entry{} : list.emplace_back();
    entry.m_id = firstId + position;
    CopyText(entry.m_name, name);
    return entry;
}

template <class Entry>
Renumbering RemoveEntry(std::vector<Entry>& list, int firstId, int position)
{
    const Renumbering renumbering{firstId, static_cast<int>(list.size()), position};
    list.erase(list.begin() + position);
    int id = firstId;
    for (Entry& entry : list)
        entry.m_id = id++;
    return renumbering;
}
