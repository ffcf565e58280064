// The list of areas: access, counting, selecting and deleting.
#include "model/Configuration.h"

#include "base/AppState.h"
#include "base/Host.h"
#include "model/Geometry.h"

#include <algorithm>

namespace
{
int CountMarked(std::span<const CAreaSetting> areas, BOOL AREA_RECORD::*mark)
{
    return static_cast<int>(
        std::ranges::count_if(areas, [&](const CAreaSetting& area) { return area.*mark; }));
}

/// The nearest selected area at or below n, else the first one above it, else -1.
int NearestSelected(std::span<const CAreaSetting> areas, int n)
{
    // n must be an index inside the list, since areas[n] is read first; the callers turn away an
    // empty list before. With 0 and 4 selected and n at 3 the answer is 0, although 4 lies nearer.
    for (int i = n; i >= 0; --i)
        if (areas[i].m_selected)
            return i;
    for (int i = n + 1; i < std::ssize(areas); ++i)
        if (areas[i].m_selected)
            return i;
    return -1;
}

// Serial 0 is the top frame. Only the frames above the chosen one step down, so the numbers stay
// distinct: of 0, 1, 2, 3 with the third chosen, the result is 1, 2, 0, 3.
void BringToTop(std::span<CAreaSetting> areas, CAreaSetting& top)
{
    const int serial = top.m_frameSerial;
    for (CAreaSetting& area : areas)
        if (area.m_frameSerial < serial)
            ++area.m_frameSerial;
    top.m_frameSerial = 0;
}

// Stands in for a deletion: the frame goes back to the whole document or to the chosen film size.
// In the other cases frame and output size stay as they are.
void ResetLastArea(CConfiguration& config, int n)
{
    STAT_BLOCK& stat = config.m_stat;
    stat.m_currentArea = 0;
    if (stat.IsPlaten() && !stat.m_applyToAllAreas)
    {
        config.SetAreaQuad(config.GetDocumentQuad(), n);
        if (!stat.m_zoomed)
            config.GetArea(n).m_hasFrame = FALSE;
    }
    else if (stat.IsFilm())
        config.SetAreaQuad(QuadFromRect(config.GetSizeRect(stat.m_documentSizeId)), n);
    else
        return;
    config.SetOutputSize(kOwnSize);
}
} // namespace

// The bound is the array, not the count: with two areas in use, 5 still gives 5. Callers that need
// an area in use must check against AreaCount.
int CConfiguration::ResolveArea(int n) const
{
    return std::clamp(n < 0 ? m_stat.m_currentArea : n, 0, kMaxAreas - 1);
}

int CConfiguration::AreaCount() const
{
    return std::clamp(m_stat.m_areaCount, 0, kMaxAreas);
}

std::span<CAreaSetting> CConfiguration::Areas()
{
    return std::span(m_areas).first(AreaCount());
}

std::span<const CAreaSetting> CConfiguration::Areas() const
{
    return std::span(m_areas).first(AreaCount());
}

QUAD CConfiguration::GetAreaQuad(int n) const
{
    const QUAD& quad = GetArea(n).m_quad;
    return quad.IsZero() ? GetDocumentQuad() : quad;
}

QUAD CConfiguration::GetDocumentQuad() const
{
    return QuadFromRect(GetSizeRect(kPaperSize));
}

int CConfiguration::CountSelectedAreas() const
{
    return CountMarked(Areas(), &AREA_RECORD::m_selected);
}

int CConfiguration::CountChangedAreas() const
{
    return CountMarked(Areas(), &AREA_RECORD::m_changed);
}

int CConfiguration::CountAreasToScan() const
{
    int count = m_stat.m_thumbnailView ? CountMarked(Areas(), &AREA_RECORD::m_checked) : AreaCount();
    // Pages have no known number, so the host's m_maxAreas below is then the only bound. In
    // thumbnail view with a preview and nothing checked, the count stays 0.
    if (m_stat.IsFeeder() || RepeatsPages())
        count = kUnlimitedImages;
    else if (count == 0 && !m_stat.m_previewDone)
        count = 1;
    return std::min(count, m_stat.m_maxAreas);
}

int CConfiguration::GetAreaIndexForImage(int image) const
{
    // Images count from 0 and the sides alternate, so image 5 belongs to area 1, the back.
    if (m_stat.IsTwoSided())
        return image % 2;
    return m_stat.IsFeeder() || RepeatsPages() ? 0 : image;
}

bool CConfiguration::IsContinuousRun() const
{
    return !App().m_manualSession && m_stat.m_continuousRun == TRUE;
}

bool CConfiguration::RepeatsPages() const
{
    return !App().m_manualSession && (m_stat.m_continuousRun == TRUE || m_stat.m_continuousRun2 == TRUE);
}

