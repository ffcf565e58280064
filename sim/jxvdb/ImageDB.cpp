/*
 * Carries image bytes from a writer to a reader through a ring buffer, and keeps the status both
 * can consult, such as progress, histograms, cancellation and errors. The methods share one lock
 * in State. ReadRingBuffer, WriteRingBuffer and WaitThreadFlag sleep on its condition, so a change
 * that can end such a wait has to be followed by WakeAll. A cancellation or an error stops
 * transfers in both directions until BeginOperation clears it.
 */
#include "Monitor.h"

#include <jxvui/JXVDB.h>

#include <algorithm>
#include <array>
#include <cstring>

ImageDB g_ImageDB;

struct ImageDB::State : Monitor
{
    using Histogram = std::array<std::uint8_t, kHistogramBytes>;

    [[nodiscard]] bool Stopped() const { return cancelled || error != 0; }

    // Returns null for an unknown kind. The result points into the state, so it may be used only
    // while the lock is held.
    Histogram* FindHistogram(int kind)
    {
        if (kind == kInputHistogram)
        {
            return &inputHistogram;
        }
        return kind == kOutputHistogram ? &outputHistogram : nullptr;
    }

    std::array<std::uint8_t, kRingBufferBytes> ring{};
    // The next free byte is at first + unread, modulo the ring size. Counting the unread bytes
    // tells an empty ring from a full one, in which both positions coincide.
    std::uint32_t first = 0; // where the oldest unread byte is
    std::uint32_t unread = 0;
    bool open = false;
    bool started = false;
    bool cancelled = false;
    bool threadRunning = false;
    std::uint32_t error = 0;
    PROGRESS_INFO progress{};
    Histogram inputHistogram{};
    Histogram outputHistogram{};
};

ImageDB::ImageDB() : m_state(std::make_unique<State>()) {}

ImageDB::~ImageDB() = default;

// Blocks until count bytes have arrived, the ring is closed and drained, or the operation is
// stopped. A short read is a failure, yet read still tells how many bytes were delivered. A
// channel other than kDisplayChannel gets none.
std::uint32_t ImageDB::ReadRingBuffer(std::uint8_t channel, std::uint8_t* buffer, std::uint32_t count,
                                      std::uint32_t* read)
{
    State& state = *m_state;
    const Monitor::Lock lock(state);
    std::uint32_t done = 0;
    while (channel == kDisplayChannel && done < count)
    {
        lock.Wait([&] { return state.unread > 0 || !state.open || state.Stopped(); });
        // Closing alone does not end the reading: bytes still in the ring are handed out first. A
        // stop ends it at once and leaves them unread.
        if (state.unread == 0 || state.Stopped())
        {
            break;
        }
        // A piece ends at the end of the array at the latest. In a ring of 10 with first = 8 and 5
        // unread, a read of 5 copies 2 bytes, wraps first to 0, then copies 3.
        const std::uint32_t piece = std::min({count - done, state.unread, kRingBufferBytes - state.first});
        std::memcpy(buffer + done, &state.ring[state.first], piece);
        state.first = (state.first + piece) % kRingBufferBytes;
        state.unread -= piece;
        done += piece;
        lock.WakeAll();
    }
    if (read != nullptr)
    {
        *read = done;
    }
    return done == count ? kSuccess : kFailure;
}

// Sleeps while the ring is full, so a block larger than the ring passes through in pieces as the
// reader makes room. After a failure the earlier pieces may already be in the ring or read.
std::uint32_t ImageDB::WriteRingBuffer(const std::uint8_t* bytes, std::uint32_t count)
{
    State& state = *m_state;
    const Monitor::Lock lock(state);
    for (std::uint32_t done = 0; done < count;)
    {
        lock.Wait([&] { return state.unread < kRingBufferBytes || !state.open || state.Stopped(); });
        if (!state.open || state.Stopped())
        {
            return kFailure;
        }
        // In a ring of 10 with first = 8 and 5 unread, writing goes on at 13 % 10 = 3, with room
        // for 5 bytes.
        const std::uint32_t end = (state.first + state.unread) % kRingBufferBytes;
        const std::uint32_t piece =
            std::min({count - done, kRingBufferBytes - state.unread, kRingBufferBytes - end});
        std::memcpy(&state.ring[end], bytes + done, piece);
        state.unread += piece;
        done += piece;
        lock.WakeAll();
    }
    return kSuccess;
}

