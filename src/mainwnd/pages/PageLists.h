// What the lists of the settings pages offer, as functions of the configuration.
#pragma once

#include <string>
#include <vector>

class CConfiguration;

struct ListItem
{
    int data;
    int textId = 0; ///< Without one, the name is shown.
    std::wstring name = {};

    bool operator==(const ListItem&) const = default;
};

using ListItems = std::vector<ListItem>;

/// The data of the item that opens the editor of output sizes.
constexpr int kEditOutputSizes = 2303;

// Advanced mode

ListItems SourceItems(const CConfiguration& config);
ListItems PaperSizeItems(const CConfiguration& config);
ListItems DocumentSizeItems(const CConfiguration& config);
ListItems ColorModeItems(const CConfiguration& config);
ListItems UnitItems();
ListItems ResolutionItems(const CConfiguration& config);
ListItems OutputSizeItems(const CConfiguration& config);
ListItems FavoriteItems(CConfiguration& config);
ListItems ToneFavoriteItems(CConfiguration& config);

// Basic mode

ListItems SourcePresetItems(const CConfiguration& config);
ListItems DestinationItems(const CConfiguration& config);
ListItems BasicOutputSizeItems(const CConfiguration& config);
