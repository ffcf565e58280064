#include "mainwnd/pages/CorrectionPanelRules.h"

#include "ids/Controls.h"
#include "ui/LayoutItems.h"

#include <utility>

std::vector<int> HiddenCorrectionIds(const CorrectionContext& context, bool collapsed)
{
    const CorrectionSet offered = OfferedCorrections(context);
    return HiddenIds({
        {{IDC_AUTOMATIC_TONE_LABEL, IDC_AUTOMATIC_TONE}, offered.category},
        {{IDC_SHOW_THROUGH_LABEL, IDC_SHOW_THROUGH}, offered.switchB},
        {{IDC_SHARPEN_LABEL, IDC_SHARPEN}, offered.switchC},
        {{IDC_PRINT_PATTERN_LABEL, IDC_PRINT_PATTERN}, offered.switchD},
        {{IDC_DUST_SENSOR_LABEL, IDC_DUST_SENSOR}, offered.levelBInfrared},
        {{IDC_DUST_LABEL, IDC_DUST}, offered.levelB},
        {{IDC_FADING_LABEL, IDC_FADING}, offered.levelA},
        {{IDC_GRAIN_LABEL, IDC_GRAIN}, offered.levelC},
        {{IDC_LIFT_SHADOWS_LABEL, IDC_LIFT_SHADOWS}, offered.levelD},
        {{IDC_GUTTER_SHADOW_LABEL, IDC_GUTTER_SHADOW}, offered.gutterShadow},
        {{IDC_EXPOSURE_LINE, IDC_EXPOSURE_HEADING, IDC_EXPOSURE_FOLD}, offered.percent},
        {{IDC_EXPOSURE_MANUAL, IDC_EXPOSURE, IDC_EXPOSURE_SPIN, IDC_EXPOSURE_REMARK, IDC_EXPOSURE_FOR_ALL},
         offered.percent && !collapsed},
        {{IDC_FINE_FILM_SCAN_LABEL, IDC_FINE_FILM_SCAN}, offered.switchA && !collapsed},
    });
}

CorrectionEnabling EnabledCorrections(const CorrectionContext& context, bool zoomed, bool manualPercent)
{
    const bool ownExposure = !context.percentGlobal && !zoomed;
    return {
        .category = context.detected || context.feeder,
        .analysed = context.detected,
        .levelD = context.detected && !context.largeImages,
        .percentGlobal = (context.detected || context.percentGlobal) && !zoomed,
        .percentAuto = context.detected && ownExposure,
        .percent = context.detected && ownExposure && manualPercent,
        .switchA = ownExposure,
    };
}

void RenderCountdown::AfterDelay()
{
    m_delayPending = true;
    m_tickCount = 0;
}

bool RenderCountdown::Tick(int currentArea)
{
    if (std::exchange(m_lastArea, currentArea) != currentArea)
        m_tickCount = 0;
    if (m_delayPending)
        ++m_tickCount;
    if (m_tickCount < kDelayTicks)
        return false;
    m_tickCount = 0;
    m_delayPending = false;
    return true;
}
