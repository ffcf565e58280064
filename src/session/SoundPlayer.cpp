/*
 * Wraps one MCI device, whose id is 0 while nothing is open. Open closes the previous sound first,
 * Play rewinds and starts, and PlayOn issues the play command for both Play and Resume. The window
 * given to Play is kept, so Resume can ask for the notification again.
 */
#include "session/SoundPlayer.h"

#include <utility>

namespace
{
template <class Parameters = MCI_GENERIC_PARMS>
bool SendCommand(MCIDEVICEID device, UINT command, DWORD flags, Parameters&& parameters = {})
{
    return ::mciSendCommandW(device, command, flags, reinterpret_cast<DWORD_PTR>(&parameters)) == 0;
}

bool IsFile(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

bool SoundPlayer::Open(const std::wstring& path)
{
    Close();
    MCI_OPEN_PARMSW open{};
    open.lpstrElementName = path.c_str();
    if (IsFile(path) && SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, open))
        m_device = open.wDeviceID;
    return IsOpen();
}

void SoundPlayer::Close()
{
    // The id is cleared whether or not the command succeeds, so a device is closed once.
    if (IsOpen())
        SendCommand(std::exchange(m_device, 0), MCI_CLOSE, MCI_WAIT);
}

bool SoundPlayer::Play(HWND notify)
{
    m_notify = notify;
    // The seek waits, so playing cannot start before the rewind is done.
    return IsOpen() && SendCommand(m_device, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, MCI_SEEK_PARMS{}) &&
           PlayOn();
}

void SoundPlayer::Pause() const
{
    if (IsOpen())
        SendCommand(m_device, MCI_PAUSE, 0);
}

void SoundPlayer::Resume() const
{
    if (!IsOpen())
        return;
    // The MIDI sequencer knows no resume command, and a pause may have used up the notification.
    SendCommand(m_device, MCI_RESUME, 0);
    PlayOn();
}

bool SoundPlayer::PlayOn() const
{
    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(m_notify);
    return SendCommand(m_device, MCI_PLAY, m_notify ? MCI_NOTIFY : 0, play);
}

bool SoundPlayer::HasCompleted(WPARAM outcome, LPARAM device) const
{
    return outcome == MCI_NOTIFY_SUCCESSFUL && HasEnded(outcome, device);
}

bool SoundPlayer::HasEnded(WPARAM outcome, LPARAM device) const
{
    // Superseded and aborted notifications do not count as an end, nor do those of a device opened
    // earlier under another id.
    return IsOpen() && static_cast<MCIDEVICEID>(device) == m_device &&
           (outcome == MCI_NOTIFY_SUCCESSFUL || outcome == MCI_NOTIFY_FAILURE);
}
