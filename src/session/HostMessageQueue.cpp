#include "session/HostMessageQueue.h"

#include <jxvui/Exports.h>

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr std::uint8_t kNoProblem = HostMessageNumber(kHostMessageRunEnded);
constexpr std::uint8_t kEndOfPage = HostMessageNumber(kHostMessagePageEnded);
constexpr std::uint8_t kEndOfPaper = 0x6F;

/// Trouble with the paper, which the user can put right before scanning again.
constexpr std::array<std::uint8_t, 10> kSessionGoesOn{kNoProblem, 0x09,       0x67,        0x68, 0x69,
                                                      0x6A,       kEndOfPage, kEndOfPaper, 0x76, 0xBE};

/// These close the session, but the preview and the areas are worth keeping for the next.
constexpr std::array<std::uint8_t, 6> kPreviewSurvives{0x8C, 0x98, 0xC9, 0xCA, 0xCB, 0xCE};

bool HasNumberIn(std::uint32_t code, const auto& numbers)
{
    return std::ranges::find(numbers, HostMessageNumber(code)) != numbers.end();
}

/// Whatever its detail.
bool IsMessage(std::uint32_t code, std::uint32_t known)
{
    return HostMessageCategory(code) == HostMessageCategory(known) &&
           HostMessageNumber(code) == HostMessageNumber(known);
}

/// The step that the message takes, or None when it is not the next of the pair.
PageEndStep StepAfter(PageEndStep step, std::uint32_t code)
{
    if (step == PageEndStep::None && IsMessage(code, kHostMessagePageEnded))
        return PageEndStep::PageEnded;
    if (step == PageEndStep::PageEnded && IsMessage(code, kHostMessageRunEnded))
        return PageEndStep::RunEnded;
    return PageEndStep::None;
}
} // namespace

bool HostMessageAbortsOperation(std::uint32_t code)
{
    return !HasNumberIn(code, std::array{kNoProblem, kEndOfPage, kEndOfPaper});
}

void HostMessageQueue::Queue(std::uint32_t code)
{
    const CAutoLock lock(m_lock);
    m_category3Step = StepAfter(m_category3Step, code);
    const bool silent = m_category3Step != PageEndStep::None || IsMessage(code, kHostMessagePaperProblem);

    m_queuedMessage = code;
    m_closeAfterMessage = !silent && !HasNumberIn(code, kSessionGoesOn);
    m_messageQueued = !silent;
}

std::optional<std::uint32_t> HostMessageQueue::BeginShowing()
{
    const CAutoLock lock(m_lock);
    if (!m_messageQueued || m_shownMessage)
        return std::nullopt;
    m_shownMessage = m_queuedMessage;
    return m_shownMessage;
}

void HostMessageQueue::EndShowing()
{
    // Another message that came while the box was up still has its turn.
    const CAutoLock lock(m_lock);
    if (std::exchange(m_shownMessage, std::nullopt) == m_queuedMessage)
        m_messageQueued = false;
}

AfterMessage HostMessageQueue::TakeVerdict()
{
    const CAutoLock lock(m_lock);
    if (m_messageQueued || !std::exchange(m_closeAfterMessage, false))
        return AfterMessage::GoOn;
    return HasNumberIn(m_queuedMessage, kPreviewSurvives) ? AfterMessage::Close
                                                          : AfterMessage::CloseAndDiscard;
}

void HostMessageQueue::StartSession()
{
    const CAutoLock lock(m_lock);
    m_closeAfterMessage = false;
    m_category3Step = PageEndStep::None;
}
