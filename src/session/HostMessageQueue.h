// The one device message that the data-source module has queued, and what it means for the session. Any
// thread may queue one; the user-interface thread shows it, and the worker watches.
#pragma once

#include "platform/Sync.h"

#include <atomic>
#include <cstdint>
#include <optional>

/// How far the device has got with the silent pair of messages that ends a page.
enum class PageEndStep
{
    None = 0,
    PageEnded = 1,
    RunEnded = 2,
};

/// What becomes of the session once its message has been shown.
enum class AfterMessage
{
    GoOn,
    Close,
    CloseAndDiscard, ///< The device has lost the preview too.
};

/// Whether the running operation cannot go on after this message.
bool HostMessageAbortsOperation(std::uint32_t code);

class HostMessageQueue
{
public:
    /// Replaces the message that waits, if there is one.
    void Queue(std::uint32_t code);

    /// True until the message has been shown and its box is gone.
    bool IsQueued() const { return m_messageQueued; }

    /// The message to show, unless there is none or its box is up already. EndShowing follows the box.
    std::optional<std::uint32_t> BeginShowing();
    void EndShowing();

    /// Gives each message's verdict once, and not before the message has been shown.
    AfterMessage TakeVerdict();

    PageEndStep GetPageEndStep() const { return m_category3Step; }
    void ResetPageEndStep() { m_category3Step = PageEndStep::None; }

    /// Forgets what earlier sessions left, but for a message that is still to be shown.
    void StartSession();

private:
    CLock m_lock;
    std::uint32_t m_queuedMessage = 0;
    std::atomic<bool> m_messageQueued = false;
    bool m_closeAfterMessage = false;
    std::optional<std::uint32_t> m_shownMessage;
    std::atomic<PageEndStep> m_category3Step = PageEndStep::None;
};
