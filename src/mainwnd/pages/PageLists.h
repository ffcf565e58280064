// What the lists of the settings pages offer. Each function fills a list of items from the configuration.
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

ListItems FillSourceList(const CConfiguration& config);
ListItems FillPaperSizeList(const CConfiguration& config);
ListItems FillDocumentSizeList(const CConfiguration& config);
ListItems FillColorModeList(const CConfiguration& config);
ListItems FillUnitList();
ListItems FillResolutionList(const CConfiguration& config);
ListItems FillOutputSizeList(const CConfiguration& config);
ListItems FillFavoriteList(CConfiguration& config);
ListItems FillToneFavoriteList(CConfiguration& config);
ListItems FillCategoryList(const CConfiguration& config);

// Basic mode

ListItems FillSourcePresetList(const CConfiguration& config);
ListItems FillDestinationList(const CConfiguration& config);
ListItems FillBasicOutputSizeList(const CConfiguration& config);
