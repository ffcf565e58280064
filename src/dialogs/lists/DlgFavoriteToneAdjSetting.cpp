#include "dialogs/lists/DlgFavoriteToneAdjSetting.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"

#include <algorithm>

namespace
{
constexpr int kReservedIds[] = {IDS_TONE_FAVORITE_NONE, IDS_EDIT_LIST};

constexpr ControlText kThresholdTips[] = {
    {IDC_TONE_FAVORITES_NAME, IDS_TIP_THRESHOLD_FAVORITES_NAME},
    {IDC_TONE_FAVORITES_SAVE, IDS_TIP_THRESHOLD_FAVORITES_SAVE},
    {IDC_TONE_FAVORITES_DELETE, IDS_TIP_THRESHOLD_FAVORITES_DELETE},
    {IDC_TONE_FAVORITES_LIST, IDS_TIP_THRESHOLD_FAVORITES_LIST},
    {IDC_TONE_FAVORITES_OK, IDS_TIP_THRESHOLD_FAVORITES_OK},
    {IDC_TONE_FAVORITES_CANCEL, IDS_TIP_THRESHOLD_FAVORITES_CANCEL},
};
} // namespace

CDlgFavoriteToneAdjSetting::CDlgFavoriteToneAdjSetting(CWindow parent)
    : CFavoritesDialog(IDD_TONE_FAVORITES, parent,
                       {.name = IDC_TONE_FAVORITES_NAME,
                        .save = IDC_TONE_FAVORITES_SAVE,
                        .remove = IDC_TONE_FAVORITES_DELETE,
                        .list = IDC_TONE_FAVORITES_LIST,
                        .ok = IDC_TONE_FAVORITES_OK,
                        .cancel = IDC_TONE_FAVORITES_CANCEL},
                       kMaxToneFavorites, /*resultId=*/0, kReservedIds)
{
}

bool CDlgFavoriteToneAdjSetting::OnInitDialog()
{
    const bool threshold = Config().GetArea().IsBlackAndWhite();
    SetTexts(
        threshold ? IDS_THRESHOLD_FAVORITES_TITLE : IDS_TONE_FAVORITES_TITLE,
        {{IDC_TONE_FAVORITES_NAME_LABEL, threshold ? IDS_THRESHOLD_FAVORITES_NAME : IDS_TONE_FAVORITES_NAME},
         {IDC_TONE_FAVORITES_LIST_LABEL, threshold ? IDS_THRESHOLD_FAVORITES_LIST : IDS_TONE_FAVORITES_LIST},
         {IDC_TONE_FAVORITES_SAVE, IDS_TONE_FAVORITES_SAVE},
         {IDC_TONE_FAVORITES_DELETE, IDS_TONE_FAVORITES_DELETE},
         {IDC_TONE_FAVORITES_OK, IDS_TONE_FAVORITES_OK},
         {IDC_TONE_FAVORITES_CANCEL, IDS_TONE_FAVORITES_CANCEL}});
    m_workList = Config().GetToneFavoriteList();
    FillList();
    return FinishInitDialog();
}

int CDlgFavoriteToneAdjSetting::GetToolTipStringId(int controlId) const
{
    const auto* tip = std::ranges::find(kThresholdTips, controlId, &ControlText::controlId);
    return tip != std::end(kThresholdTips) && Config().GetArea().IsBlackAndWhite() ? tip->stringId
                                                                                   : controlId;
}

/// The feeder's second area is only the back of the sheet.
bool CDlgFavoriteToneAdjSetting::ConfirmSave()
{
    return Config().m_stat.IsFeeder() || CFavoritesDialog::ConfirmSave();
}

int CDlgFavoriteToneAdjSetting::SaveEntry(int position, const std::wstring& name)
{
    FAVORITE_TONE& favorite = PutEntry(m_workList, kFirstFavoriteId, position, name);
    favorite.m_tone = Config().GetArea().m_tone;
    favorite.m_toneDialogOpen = Config().m_stat.m_toneDialogOpen;
    favorite.m_toneBcCollapsed = Config().m_stat.m_toneBcCollapsed;
    return favorite.m_id;
}

void CDlgFavoriteToneAdjSetting::StoreEntries()
{
    Config().GetToneFavoriteList() = m_workList;
    for (auto& list : Config().m_settingFavorites)
    {
        for (FAVORITE_SETTING& favorite : list)
            FollowDeletions(favorite);
    }
}

/// A favourite setting names the tone favourite that was applied when it was saved.
void CDlgFavoriteToneAdjSetting::FollowDeletions(FAVORITE_SETTING& favorite) const
{
    if (favorite.m_area.IsBlackAndWhite() != Config().GetArea().IsBlackAndWhite())
        return;
    auto& id = favorite.m_stat.m_selectedToneFavoriteId;
    id = FollowAll(m_deletions, id).value_or(IDS_TONE_FAVORITE_NONE);
}
