// The three settings files in the status folder. USER.DAT holds the user's lists and JXVUI.DAT all else; a
// session without the main window reads only the start of that, and keeps its own few values in JXVUI2.DAT.
#include "base/Paths.h"
#include "model/Configuration.h"
#include "model/SettingsItems.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>

namespace
{
constexpr uint32_t kAreaTagStride = 0x1000;
constexpr uint32_t kPreviewImageTag = 0x10000;
constexpr uint32_t kGroupTag = 0x1000000;

std::wstring PathOf(const STAT_BLOCK& stat, std::wstring_view fileName)
{
    return JoinPath(TextIn(stat.m_settingsFolder), fileName);
}

bool KeepsImages(const STAT_BLOCK& stat)
{
    return stat.m_previewPageRadio == PreviewAtStart::Keep && stat.m_previewDone;
}

bool ImagesFitFile(const CConfiguration& config)
{
    const auto fits = [](const DIB_IMAGE& image) {
        return !image.HasPixels() || image.m_dataSize <= kMaxStoredImageSize;
    };
    return fits(config.m_previewImage) && std::ranges::all_of(config.Areas(), [&](const CAreaSetting& area) {
               return fits(area.m_thumbImage) && fits(area.m_frameInputImage) && fits(area.m_frameImage);
           });
}

void SerializeCommonPart(DAT_STREAM& stream, CConfiguration& config)
{
    SerializePreferences(stream, config.m_stat);
    stream.SerializePath(21, config.m_deviceInfo.m_defaultProfiles[ProfileSlot::Reflective]);
    stream.SerializePath(22, config.m_deviceInfo.m_defaultProfiles[ProfileSlot::NegativeFilm]);
    stream.SerializePath(23, config.m_deviceInfo.m_defaultProfiles[ProfileSlot::PositiveFilm]);
    SerializeScanRates(stream, config.m_stat);
}

/// Gives the number of areas in the file, which may be none; the block always keeps one.
int SerializeAreaCount(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    int32_t count = std::clamp(stat.m_areaCount, 0, kMaxAreas);
    int32_t stored = count;
    stream.SerializeInt(1280, stored);
    // The count says how many areas follow, so one that cannot be is a wrong count, not a wrong value.
    if (stream.Require(Within{0, kMaxAreas}(stored)))
        count = stored;
    stat.m_areaCount = std::max(count, 1);

    // The file may say that no area is current; in a session one always is.
    constexpr int kNoArea = -1;
    int32_t current = std::clamp(stat.m_currentArea, kNoArea, stat.m_areaCount - 1);
    stream.SerializeInt(1281, current, Within{kNoArea, stat.m_areaCount - 1});
    stat.m_currentArea = std::max(current, 0);
    return count;
}

/// What an area refused in the file takes instead: the defaults of the source, over the whole document.
CAreaSetting AreaDefaults(CConfiguration& config, int n, std::optional<SourceGroup> group = std::nullopt)
{
    CAreaSetting defaults;
    if (group)
        config.ResetArea(defaults, *group);
    else
        config.ResetArea(defaults);
    defaults.m_quad = config.GetDocumentQuad();
    defaults.m_frameSerial = n;
    return defaults;
}

/// Reads or writes the area record; a value refused in it takes the one in the defaults.
void SerializeArea(DAT_STREAM& stream, CAreaSetting& area, const CAreaSetting& defaults, uint32_t base,
                   bool withImages, Within<int> serials)
{
    const DAT_STREAM::Defaults scope(stream, static_cast<AREA_RECORD&>(area),
                                     static_cast<const AREA_RECORD&>(defaults));
    SerializeAreaSetting(stream, area, base, withImages, serials);
}

void SerializeAreas(DAT_STREAM& stream, CConfiguration& config, int count, bool withImages)
{
    for (int n = 0; n < count; ++n)
    {
        SerializeArea(stream, config.m_areas[n], AreaDefaults(config, n), n * kAreaTagStride, withImages,
                      {0, count - 1});
    }
    if (count == 0 && stream.IsLoading() && stream.IsGood())
    {
        config.ResetArea(config.m_areas[0], SourceGroup::Reflective);
        config.SetAreaQuad(config.GetDocumentQuad(), 0);
    }
}

void ForgetPreview(STAT_BLOCK& stat)
{
    stat.m_previewDone = FALSE;
    stat.m_imageError = FALSE;
    stat.m_detectionValid = FALSE;
    stat.m_zoomed = FALSE;
    stat.m_zoomResolution = 0;
}

void SerializeDetection(DAT_STREAM& stream, CConfiguration& config)
{
    SerializeQuad(stream, 1536, config.m_detectedQuad);
    SerializeQuadList(stream, 1537, config.m_detectedQuads);
    stream.SerializeInt(1538, config.m_detectedSizeId);
    SerializeQuadList(stream, 1539, config.m_detectedFilmQuads);
}

void SerializeSourceMemory(DAT_STREAM& stream, CConfiguration& config)
{
    stream.SerializeByte(1792, config.m_savedAreaOrientation, Within{0, kOrientationCount - 1});
    stream.SerializeByte(1793, config.m_savedAreaBackSideTurn, Within{0, kOrientationCount - 1});
    // The tags of the groups overlap; only their order tells them apart.
    for (int group = 0; group < kSourceGroupCount; ++group)
    {
        SerializeArea(stream, config.m_groupDefaults[group],
                      AreaDefaults(config, 0, static_cast<SourceGroup>(group)), kGroupTag + group, false,
                      {INT_MIN, INT_MAX});
    }
    uint32_t tag = 2048;
    for (BOOL& thumbnailView : config.m_thumbnailViewBySource)
        stream.SerializeInt(tag++, thumbnailView);
}

/// The block is the configuration's own or, for storing, a copy.
void SerializeWindowPart(DAT_STREAM& stream, CConfiguration& config, STAT_BLOCK& stat)
{
    SerializeWindowPreferences(stream, stat);
    SerializeScanState(stream, stat);
    SerializeWindows(stream, stat);
    const int areaCount = SerializeAreaCount(stream, stat);
    SerializeZoomRect(stream, stat);

    const bool withImages = KeepsImages(stat);
    SerializeAreas(stream, config, areaCount, withImages);
    // The preview is the ground of every picture, and the areas' own images can be made again from it.
    const auto makeRoom = [&] {
        for (CAreaSetting& area : config.Areas())
            area.ReleaseImages();
    };
    if (withImages)
        SerializeDibImage(stream, config.m_previewImage, kPreviewImageTag, makeRoom);
    else if (stream.IsLoading() && stream.IsGood())
        ForgetPreview(stat);
    SerializeDetection(stream, config);
    SerializeSourceMemory(stream, config);
}

void StoreWindowPart(DAT_STREAM& stream, CConfiguration& config)
{
    // Better to lose the preview than the settings.
    STAT_BLOCK stat = config.m_stat;
    if (KeepsImages(stat) && !ImagesFitFile(config))
        ForgetPreview(stat);
    SerializeWindowPart(stream, config, stat);
}

void LoadWindowPart(DAT_STREAM& stream, CConfiguration& config)
{
    STAT_BLOCK& stat = config.m_stat;
    SerializeWindowPart(stream, config, stat);
    // The file may have ended between the zoom's flag and its values.
    if (stat.m_zoomResolution == 0 || ::IsRectEmpty(&stat.m_zoomRect))
        stat.m_zoomed = FALSE;
}
} // namespace