void ImageDB::OpenRingBuffer()
{
    const Monitor::Lock lock(*m_state);
    // Drops leftovers of an earlier transfer. In an empty ring any start will do, so first can
    // stay where it is.
    m_state->unread = 0;
    m_state->open = true;
}

void ImageDB::CloseRingBuffer()
{
    const Monitor::Lock lock(*m_state);
    m_state->open = false;
    // A reader waiting for more bytes has to wake up to see that none will come.
    lock.WakeAll();
}

std::uint32_t ImageDB::GetStartWriteRingBuffer(std::uint8_t channel, int* started)
{
    const Monitor::Lock lock(*m_state);
    *started = m_state->started ? 1 : 0;
    return channel != kDeviceChannel || m_state->Stopped() ? kFailure : kSuccess;
}

void ImageDB::SetStartWriteRingBuffer(bool started)
{
    const Monitor::Lock lock(*m_state);
    m_state->started = started;
}

std::uint32_t ImageDB::GetProgressInfo(PROGRESS_INFO* progress)
{
    const Monitor::Lock lock(*m_state);
    *progress = m_state->progress;
    return m_state->Stopped() ? kFailure : kSuccess;
}

void ImageDB::SetProgressInfo(std::uint32_t done, std::uint32_t total)
{
    const Monitor::Lock lock(*m_state);
    // The structure takes the total first, the reverse of the parameters.
    m_state->progress = {total, done, {}};
}

std::uint32_t ImageDB::GetImageStat(int kind, void* buffer, int size, int /*reserved*/)
{
    const Monitor::Lock lock(*m_state);
    const State::Histogram* histogram = m_state->FindHistogram(kind);
    // A buffer too small for the whole histogram gets nothing rather than a part.
    if (histogram == nullptr || size < kHistogramBytes)
    {
        return kFailure;
    }
    std::memcpy(buffer, histogram->data(), histogram->size());
    return kSuccess;
}

void ImageDB::SetImageStat(int kind, const void* histogram)
{
    const Monitor::Lock lock(*m_state);
    if (State::Histogram* stored = m_state->FindHistogram(kind))
    {
        std::memcpy(stored->data(), histogram, stored->size());
    }
}

// Lifts the stop left by a cancellation or an error. The ring, the histograms and the thread flag
// keep their contents.
void ImageDB::BeginOperation()
{
    const Monitor::Lock lock(*m_state);
    m_state->cancelled = false;
    m_state->error = 0;
    m_state->started = false;
    m_state->progress = {};
}

void ImageDB::SetCancelFlag()
{
    const Monitor::Lock lock(*m_state);
    m_state->cancelled = true;
    lock.WakeAll();
}

bool ImageDB::GetCancelFlag() const
{
    const Monitor::Lock lock(*m_state);
    return m_state->cancelled;
}

void ImageDB::SetErrorMessage(std::uint32_t code)
{
    const Monitor::Lock lock(*m_state);
    m_state->error = code;
    lock.WakeAll();
}

std::uint32_t ImageDB::GetErrorMessage() const
{
    const Monitor::Lock lock(*m_state);
    return m_state->error;
}

void ImageDB::SetThreadFlag(bool running)
{
    const Monitor::Lock lock(*m_state);
    m_state->threadRunning = running;
    lock.WakeAll();
}

std::uint32_t ImageDB::WaitThreadFlag(std::uint32_t milliseconds)
{
    const Monitor::Lock lock(*m_state);
    // Succeeds at once when the flag is already down. With 0 milliseconds it only polls, and fails
    // if the flag is up.
    return lock.Wait([&] { return !m_state->threadRunning; }, milliseconds) ? kSuccess : kFailure;
}
