#include "mainwnd/pages/PageLists.h"

#include "base/Format.h"
#include "model/Configuration.h"
#include "ui/controls/CustomComboBox.h"

#include <algorithm>
#include <initializer_list>

namespace
{
constexpr int kSeparator = CCustomComboBox::kSeparator;

/// Items whose data is the id of their text.
void Append(ListItems& items, std::initializer_list<int> ids, bool offered = true)
{
    if (!offered)
        return;
    for (const int id : ids)
        items.push_back({id, id == kSeparator ? 0 : id});
}

template <class Entry>
void AppendUserEntries(ListItems& items, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        items.push_back({.data = entry.m_id, .name = entry.m_name});
}

ListItem OutputSizeEditorItem()
{
    return {kEditOutputSizes, IDS_EDIT_LIST};
}

struct ResolutionRange
{
    int least;
    int most;
};

ResolutionRange ListedResolutions(const CConfiguration& config)
{
    constexpr int kLeast = 50;
    constexpr int kMostOnPlaten = 1200; // Paper holds no finer detail; higher values can still be typed.
    const DEVICE_INFO& device = config.m_deviceInfo;
    if (config.m_stat.IsPlaten())
        return {kLeast, std::min<int>(device.m_maxResolution, kMostOnPlaten)};
    if (config.m_stat.IsFilm())
        return {device.m_filmPreviewResolution, device.m_maxResolutionLimited};
    return {kLeast, device.m_maxResolutionSecond};
}
} // namespace

ListItems FillSourceList(const CConfiguration& config)
{
    const DEVICE_INFO& device = config.m_deviceInfo;
    ListItems items;
    Append(items, {IDS_SOURCE_PLATEN});
    Append(items,
           {IDS_SOURCE_COLOR_NEGATIVE, IDS_SOURCE_COLOR_POSITIVE, IDS_SOURCE_MONO_NEGATIVE,
            IDS_SOURCE_MONO_POSITIVE},
           device.HasFilmUnit());
    Append(items, {IDS_SOURCE_FEEDER_ONE_SIDED}, device.HasOneSidedFeeder() || device.HasTwoSidedFeeder());
    Append(items, {IDS_SOURCE_FEEDER_TWO_SIDED}, device.HasTwoSidedFeeder());
    return items;
}

ListItems FillPaperSizeList(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    ListItems items;
    if (stat.IsPlaten())
    {
        Append(items, {IDS_SIZE_CARD, IDS_SIZE_3X5_LANDSCAPE, IDS_SIZE_3X5_PORTRAIT, IDS_SIZE_4X6_LANDSCAPE,
                       IDS_SIZE_4X6_PORTRAIT, IDS_SIZE_POSTCARD_LANDSCAPE, IDS_SIZE_POSTCARD_PORTRAIT,
                       IDS_SIZE_5X7_LANDSCAPE, IDS_SIZE_5X7_PORTRAIT, IDS_SIZE_A5_LANDSCAPE,
                       IDS_SIZE_A5_PORTRAIT, IDS_SIZE_B5, IDS_SIZE_A4, IDS_SIZE_LETTER, IDS_SIZE_FULL_AREA});
    }
    else if (stat.IsOneSidedFeeder())
    {
        Append(items, {IDS_SIZE_A5, IDS_SIZE_B5, IDS_SIZE_A4, IDS_SIZE_LETTER, IDS_SIZE_LEGAL});
    }
    else if (stat.IsTwoSided())
    {
        Append(items, {IDS_SIZE_A4, IDS_SIZE_LETTER});
    }
    return items;
}

ListItems FillDocumentSizeList(const CConfiguration& config)
{
    const DEVICE_INFO& device = config.m_deviceInfo;
    ListItems items;
    Append(items, {IDS_HOLDER_DETECT});
    Append(items, {IDS_HOLDER_35MM_STRIP}, device.HasHolder(HolderFamily::Strip));
    Append(items, {IDS_HOLDER_35MM_SLIDE}, device.HasHolder(HolderFamily::Slide));
    Append(items,
           {IDS_HOLDER_6X45, IDS_HOLDER_6X6, IDS_HOLDER_6X7, IDS_HOLDER_6X8, IDS_HOLDER_6X9, IDS_HOLDER_6X12},
           device.HasHolder(HolderFamily::MediumFormat));
    Append(items, {IDS_HOLDER_4X5}, device.HasHolder(HolderFamily::LargeFormat));
    return items;
}

ListItems FillColorModeList(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    const bool sixteenBit = stat.m_scanPageCheck && !stat.m_applyToAllAreas;
    ListItems items;
    Append(items, {IDS_MODE_COLOR});
    Append(items, {IDS_MODE_COLOR_48}, sixteenBit && config.m_deviceInfo.Has48BitColor(stat));
    Append(items, {IDS_MODE_GREY});
    Append(items, {IDS_MODE_GREY_16}, sixteenBit && stat.IsFilm());
    Append(items, {IDS_MODE_BLACK_AND_WHITE}, !stat.IsFilm());
    return items;
}

ListItems FillUnitList()
{
    return {{UNIT_PIXEL, IDS_UNIT_PIXEL}, {UNIT_INCH, IDS_UNIT_INCH}, {UNIT_MM, IDS_UNIT_MM}};
}

