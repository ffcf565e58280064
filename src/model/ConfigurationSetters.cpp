// The setters of the output, the colour mode and the corrections.
#include "model/Configuration.h"

#include "base/Length.h"
#include "model/DefaultResolution.h"
#include "model/Geometry.h"
#include "model/SetterWalk.h"
#include "platform/Rect.h"

#include <algorithm>
#include <utility>

namespace
{
/// For what the preview does not show.
constexpr SetterRule kOutputRule{Scope::Selected, Mark::None, Forget::FavoriteOnChange};
constexpr SetterRule kUnseenCorrectionRule{Scope::SelectedOrAll, Mark::None, Forget::FavoriteAlways};

constexpr SetterRule kCorrectionRule{Scope::SelectedOrAll, Mark::Accumulating, Forget::FavoriteAlways};
/// For corrections that also change the tones.
constexpr SetterRule kToneCorrectionRule{Scope::SelectedOrAll, Mark::Accumulating, Forget::BothAlways};

double MaxScale(const CAreaSetting& area)
{
    return area.m_resolution > 0 ? static_cast<double>(kMaxScanResolution) / area.m_resolution : 0.0;
}

/// A new scale or resolution leaves the area's images as they are.
void RescaleArea(CAreaSetting& area, double scale)
{
    const BOOL changed = area.m_changed;
    if (area.IsFreeSize())
    {
        area.m_scale = std::min(scale, MaxScale(area));
        area.UpdateOutputSize();
    }
    else
    {
        area.m_scale = area.ScaleForOutputWidth(area.m_outputWidth);
        area.m_outputWidth = area.m_sizeWidth;
        area.m_outputHeight = area.m_sizeHeight;
    }
    area.m_changed = changed;
}

/// The preview has 8 bits a channel, whichever of the two depths is chosen.
bool DifferOnlyInDepth(int bitsPerPixel, int otherBitsPerPixel)
{
    const auto [low, high] = std::minmax(bitsPerPixel, otherBitsPerPixel);
    return (low == 8 || low == 24) && high == 2 * low;
}

/// True after the user has edited the size that the area was fitted to.
bool HasOutdatedSize(const CConfiguration& config, const CAreaSetting& area)
{
    const CSize size = CRect(config.GetSizeRect(area.m_outputSizeId)).Size();
    return size != CSize(area.m_sizeWidth, area.m_sizeHeight) &&
           size != CSize(area.m_sizeHeight, area.m_sizeWidth);
}

bool ChangeOutputSize(CConfiguration& config, int n, int id)
{
    CAreaSetting& area = config.m_areas[n];
    const int oldId = std::exchange(area.m_outputSizeId, id);
    if (area.IsFreeSize())
    {
        if (oldId != IDS_SIZE_FREE)
        {
            area.m_scale = 1.0;
            config.FitAreaToFreeSize(n);
        }
        return true;
    }
    if (!config.FitAreaToOutputSize(n))
    {
        area.m_outputSizeId = oldId;
        return false;
    }
    if (oldId == IDS_SIZE_FREE || config.GetSizeUnit(oldId) != config.GetSizeUnit(id))
        area.m_unit = config.GetSizeUnit(id);
    return true;
}
} // namespace

void CConfiguration::ForgetFavorite()
{
    m_stat.m_selectedFavoriteId = IDS_FAVORITE_NONE;
}

void CConfiguration::ForgetFavorites()
{
    ForgetFavorite();
    m_stat.m_selectedToneFavoriteId = IDS_TONE_FAVORITE_NONE;
}

void CConfiguration::MarkAllAreasChanged()
{
    for (CAreaSetting& area : Areas())
        area.m_changed = TRUE;
}

LengthUnit CConfiguration::SetDestination(Destination destination)
{
    const LengthUnit unit = destination == Destination::Display ? UNIT_PIXEL : GetDefaultUnit();
    for (CAreaSetting& area : Areas())
        if (area.m_selected && Store(area.m_destination, destination))
            area.m_unit = unit;
    return unit;
}

void CConfiguration::SetUnit(LengthUnit unit)
{
    SetOnAreas(*this, kOutputRule, &AREA_RECORD::m_unit, unit);
}

bool CConfiguration::SetOutputSize(int id)
{
    bool allFit = true;
    for (int n = 0; n < AreaCount(); ++n)
    {
        const CAreaSetting& area = m_areas[n];
        const int newId = id == kOwnSize ? area.m_outputSizeId : id;
        if (area.m_selected || (newId == area.m_outputSizeId && HasOutdatedSize(*this, area)))
            allFit = ChangeOutputSize(*this, n, newId) && allFit;
    }
    return allFit;
}

bool CConfiguration::SetResolution(int dpi)
{
    if (dpi <= 0 && dpi != kDefaultResolution)
        return false;
    const bool freeSize = GetArea().IsFreeSize();
    return WalkAreas(*this, kOutputRule, [&](CAreaSetting& area) {
        const int usual = DestinationResolution(area.m_destination, freeSize, m_stat.IsFilm());
        if (!Store(area.m_resolution, dpi == kDefaultResolution ? usual : dpi))
            return false;
        RescaleArea(area, area.m_scale);
        return true;
    });
}

bool CConfiguration::SetScale(double scale)
{
    const bool inRange = scale >= kMinScale && scale <= MaxScale(GetArea());
    if (!inRange)
        return false;
    for (int n = 0; n < AreaCount(); ++n)
        if (m_areas[n].m_selected && scale <= MaxScale(m_areas[n]))
            ApplyScale(scale, n);
    return true;
}

void CConfiguration::ApplyScale(double scale, int n)
{
    RescaleArea(GetArea(n), scale);
    ForgetFavorite();
}