void CConfiguration::SelectArea(int n, bool toggle)
{
    if (n != m_stat.m_currentArea)
        ForgetFavorites();
    if (Areas().empty())
        return;

    n = std::min(ResolveArea(n), AreaCount() - 1);
    CAreaSetting& chosen = m_areas[n];
    // The last selected area cannot be toggled off; there is always one left to become current.
    const bool leaves = toggle && chosen.m_selected && CountSelectedAreas() > 1;
    if (!toggle)
        for (CAreaSetting& area : Areas())
            area.m_selected = FALSE;
    chosen.m_selected = !leaves;

    // When the chosen area has just left the selection, this moves to a neighbour: with 0, 1 and 2
    // selected, toggling 2 makes 1 current.
    m_stat.m_currentArea = NearestSelected(Areas(), n);
    BringToTop(Areas(), GetArea());
}

void CConfiguration::SetAreaSelection(AreaFlags flags, bool toggle)
{
    const int count = AreaCount();
    // Keeps the lowest count bits, so flags for areas not in use are dropped. With no areas
    // nothing is left, and the next check returns.
    flags &= AreaFlags().set() >> (kMaxAreas - count);
    if (flags.none())
        return;

    for (int n = 0; n < count; ++n)
        m_areas[n].m_selected = toggle ? flags[n] != (m_areas[n].m_selected != FALSE) : flags[n];

    // Only toggling can end here, when exactly the selected areas were flagged. With 0 and 1 of
    // three areas selected and flagged, area 2 takes over; if all were flagged, the current one
    // stays selected.
    if (CountSelectedAreas() == 0)
    {
        int unflagged = 0;
        while (unflagged < count && flags[unflagged])
            ++unflagged;
        m_areas[unflagged < count ? unflagged : std::min(ResolveArea(kCurrentArea), count - 1)].m_selected =
            TRUE;
    }
    if (!GetArea().m_selected)
        m_stat.m_currentArea = NearestSelected(Areas(), 0);
}

void CConfiguration::SetAllAreasChecked(bool checked)
{
    for (CAreaSetting& area : Areas())
        area.m_checked = checked;
    ForgetFavorites();
}

void CConfiguration::SelectAllAreas()
{
    for (CAreaSetting& area : Areas())
        area.m_selected = TRUE;
    ForgetFavorites();
}

void CConfiguration::ResetAreaMarks()
{
    SetAllAreasChecked(m_stat.IsPlaten());
    m_areas[0].m_checked = TRUE;
    SelectAllAreas();
    MakeFirstAreaCurrent();
}

/// The others stay selected.
void CConfiguration::MakeFirstAreaCurrent()
{
    // Cleared first, because toggling a selected area would take it out of the selection while
    // others are selected.
    m_areas[0].m_selected = FALSE;
    SelectArea(0, /*toggle=*/true);
}

void CConfiguration::DeleteArea(int n)
{
    n = n < 0 ? ResolveArea(n) : n;
    // An index past the end is ignored, not clamped, so that it cannot delete another area.
    if (n >= AreaCount())
        return;
    if (AreaCount() == 1 || m_stat.m_zoomed)
    {
        ResetLastArea(*this, n);
        return;
    }

    // Must come before the rotation, while n still names this area's images.
    ReleaseArea(n);
    m_areas[n].m_selected = FALSE;
    // Closes the gap in the stacking order: without serial 1, the serials 0, 2, 3 become 0, 1, 2.
    const int serial = m_areas[n].m_frameSerial;
    const std::span<CAreaSetting> areas = Areas();
    for (CAreaSetting& area : areas)
        if (area.m_frameSerial > serial)
            --area.m_frameSerial;
    // Moves the deleted entry to the end of the used part, where the lower count then leaves it
    // out; the later areas each move down one index.
    std::rotate(areas.begin() + n, areas.begin() + n + 1, areas.end());
    m_stat.m_areaCount = AreaCount() - 1;
}

/// Drops an area's images, here and in the data-source module.
void CConfiguration::ReleaseArea(int n)
{
    if (m_stat.m_previewDone)
        host::ReleaseArea(n);
    ReleaseAreaImages(n);
}

void CConfiguration::DeleteSelectedAreas()
{
    // Runs backwards because each deletion shifts the later areas down. If all are selected, the
    // last one left is reset by DeleteArea, not removed.
    for (int n = AreaCount() - 1; n >= 0; --n)
        if (m_areas[n].m_selected)
            DeleteArea(n);
    SelectArea(std::min(AreaCount() - 1, m_stat.m_currentArea));
}

void CConfiguration::MakeBackSideArea()
{
    m_stat.m_areaCount = 2;
    m_areas[0].m_selected = TRUE;
    m_areas[1].CopySettingsFrom(m_areas[0]);
    // Read through GetAreaQuad, so that a front without a quad of its own gives the back the whole
    // document.
    SetAreaQuad(GetAreaQuad(0), 1);
}
