/*
 * Passes settings and operation states to the host module, reading the configuration afresh where
 * it is needed and keeping nothing between calls.
 */
#include "session/HostProtocol.h"

#include "base/Paths.h"
#include "model/Configuration.h"
#include "session/ParamBlocks.h"

bool SendAreaParams()
{
    const CConfiguration& config = Config();
    if (!host::SetAreaCount(config.AreaCount()))
        return false;
    for (int area = 0; area < config.AreaCount(); ++area)
    {
        // A failure here leaves the area count and the earlier areas already sent.
        if (!host::SetAreaParamEx(BuildScanParam(config, area)))
            return false;
    }
    return true;
}

bool SendOperationState(DeviceOperation state)
{
    if (host::SetOperationState(state))
        return true;
    host::SetCancelFlag();
    return false;
}

bool SendBeginOperation()
{
    return host::BeginOperation();
}

void SendSaveFolder()
{
    STAT_BLOCK& stat = Config().m_stat;
    // The replacement is written into the settings themselves, so it outlasts this call.
    if (!FolderExists(std::wstring(TextIn(stat.m_saveFolder))))
        CopyText(stat.m_saveFolder, GetTemporaryFolder());
    host::SetSaveFolder(stat.m_saveFolder);
}

bool IsPageKindSource()
{
    const FeedKind kind = Config().m_stat.m_feedKind;
    // Depends on the order of FeedKind: whatever lies between the two ends counts as well.
    return kind >= FeedKind::Standard && kind <= FeedKind::Button4;
}

std::optional<host::Curves> ComputeToneCurves()
{
    return host::GetToneCurves(BuildToneParam(Config().GetArea().m_tone));
}