void CConfiguration::ToggleKeepAspect()
{
    const bool lock = GetArea().m_keepAspect != TRUE;
    const QUAD shape = lock ? GetAreaQuad() : QUAD{};
    WalkAreas(*this, kOutputRule, [&](CAreaSetting& area) {
        area.m_keepAspect = lock;
        area.m_sizeWidth = QuadWidth(shape);
        area.m_sizeHeight = QuadHeight(shape);
        return true;
    });
}

bool CConfiguration::SetColorMode(int channels, int bits)
{
    return WalkAreas(*this, {Scope::Every, Mark::None, Forget::BothOnChange}, [&](CAreaSetting& area) {
        if (area.m_channels == channels && area.m_bitsPerChannel == bits)
            return false;
        if (!DifferOnlyInDepth(area.BitsPerPixel(), channels * bits))
            area.m_changed = TRUE;
        Store(area.m_channels, channels);
        Store(area.m_bitsPerChannel, bits);
        return true;
    });
}

bool CConfiguration::SetFilmType(MediaType type)
{
    return SetOnAreas(*this, {Scope::Every, Mark::Accumulating, Forget::Nothing}, &AREA_RECORD::m_mediaType,
                      type);
}

void CConfiguration::SetColorMatchMode(ColorMatchMode mode)
{
    if (mode == GetEffectiveColorMatchMode())
        return;
    m_stat.m_colorMatchMode[GetArea().GetImageKind()] = mode;
    MarkAllAreasChanged();
    ForgetFavorites();
}

void CConfiguration::RotateAreas(OrientationStep step)
{
    for (CAreaSetting& area : Areas())
        if (area.m_selected || !m_stat.m_thumbnailView)
            area.m_orientation = TransformOrientation(area.m_orientation, step);
}

bool CConfiguration::SetModeE(EnhanceMode mode)
{
    return SetOnAreas(*this, kToneCorrectionRule, &AREA_RECORD::m_modeE, mode);
}

bool CConfiguration::SetDocumentCategory(DocumentCategory category)
{
    return WalkAreas(*this, kToneCorrectionRule, [&](CAreaSetting& area) {
        area.ResetTone();
        return Store(area.m_documentCategory, category);
    });
}

void CConfiguration::SetSwitchB(bool on)
{
    SetOnAreas(*this, kToneCorrectionRule, &AREA_RECORD::m_switchB, on);
}

void CConfiguration::SetSwitchC(bool on)
{
    SetOnAreas(*this, kCorrectionRule, &AREA_RECORD::m_switchC, on);
}

bool CConfiguration::SetSwitchD(bool on)
{
    return SetOnAreas(*this, kUnseenCorrectionRule, &AREA_RECORD::m_switchD, on);
}

bool CConfiguration::SetLevelA(CorrectionLevel level)
{
    return SetOnAreas(*this, kCorrectionRule, &AREA_RECORD::m_levelA, level);
}

void CConfiguration::SetGutterShadowLevel(CorrectionLevel level)
{
    SetOnAreas(*this, kCorrectionRule, &AREA_RECORD::m_gutterShadowLevel, level);
}

bool CConfiguration::SetLevelB(CorrectionLevel level)
{
    return SetOnAreas(*this, kUnseenCorrectionRule, &AREA_RECORD::m_levelB, level);
}

bool CConfiguration::SetLevelC(CorrectionLevel level)
{
    return SetOnAreas(*this, kUnseenCorrectionRule, &AREA_RECORD::m_levelC, level);
}

bool CConfiguration::SetLevelD(CorrectionLevel level, bool every)
{
    SetterRule rule = kCorrectionRule;
    if (every)
        rule.scope = Scope::Every;
    return SetOnAreas(*this, rule, &AREA_RECORD::m_levelD, level);
}

bool CConfiguration::SetSwitchA(bool on)
{
    return SetOnAreas(*this, {Scope::Every, Mark::None, Forget::FavoriteAlways}, &AREA_RECORD::m_switchA, on);
}

void CConfiguration::SetPercentAuto(bool automatic)
{
    bool lastChanged = false;
    WalkAreas(*this, {Scope::Selected, Mark::Tracked, Forget::Nothing}, [&](CAreaSetting& area) {
        lastChanged = Store(area.m_percentAuto, automatic);
        return area.m_percent != kNeutralPercent;
    });
    if (lastChanged)
        ForgetFavorites();
}

void CConfiguration::SetPercent(int percent)
{
    WalkAreas(*this, {Scope::Selected, Mark::Tracked, Forget::BothOnChange}, [&](CAreaSetting& area) {
        area.m_percentAuto = FALSE;
        return Store(area.m_percent, percent);
    });
}

void CConfiguration::ResetPercent()
{
    SetPercent(kNeutralPercent);
    SetPercentAuto(true);
}

bool CConfiguration::SetPercentGlobal(bool global)
{
    if (global)
    {
        const CAreaSetting& area = GetArea();
        m_stat.m_percentGlobalAuto = area.m_percentAuto;
        m_stat.m_percentGlobalValue = area.m_percentAuto ? kNeutralPercent : area.m_percent;
    }
    if (!Store(m_stat.m_percentGlobal, global))
        return false;
    MarkAllAreasChanged();
    ForgetFavorites();
    return true;
}

int CConfiguration::GetEffectivePercent() const
{
    if (m_stat.m_percentGlobal == TRUE)
        return m_stat.m_percentGlobalAuto ? kNeutralPercent : m_stat.m_percentGlobalValue;
    return GetArea().m_percentAuto ? kNeutralPercent : GetArea().m_percent;
}
