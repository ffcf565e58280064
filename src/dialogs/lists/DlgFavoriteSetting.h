// Saves all the present settings under a name, and deletes such favourites, for the current kind of source.
// The data-source module is told of each change at once, and at the end whether the changes stand.
#pragma once

#include "dialogs/lists/FavoritesDialog.h"
#include "model/Favorites.h"

class CDlgFavoriteSetting : public CFavoritesDialog<FAVORITE_SETTING>
{
public:
    CDlgFavoriteSetting(CWindow parent, int favoriteId);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

    int SaveEntry(int position, const std::wstring& name) override;
    void DeleteEntry(int position) override;
    void StoreEntries() override;

private:
    int m_initialId;
};
