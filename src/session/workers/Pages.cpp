#include "session/workers/Pages.h"

#include "base/Host.h"
#include "session/DlgProgress.h"
#include "session/DlgScanNextPage.h"
#include "session/DlgScanResult.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"
#include "session/ParamBlocks.h"
#include "session/workers/Worker.h"

#include <vector>

namespace
{
/// What was learnt at the end of a page.
struct Outcome
{
    PageEnd end = PageEnd::Failed;
    Phase nextPhase = Phase::Preparing;
    bool prompted = false; ///< The progress window has made way for the prompt.
};

constexpr Outcome kNextSheet{PageEnd::Next, Phase::Scan};

bool PromptForNextPage(CDlgProgress& dialog, HWND owner)
{
    dialog.Show(false);
    dialog.ShowPhase(Phase::Preparing);
    return !dialog.IsClosing() && CDlgScanNextPage(owner).DoModal() == IDOK;
}

/// Asks for the device's status until `decide` makes something of it.
Outcome PollStatus(CDlgProgress& dialog,
                   const std::function<std::optional<Outcome>(const DEVICE_STATUS&)>& decide)
{
    std::optional<Outcome> outcome;
    PollUntil(&dialog, [&]() -> std::optional<bool> {
        const auto status = host::GetDeviceStatus();
        if (!status)
            return std::nullopt;
        outcome = decide(*status);
        return outcome.has_value();
    });
    return outcome.value_or(Outcome{});
}

/// Nothing while the next sheet is on its way.
std::optional<Outcome> DecideByFeeder(PaperStatus paper)
{
    switch (paper)
    {
    case PaperStatus::Ready:
        return kNextSheet;
    case PaperStatus::Empty:
        return Outcome{PageEnd::Stop};
    case PaperStatus::Feeding:
        return std::nullopt;
    default:
        return Outcome{};
    }
}

/// The prompt of these models also watches the device's buttons.
Outcome AskForPageOfSameKind(CDlgProgress& dialog)
{
    const bool next = PromptForNextPage(dialog, dialog);
    const int feedKind = static_cast<int>(Config().m_stat.m_feedKind);
    if (!host::SetNextPageKind(next ? feedKind : NEXT_PAGE_KIND::kEnd))
        return {};
    return {.end = next ? PageEnd::Next : PageEnd::Stop, .prompted = true};
}

/// Nothing until one of the device's buttons has been pressed.
std::optional<Outcome> DecideByButton(CDlgProgress& dialog, PageState button)
{
    constexpr int kBits = 8;
    dialog.ShowPhase(Phase::WaitingForPage);
    if (button == PageState::Stop)
        return Outcome{};
    if (button != PageState::NextInColor && button != PageState::NextInGrey)
        return std::nullopt;
    Config().SetColorMode(button == PageState::NextInColor ? 3 : 1, kBits);
    return Outcome{PageEnd::Next};
}

/// The feeder, or the buttons on the device, decide.
Outcome FollowDevice(CDlgProgress& dialog)
{
    const CConfiguration& config = Config();
    return PollStatus(dialog, [&](const DEVICE_STATUS& status) -> std::optional<Outcome> {
        if (config.IsContinuousRun())
        {
            if (config.IsScannerLineModel())
                return AskForPageOfSameKind(dialog);
            if (const auto pressed = DecideByButton(dialog, status.m_pageState))
                return pressed;
        }
        return config.m_stat.IsFeeder() ? DecideByFeeder(status.m_paperStatus) : std::nullopt;
    });
}

/// The user decides: after each page, or in the feeder after each stack.
Outcome FollowUser(CDlgProgress& dialog)
{
    if (!Config().m_stat.IsFeeder())
        return {.end = AskNextPage(dialog), .prompted = true};

    const Outcome feeder =
        PollStatus(dialog, [](const DEVICE_STATUS& status) { return DecideByFeeder(status.m_paperStatus); });
    if (feeder.end != PageEnd::Stop)
        return feeder;
    const PageEnd answer = AskNextPage(dialog);
    if (answer == PageEnd::Next)
        SendBeginOperation();
    return {.end = answer, .nextPhase = Phase::Scan, .prompted = true};
}
} // namespace

PageEnd HandlePageEnd(CDlgProgress& dialog)
{
    const CConfiguration& config = Config();
    HostMessageQueue& messages = theApp.m_hostMessages;
    if (!config.m_stat.IsFeeder() && !config.RepeatsPages())
        return PageEnd::Next;
    if (!PollUntil(&dialog, [&] { return messages.GetPageEndStep() != PageEndStep::PageEnded; }))
        return PageEnd::Failed;

    const bool userDecides = !theApp.m_manualSession && config.m_stat.m_continuousRun2 == 1;
    const Outcome outcome = userDecides ? FollowUser(dialog) : FollowDevice(dialog);
    if (outcome.end != PageEnd::Next)
        return outcome.end;

    if (HasDeviceEndedPage())
    {
        // The last pass found no page.
        RestartBar(dialog);
        --dialog.m_pageCount;
        messages.ResetPageEndStep();
    }
    dialog.SetPhase(outcome.nextPhase, Tick::NoWait);
    if (outcome.prompted)
        dialog.Show(dialog.m_visible);
    return PageEnd::Next;
}

PageEnd AskNextPage(CDlgProgress& dialog)
{
    const bool delivered = PollUntil(&dialog, []() -> std::optional<bool> {
        const auto busy = host::GetPageBusy();
        return busy ? std::optional(!*busy) : std::nullopt;
    });
    if (!delivered)
        return PageEnd::Failed;

    // A host that waits for the start of the transfer must not be kept waiting through the prompt.
    dialog.m_transferStarted = true;
    const bool next = PromptForNextPage(dialog, dialog.GetParent());
    if (!host::SetNextPage(next ? NextPage::Continue : NextPage::End))
        return PageEnd::Failed;
    return next ? PageEnd::Next : PageEnd::Stop;
}

void CountPage(CDlgProgress& dialog)
{
    RestartBar(dialog);
    ++dialog.m_pageCount;
}

void RestartBar(CDlgProgress& dialog)
{
    if (dialog.CurrentPhase() != Phase::ProcessingImages)
        dialog.ResetBar();
}

void ReadResultThumbnails(CDlgProgress& dialog)
{
    if (!UsesResultWindow(Config().m_stat))
        return;
    const auto image = host::GetResultImage();
    if (!image || image->m_width <= 0 || image->m_lines <= 0)
        return;

    // Without a window to show them, the lines are still read, since the module waits until they are.
    CDlgScanResult* const window = dialog.IsRunning() ? dialog.m_pResultDlg : nullptr;
    if (window)
        window->AddThumbnail(image->m_lines, image->m_width);
    const std::uint64_t bits = std::uint64_t{image->m_channels} * image->m_bitsPerChannel * image->m_width;
    std::vector<std::uint8_t> row(static_cast<size_t>((bits + 7) / 8));
    for (int line = 0; line < image->m_lines && host::ReadRingBuffer(row); ++line)
    {
        if (window && dialog.IsRunning())
            window->SetThumbnailRow(row, line, image->m_channels, image->m_bitsPerChannel);
    }
    if (window)
        window->AddThumbnailItem();
}
