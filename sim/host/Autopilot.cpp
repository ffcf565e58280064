#include "host/Autopilot.h"

#include "host/Console.h"
#include "host/PngFile.h"

#include <utility>

namespace
{

// The commands behind the window's keyboard shortcuts.
constexpr WPARAM kPreviewCommand = 7520;
constexpr WPARAM kScanCommand = 7521;

// Some ticks of the window's refresh timer, which enables its buttons and brings its texts up to date.
void Settle(sim::DataSource& source)
{
    source.RunUntil([] { return false; }, 400);
}

// Only the settings panel knows these commands, and nothing but its place tells it from the other panes.
void Press(WPARAM command)
{
    for (HWND pane = GetWindow(sim::DataSource::MainWindow(), GW_CHILD); pane != nullptr;
         pane = GetWindow(pane, GW_HWNDNEXT))
    {
        PostMessageW(pane, WM_COMMAND, command, 0);
    }
}

bool Preview(sim::DataSource& source, const sim::Device& device)
{
    const STAT_BLOCK& settings = source.Settings();
    if ((settings.m_sourceFlags & kSourceFeeder) != 0)
    {
        return true;
    }
    const int before = device.Count(HOST_START_PREVIEW);
    Press(kPreviewCommand);
    return source.RunUntil([&] { return device.Count(HOST_START_PREVIEW) > before; }) &&
           settings.m_previewDone != 0;
}

bool Scan(sim::DataSource& source, const sim::Device& device)
{
    Press(kScanCommand);
    source.RunUntil([&] { return device.PageCount() > 0 || source.FailedTransfers() > 0; });
    return device.PageCount() > 0;
}

} // namespace

bool TakeScreenshot(sim::DataSource& source, const std::wstring& path)
{
    Settle(source);
    if (!SaveScreenshot(sim::DataSource::MainWindow(), path))
    {
        PrintError(L"cannot write " + path);
        return false;
    }
    PrintLine(path);
    return true;
}

bool PreviewAndScan(sim::DataSource& source, const sim::Device& device, const std::wstring& screenshot)
{
    // Nobody is there to answer questions; the user's own choices are put back before they are saved.
    STAT_BLOCK& settings = source.Settings();
    const auto notices = settings.m_dontShowAgain;
    const auto afterScan = std::exchange(settings.m_afterScanAction, AfterScanAction::Stay);
    settings.m_dontShowAgain.fill(1);

    Settle(source);
    bool succeeded = Preview(source, device);
    Settle(source);
    succeeded =
        succeeded && (screenshot.empty() || TakeScreenshot(source, screenshot)) && Scan(source, device);

    settings.m_dontShowAgain = notices;
    settings.m_afterScanAction = afterScan;
    return succeeded;
}
