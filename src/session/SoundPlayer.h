// Plays one sound file through MCI. Use an object on one thread only, which must have a message loop.
#pragma once

#include "platform/Windows.h"

#include <mmsystem.h>

#include <string>

class SoundPlayer
{
public:
    SoundPlayer() = default;
    ~SoundPlayer() { Close(); }
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Takes the place of any sound that is open. False when the file is missing or no device knows its type.
    bool Open(const std::wstring& path);
    bool IsOpen() const { return m_device != 0; }
    void Close();

    /// Plays from the start and returns at once; `notify` gets MM_MCINOTIFY at the end.
    bool Play(HWND notify);
    void Pause() const;
    void Resume() const;

    /// Whether an MM_MCINOTIFY says that this sound has played to its end.
    bool HasCompleted(WPARAM outcome, LPARAM device) const;
    /// The same, or that the device gave up on it.
    bool HasEnded(WPARAM outcome, LPARAM device) const;

private:
    bool PlayOn() const;

    MCIDEVICEID m_device = 0;
    HWND m_notify = nullptr;
};