bool CConfiguration::SerializeSettingsFiles(bool store, bool full)
{
    if (!full && store)
        return SerializeSettings2(store);
    if ((!full && !SerializeSettings2(store)) || !SerializeUserLists(store))
        return false;

    DAT_STREAM stream(PathOf(m_stat, L"JXVUI.DAT"), store);
    const STAT_BLOCK defaults = GetDefaultStatBlock();
    const DAT_STREAM::Defaults statDefaults(stream, m_stat, defaults);
    SerializeCommonPart(stream, *this);
    if (full && store)
        StoreWindowPart(stream, *this);
    else if (full)
        LoadWindowPart(stream, *this);
    return stream.Close();
}

int CConfiguration::FollowStoredSizeId(int id) const
{
    return FollowAll(m_leftOutSizes, id).value_or(IDS_SIZE_FREE);
}

bool CConfiguration::SerializeSettings2(bool store)
{
    DAT_STREAM stream(PathOf(m_stat, L"JXVUI2.DAT"), store);
    const STAT_BLOCK defaults = GetDefaultStatBlock();
    const DAT_STREAM::Defaults statDefaults(stream, m_stat, defaults);
    stream.SerializeInt(1, m_stat.m_dontShowAgain[Notice::LargeScanNoWindow]);
    stream.SerializeInt(2, m_stat.m_dontShowAgain[Notice::MultiPage]);
    stream.SerializeInt(3, m_stat.m_dontShowAgain[Notice::Manual]);
    SerializeColorMatching(stream, m_stat);
    return stream.Close();
}

bool CConfiguration::SerializeUserLists(bool store)
{
    DAT_STREAM stream(PathOf(m_stat, L"USER.DAT"), store);
    // The favourites and the areas that follow refer to the sizes by their ids.
    m_leftOutSizes = SerializeOutputSizeList(stream, 1, m_paperOutputSizes, kFirstPaperUserSizeId);
    std::ranges::copy(SerializeOutputSizeList(stream, 2, m_pixelOutputSizes, kFirstPixelUserSizeId),
                      std::back_inserter(m_leftOutSizes));
    LeftOutToneFavorites leftOutTones;
    using enum ToneFavoriteList;
    leftOutTones[BlackAndWhite] = SerializeToneFavoriteList(stream, 16, m_toneFavorites[BlackAndWhite]);
    leftOutTones[Other] = SerializeToneFavoriteList(stream, 32, m_toneFavorites[Other]);
    SerializeFavoriteSettingList(stream, 256, m_settingFavorites[FavoriteList::Platen], leftOutTones);
    SerializeFavoriteSettingList(stream, 512, m_settingFavorites[FavoriteList::NegativeFilm], leftOutTones);
    SerializeFavoriteSettingList(stream, 768, m_settingFavorites[FavoriteList::PositiveFilm], leftOutTones);
    SerializeFavoriteSettingList(stream, 1024, m_settingFavorites[FavoriteList::Feeder], leftOutTones);
    return stream.Close();
}
