/*
 * Fills a settings block with its starting values, and copies and frees favourite records. The
 * copy constructor and the assignment operator share one member-by-member copy, and the destructor
 * hands the record to the function that frees the three images of its area.
 */
#include "model/Favorites.h"

#include <algorithm>

STAT_BLOCK& InitStatBlock(STAT_BLOCK& stat)
{
    // Clearing comes first, so a field that is not named below starts at zero; moved further down,
    // it would wipe the values already set.
    stat = {};
    stat.m_scannerSetting = 1;
    stat.m_paperSizeId = IDS_SIZE_FULL_AREA;
    stat.m_documentSizeId = IDS_HOLDER_35MM_STRIP;
    stat.m_sourceFlags = kSourcePlaten;
    stat.m_feederOptions = kFeederOptionB;
    stat.m_hostFeedPolling = FeedPolling::User;
    stat.m_monitorGamma = kDefaultGamma;
    stat.m_colorOption = TRUE;
    stat.m_thumbnailView = TRUE;
    stat.m_zoomResolution = 300;
    stat.m_scanRateExtra = 18000;
    stat.m_optionByte = 12;
    stat.m_previewPageRadio = PreviewAtStart::Keep;
    stat.m_frameMarginPlaten = stat.m_frameMarginOther = FrameMargin::Keep;
    stat.m_previewPageOption = FramesOnPreview::Detect;
    stat.m_storedOptionB = 1;
    stat.m_selectedFavoriteId = IDS_FAVORITE_NONE;
    stat.m_selectedToneFavoriteId = IDS_TONE_FAVORITE_NONE;
    stat.m_percentGlobalValue = kNeutralPercent;
    stat.m_correctionPanelCollapsed = stat.m_toneBcCollapsed = stat.m_progressDetails = TRUE;
    stat.m_areaCount = 1;
    stat.m_showProgressNoUi = TRUE;
    stat.m_maxAreas = INT32_MAX;
    return stat;
}

FAVORITE_SETTING::FAVORITE_SETTING(const FAVORITE_SETTING& other)
{
    AssignFavoriteSetting(other, *this);
}

FAVORITE_SETTING& FAVORITE_SETTING::operator=(const FAVORITE_SETTING& other)
{
    if (this != &other)
        AssignFavoriteSetting(other, *this);
    return *this;
}

FAVORITE_SETTING::~FAVORITE_SETTING()
{
    DestroyFavoriteSetting(*this);
}

void AssignFavoriteSetting(const FAVORITE_SETTING& from, FAVORITE_SETTING& to)
{
    // A member added to FAVORITE_SETTING must be added here too, since both ways of copying rely
    // on this list.
    to.m_id = from.m_id;
    to.m_stat = from.m_stat;
    to.m_area = from.m_area;
    std::ranges::copy(from.m_name, to.m_name);
}

void DestroyFavoriteSetting(FAVORITE_SETTING& favorite)
{
    FreeDibImage(favorite.m_area.m_frameInputImage);
    FreeDibImage(favorite.m_area.m_thumbImage);
    FreeDibImage(favorite.m_area.m_frameImage);
}