ListItems FillResolutionList(const CConfiguration& config)
{
    constexpr int kStep = 75;
    const auto [least, most] = ListedResolutions(config);
    ListItems items;
    for (const int dpi : {75, 100, 150, 200, 300, 400, 600, 1200, 2400, 4800, 9600})
    {
        // Only the platen lists the values between the device's own steps.
        if (dpi >= least && dpi <= most && (config.m_stat.IsPlaten() || dpi % kStep == 0))
            items.push_back({.data = dpi, .name = Format(L"%d", dpi)});
    }
    return items;
}

ListItems FillOutputSizeList(const CConfiguration& config)
{
    ListItems items;
    Append(items, {IDS_SIZE_FREE, kSeparator, IDS_SIZE_CARD, IDS_SIZE_3X5, IDS_SIZE_5X7, IDS_SIZE_4X6,
                   IDS_SIZE_POSTCARD, IDS_SIZE_A5, IDS_SIZE_B5, IDS_SIZE_A4, IDS_SIZE_LETTER, IDS_SIZE_LEGAL,
                   IDS_SIZE_B4, IDS_SIZE_A3});
    AppendUserEntries(items, config.m_paperOutputSizes);
    Append(items, {kSeparator, IDS_SIZE_128X128, IDS_SIZE_640X480, IDS_SIZE_800X600, IDS_SIZE_1024X768,
                   IDS_SIZE_1280X1024, IDS_SIZE_1600X1200, IDS_SIZE_2048X1536, IDS_SIZE_2272X1704,
                   IDS_SIZE_2592X1944});
    AppendUserEntries(items, config.m_pixelOutputSizes);
    items.push_back(OutputSizeEditorItem());
    return items;
}

ListItems FillFavoriteList(CConfiguration& config)
{
    ListItems items;
    Append(items, {IDS_FAVORITE_NONE, IDS_FAVORITE_DEFAULTS});
    if (config.m_stat.m_previewDone)
    {
        AppendUserEntries(items, config.GetFavoriteList());
        Append(items, {IDS_EDIT_LIST});
    }
    return items;
}

ListItems FillToneFavoriteList(CConfiguration& config)
{
    ListItems items;
    Append(items, {IDS_TONE_FAVORITE_NONE});
    AppendUserEntries(items, config.GetToneFavoriteList());
    Append(items, {IDS_EDIT_LIST});
    return items;
}

ListItems FillCategoryList(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    ListItems items;
    const auto offer = [&](DocumentCategory category, int textId, bool offered) {
        if (offered)
            items.push_back({static_cast<int>(category), textId});
    };
    offer(DocumentCategory::None, IDS_VALUE_NONE, stat.IsPlaten() || stat.IsFilm() || stat.IsFeeder());
    offer(DocumentCategory::Auto, IDS_CATEGORY_AUTO, stat.IsPlaten());
    offer(DocumentCategory::Photo, IDS_CATEGORY_PHOTO, stat.IsPlaten() || stat.IsFilm());
    offer(DocumentCategory::Magazine, IDS_CATEGORY_MAGAZINE, stat.IsPlaten());
    offer(DocumentCategory::Document, IDS_CATEGORY_DOCUMENT, stat.IsPlaten() || stat.IsFeeder());
    return items;
}

ListItems FillSourcePresetList(const CConfiguration& config)
{
    const DEVICE_INFO& device = config.m_deviceInfo;
    ListItems items;
    Append(items,
           {IDS_SOURCE_PHOTO, IDS_SOURCE_MAGAZINE, IDS_SOURCE_DOCUMENT_COLOR, IDS_SOURCE_DOCUMENT_GREY});
    Append(items, {IDS_SOURCE_NEGATIVE, IDS_SOURCE_POSITIVE}, device.HasFilmUnit());
    Append(items, {IDS_SOURCE_ONE_SIDED_COLOR, IDS_SOURCE_ONE_SIDED_GREY}, device.HasOneSidedFeeder());
    Append(items, {IDS_SOURCE_TWO_SIDED_COLOR, IDS_SOURCE_TWO_SIDED_GREY}, device.HasTwoSidedFeeder());
    return items;
}

ListItems FillDestinationList(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    const bool paper = stat.IsPlaten() || (stat.IsFeeder() && !stat.IsFilm());
    if (!paper && !stat.IsFilm())
        return {};

    ListItems items{{static_cast<int>(Destination::Print), IDS_DESTINATION_PRINT},
                    {static_cast<int>(Destination::Display), IDS_DESTINATION_SCREEN}};
    if (paper)
        items.push_back({static_cast<int>(Destination::TextRecognition), IDS_DESTINATION_TEXT});
    return items;
}

ListItems FillBasicOutputSizeList(const CConfiguration& config)
{
    ListItems items;
    Append(items, {IDS_SIZE_FREE});
    switch (config.GetArea().m_destination)
    {
    case Destination::Print:
        Append(items,
               {IDS_SIZE_3X5, IDS_SIZE_5X7, IDS_SIZE_4X6, IDS_SIZE_POSTCARD, IDS_SIZE_A4, IDS_SIZE_LETTER});
        AppendUserEntries(items, config.m_paperOutputSizes);
        break;
    case Destination::Display:
        Append(items, {IDS_SIZE_640X480, IDS_SIZE_800X600, IDS_SIZE_1024X768, IDS_SIZE_1600X1200,
                       IDS_SIZE_2048X1536});
        AppendUserEntries(items, config.m_pixelOutputSizes);
        break;
    default:
        return items;
    }
    items.push_back(OutputSizeEditorItem());
    return items;
}
