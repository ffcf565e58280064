// Saves the current area's tone adjustments under a name, with the tone dialogs that are open, and deletes
// such favourites. Black-and-white images, which have only a threshold, have a list of their own.
#pragma once

#include "dialogs/lists/FavoritesDialog.h"
#include "model/Favorites.h"

#include <jxvui/Settings.h>

class CDlgFavoriteToneAdjSetting : public CFavoritesDialog<FAVORITE_TONE>
{
public:
    explicit CDlgFavoriteToneAdjSetting(CWindow parent);

protected:
    bool OnInitDialog() override;
    int GetToolTipStringId(int controlId) const override;

    bool ConfirmSave() override;
    int SaveEntry(int position, const std::wstring& name) override;
    void StoreEntries() override;

private:
    void FollowDeletions(FAVORITE_SETTING& favorite) const;
};
