/*
 * Opens real wave files through MCI and counts the wave devices that stay open, so that a sound
 * nobody closed shows up as a number. The files are written to the test's temporary folder first.
 * One test drives the player directly; the other goes through a progress window, whose worker
 * pauses and resumes the sound.
 */
#include "session/SoundPlayer.h"

#include "session/DlgProgress.h"
#include "support/library/AppTest.h"

#include <filesystem>
#include <fstream>

namespace
{
std::wstring WriteFile(const std::wstring& name, std::string_view bytes)
{
    std::wstring path = test::TempFolder() + name;
    std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
    return path;
}

/// A tenth of a second of silence, in 8 bits at 8000 Hz.
std::wstring WriteWave(const std::wstring& name)
{
    using namespace std::string_literals;
    // The sizes must match the samples: 0x344 is 836, the 800 samples plus 36 bytes of headers,
    // and 0x320 is 800. The s suffix keeps the zero bytes, the first of which would otherwise end
    // the text.
    return WriteFile(name, "RIFF\x44\3\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                           "data\x20\3\0\0"s +
                               std::string(800, '\x80'));
}

int CountOpenSounds()
{
    wchar_t count[16]{};
    ::mciSendStringW(L"sysinfo waveaudio quantity open", count, std::size(count), nullptr);
    return ::_wtoi(count);
}

using Sounds = AppTest;
} // namespace

TEST_F(Sounds, OnlyAFileThatMciKnowsIsOpened)
{
    SoundPlayer player;
    EXPECT_TRUE(player.Open(WriteWave(L"a chime.wav")));
    for (const std::wstring& path : {WriteFile(L"text.wav", "no sound"), test::TempFolder(), std::wstring()})
    {
        EXPECT_FALSE(player.Open(path)) << path;
        EXPECT_FALSE(player.Play(nullptr));
    }
    // The player still exists here, so the failed calls of Open must have closed the chime that it
    // opened first.
    EXPECT_EQ(CountOpenSounds(), 0);
}

TEST_F(Sounds, AnOperationOpensItsSoundsAndLeavesNoneBehind)
{
    m_config.SetScanSound(true, WriteWave(L"during.wav"));
    m_config.SetEndSound(true, WriteWave(L"end.wav"));
    CDlgProgress progress;
    progress.m_soundEnabled = true;
    ASSERT_TRUE(progress.Create(nullptr));
    EXPECT_EQ(CountOpenSounds(), 1);

    progress.m_pfnWorker = [](CDlgProgress* dialog) -> UINT {
        dialog->PauseSound(true);
        dialog->PauseSound(false);
        return 0;
    };
    progress.StartWorker();
    test::WaitUntilGone(progress);
    EXPECT_EQ(CountOpenSounds(), 0);
}
