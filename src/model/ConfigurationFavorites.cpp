// Applying a favourite setting or a tone favourite.
#include "model/Configuration.h"

#include "base/Host.h"

#include <algorithm>
#include <utility>

namespace
{
/// Those that take effect without the areas being told.
void CopyPreferences(const STAT_BLOCK& from, STAT_BLOCK& to)
{
    std::ranges::copy(from.m_saveFolder, to.m_saveFolder);
    to.m_scannerSetting = from.m_scannerSetting;
    to.m_silentOn = from.m_silentOn;
    to.m_scanSoundOn = from.m_scanSoundOn;
    std::ranges::copy(from.m_scanSoundPath, to.m_scanSoundPath);
    to.m_endSoundOn = from.m_endSoundOn;
    std::ranges::copy(from.m_endSoundPath, to.m_endSoundPath);

    to.m_feederOptions = from.m_feederOptions;
    to.m_afterScanAction = from.m_afterScanAction;
    to.m_optionByte = from.m_optionByte;
    to.m_scanPageCheck = from.m_scanPageCheck;
    // The user's limit setting comes along only while the host leaves the choice open. Otherwise
    // the value that ApplyHostLimits put there stays in force.
    if (to.m_hostLargeImageLimits == HostLargeImages::UserChoice)
        to.m_largeImageLimits = from.m_largeImageLimits;
    to.m_noUiShrinkFrames = from.m_noUiShrinkFrames;
    to.m_storedOptionA = from.m_storedOptionA;
    to.m_storedOptionB = from.m_storedOptionB;

    to.m_colorOption = from.m_colorOption;
    to.m_profilePaths = from.m_profilePaths;
    to.m_previewPageRadio = from.m_previewPageRadio;
    to.m_previewPageOption = from.m_previewPageOption;

    to.m_toneDialogOpen = from.m_toneDialogOpen;
    to.m_correctionPanelCollapsed = from.m_correctionPanelCollapsed;
    to.m_toneBcCollapsed = from.m_toneBcCollapsed;
    to.m_dontShowAgain = from.m_dontShowAgain;
}

// The favourite's mode for its own image kind goes through the setter, and a black-and-white
// favourite skips that step. In both cases the whole table is then copied, so the modes of the
// other image kinds come along too.
void TakeColorMatching(CConfiguration& config, const FAVORITE_SETTING& favorite)
{
    if (!favorite.m_area.IsBlackAndWhite())
        config.SetColorMatchMode(favorite.m_stat.m_colorMatchMode[favorite.m_area.GetImageKind()]);
    config.m_stat.m_colorMatchMode = favorite.m_stat.m_colorMatchMode;
}

void TakeGlobalPercent(CConfiguration& config, const STAT_BLOCK& from)
{
    STAT_BLOCK& stat = config.m_stat;
    // The old flag is read here, so this test must come before the assignments below. Areas are
    // marked if the global percentage is on before or after the change; when it is off both times
    // they are left alone.
    if (from.m_percentGlobal || stat.m_percentGlobal)
        config.MarkAllAreasChanged();
    stat.m_percentGlobal = from.m_percentGlobal;
    stat.m_percentGlobalAuto = from.m_percentGlobalAuto;
    stat.m_percentGlobalValue = from.m_percentGlobalValue;
}

// The result points into the list itself, so it holds only until that list is changed. An id that
// is not found gives null, and of duplicates the first one wins.
template <class Favorite>
const Favorite* FindFavorite(const std::vector<Favorite>& list, int id)
{
    const auto found = std::ranges::find(list, id, &Favorite::m_id);
    return found != list.end() ? &*found : nullptr;
}
} // namespace

std::vector<FAVORITE_SETTING>& CConfiguration::GetFavoriteList()
{
    if (m_stat.IsPlaten())
        return m_settingFavorites[FavoriteList::Platen];
    if (IsNegativeFilm())
        return m_settingFavorites[FavoriteList::NegativeFilm];
    if (IsPositiveFilm())
        return m_settingFavorites[FavoriteList::PositiveFilm];
    // Film that is neither negative nor positive ends up here and shares the platen's list.
    return m_settingFavorites[m_stat.IsFeeder() ? FavoriteList::Feeder : FavoriteList::Platen];
}

std::vector<FAVORITE_TONE>& CConfiguration::GetToneFavoriteList()
{
    const bool oneBit = GetArea().m_bitsPerChannel == 1;
    return m_toneFavorites[oneBit ? ToneFavoriteList::BlackAndWhite : ToneFavoriteList::Other];
}

// Returns 0 when the favourite was applied, was already selected or is not in the current source's
// list. Any other value is the paper size the favourite was stored with, which differs from the
// current one; its settings are then not applied.
int CConfiguration::ApplyFavorite(int id)
{
    if (std::exchange(m_stat.m_selectedFavoriteId, id) == id)
        return 0;
    const FAVORITE_SETTING* favorite = FindFavorite(GetFavoriteList(), id);
    if (!favorite)
        return 0;
    const STAT_BLOCK& stored = favorite->m_stat;
    if (stored.m_paperSizeId != m_stat.m_paperSizeId)
        return stored.m_paperSizeId;

    ApplyFavoriteArea(favorite->m_area);
    SetMonitorGamma(stored.m_monitorGamma);
    CopyPreferences(stored, m_stat);
    // The setter compares the new margin with the current one to decide whether frames must be
    // rebuilt. It therefore has to run before the two plain assignments below, after which it
    // would see no difference.
    SetFrameMargin(stored.*FrameMarginOfSource());
    m_stat.m_frameMarginPlaten = stored.m_frameMarginPlaten;
    m_stat.m_frameMarginOther = stored.m_frameMarginOther;
    TakeColorMatching(*this, *favorite);
    TakeGlobalPercent(*this, stored);

    // Last, because the setters forget the selection.
    m_stat.m_selectedFavoriteId = id;
    m_stat.m_selectedToneFavoriteId = stored.m_selectedToneFavoriteId;
    host::FavoriteApplied(id - kFirstFavoriteId);
    return 0;
}

void CConfiguration::ApplyFavoriteArea(const CAreaSetting& favorite)
{
    for (int n = 0; n < AreaCount(); ++n)
    {
        CAreaSetting& area = m_areas[n];
        if (!area.m_selected)
            continue;
        area.ApplyFavoriteSettings(favorite);
        // The copied settings may bring another locked shape, so the frame is fitted to it again.
        if (area.m_keepAspect)
            FitAreaToShape(n, {area.m_sizeWidth, area.m_sizeHeight});
    }
    // These are the same in every area, selected or not.
    SetColorMode(favorite.m_channels, favorite.m_bitsPerChannel);
    SetFilmType(favorite.m_mediaType);
    SetSwitchA(favorite.m_switchA);
}

void CConfiguration::ApplyToneFavorite(int id)
{
    if (std::exchange(m_stat.m_selectedToneFavoriteId, id) == id)
        return;
    // A tone chosen by itself departs from the selected setting favourite, so that selection is
    // dropped even if the tone id turns out to be unknown.
    ForgetFavorite();
    const FAVORITE_TONE* favorite = FindFavorite(GetToneFavoriteList(), id);
    if (!favorite)
        return;

    for (CAreaSetting& area : Areas())
    {
        if (!area.m_selected)
            continue;
        area.m_tone = favorite->m_tone;
        area.m_changed = TRUE;
    }
    m_stat.m_toneDialogOpen = favorite->m_toneDialogOpen;
    m_stat.m_toneBcCollapsed = favorite->m_toneBcCollapsed;
}
