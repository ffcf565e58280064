// What the editors of favourite settings and of favourite tone adjustments have in common: a working copy of
// one list, numbered from kFirstFavoriteId, whose entries are taken from the current area.
#pragma once

#include "dialogs/lists/NamedList.h"
#include "dialogs/lists/NamedListDialog.h"
#include "model/Configuration.h"
#include "session/notices/AskDialog.h"
#include "ui/MessageBox.h"

#include <span>
#include <string>
#include <vector>

template <class Favorite>
class CFavoritesDialog : public CNamedListDialog
{
protected:
    /// `reservedIds` are the built-in entries that stand beside the favourites in the settings page's list.
    /// The first of them means that no favourite is applied.
    CFavoritesDialog(int templateId, CWindow parent, const ControlIds& ids, int capacity, int resultId,
                     std::span<const int> reservedIds)
        : CNamedListDialog(templateId, parent, ids, capacity, resultId), m_reservedIds(reservedIds)
    {
    }

    std::vector<std::wstring> GetNames() const override { return NamesOf(m_workList); }

    void DeleteEntry(int position) override
    {
        m_deletions.push_back(RemoveEntry(m_workList, kFirstFavoriteId, position));
        m_resultId = m_deletions.back().Follow(m_resultId).value_or(m_reservedIds.front());
    }

    bool AcceptName(const std::wstring& name) override
    {
        const bool reserved = IsTextOf(m_reservedIds, name);
        if (reserved)
            ShowMessageByNumber(MessageNumber::NameReserved, this, name);
        return !reserved;
    }

    /// Of several areas, only the current one is saved.
    bool ConfirmSave() override
    {
        const Question question =
            Config().m_stat.m_thumbnailView ? Question::FavoriteFromThumbnails : Question::FavoriteFromFrames;
        return Config().AreaCount() <= 1 || ShowAskDialog(question, this) == IDOK;
    }

    std::vector<Favorite> m_workList;
    std::vector<Renumbering> m_deletions; ///< In the order in which they were made.

private:
    std::span<const int> m_reservedIds;
};
