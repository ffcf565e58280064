// What the image-correction panel shows and enables, and when it has the preview rendered again.
#pragma once

#include "model/Corrections.h"

#include <vector>

/// `collapsed` is the state of the film-exposure section.
std::vector<int> HiddenCorrectionIds(const CorrectionContext& context, bool collapsed);

struct CorrectionEnabling
{
    bool category = false; ///< With show-through.
    bool analysed = false; ///< Faded colours and gutter shadow, which are worked out from the preview.
    bool levelD = false;
    bool percentGlobal = false;
    bool percentAuto = false;
    bool percent = false;
    bool switchA = false;
};

CorrectionEnabling EnabledCorrections(const CorrectionContext& context, bool zoomed, bool manualPercent);

/// Counts refresh ticks until a change is shown in the preview.
class RenderCountdown
{
public:
    static constexpr int kDelayTicks = 10;

    void AtNextTick() { m_tickCount = kDelayTicks; }
    /// Each call starts the count again, so a run of steps is rendered once.
    void AfterDelay();

    /// True when the time has come. Another current area starts the count again.
    bool Tick(int currentArea);

private:
    bool m_delayPending = false;
    int m_tickCount = 0;
    int m_lastArea = -1;
};
