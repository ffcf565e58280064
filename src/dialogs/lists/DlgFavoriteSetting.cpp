#include "dialogs/lists/DlgFavoriteSetting.h"

#include "base/Host.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"

namespace
{
constexpr int kReservedIds[] = {IDS_FAVORITE_NONE, IDS_FAVORITE_DEFAULTS, IDS_EDIT_LIST};
}

CDlgFavoriteSetting::CDlgFavoriteSetting(CWindow parent, int favoriteId)
    : CFavoritesDialog(IDD_FAVORITES, parent,
                       {.name = IDC_FAVORITES_NAME,
                        .save = IDC_FAVORITES_SAVE,
                        .remove = IDC_FAVORITES_DELETE,
                        .list = IDC_FAVORITES_LIST,
                        .ok = IDC_FAVORITES_OK,
                        .cancel = IDC_FAVORITES_CANCEL},
                       kMaxSettingFavorites, favoriteId, kReservedIds),
      m_initialId(favoriteId)
{
}

bool CDlgFavoriteSetting::OnInitDialog()
{
    SetTexts(IDS_FAVORITES_TITLE, {{IDC_FAVORITES_NAME_LABEL, IDS_FAVORITES_NAME},
                                   {IDC_FAVORITES_SAVE, IDS_FAVORITES_SAVE},
                                   {IDC_FAVORITES_DELETE, IDS_FAVORITES_DELETE},
                                   {IDC_FAVORITES_LIST_LABEL, IDS_FAVORITES_LIST},
                                   {IDC_FAVORITES_OK, IDS_FAVORITES_OK},
                                   {IDC_FAVORITES_CANCEL, IDS_FAVORITES_CANCEL}});
    m_workList = Config().GetFavoriteList();
    FillList();
    host::FavoritesDialog(FavoritesDialogEvent::Opened);
    return FinishInitDialog();
}

int CDlgFavoriteSetting::SaveEntry(int position, const std::wstring& name)
{
    FAVORITE_SETTING& favorite = PutEntry(m_workList, kFirstFavoriteId, position, name);
    favorite.m_stat = Config().m_stat;
    favorite.m_area.CopySettingsFrom(Config().GetArea());
    host::FavoriteSaved(position);
    return favorite.m_id;
}

void CDlgFavoriteSetting::DeleteEntry(int position)
{
    CFavoritesDialog::DeleteEntry(position);
    host::FavoriteDeleted(position);
}

void CDlgFavoriteSetting::StoreEntries()
{
    Config().GetFavoriteList() = m_workList;
    host::FavoritesDialog(FavoritesDialogEvent::Confirmed);
}

void CDlgFavoriteSetting::OnCancel()
{
    m_resultId = m_initialId;
    host::FavoritesDialog(FavoritesDialogEvent::Cancelled);
    CFavoritesDialog::OnCancel();
}
