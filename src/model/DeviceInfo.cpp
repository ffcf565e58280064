/*
 * Answers what the device can do from the fields that Load fills, and builds the address of the
 * on-line help. The predicates test bits or values in m_caps and a few limits without asking the
 * device again, so they are meaningful after Load, and those about the connection after
 * ReadConnectionKind. Predicates that take a settings block first look at which source it selects.
 * The assertions at the top pin the memory layout that another module relies on.
 */
#include "model/DeviceInfo.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Strings.h"

#include <bit>
#include <cstddef>

#ifndef _WIN64
// The lists and strings derive from standard containers, which the language does not count as plain layout.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(SharedList<RECT>) == 16 && sizeof(SharedString) == 28);
// These offsets hold for 32-bit builds, where pointers take 4 bytes. Alignment gaps count too:
// nine holder lists of 16 bytes run from 616 to 760, nine orientation bytes end at 769, and the
// doubles of m_maxDataGiB start at the next multiple of 8, 776.
static_assert(offsetof(DEVICE_INFO, m_registryStrings) == 0);
static_assert(offsetof(DEVICE_INFO, m_sourceName) == 448);
static_assert(offsetof(DEVICE_INFO, m_modelName) == 452);
static_assert(offsetof(DEVICE_INFO, m_deviceName) == 456);
static_assert(offsetof(DEVICE_INFO, m_param2Text) == 460);
static_assert(offsetof(DEVICE_INFO, m_connectionKind) == 464);
static_assert(offsetof(DEVICE_INFO, m_caps) == 465);
static_assert(offsetof(DEVICE_INFO, m_baseResolution) == 484);
static_assert(offsetof(DEVICE_INFO, m_filmPreviewResolution) == 488);
static_assert(offsetof(DEVICE_INFO, m_pageLoopResolutions) == 492);
static_assert(offsetof(DEVICE_INFO, m_maxResolution) == 504);
static_assert(offsetof(DEVICE_INFO, m_maxResolutionLimited) == 508);
static_assert(offsetof(DEVICE_INFO, m_maxResolutionSecond) == 512);
static_assert(offsetof(DEVICE_INFO, m_resolutions) == 516);
static_assert(offsetof(DEVICE_INFO, m_resolutions2) == 532);
static_assert(offsetof(DEVICE_INFO, m_sourceRects) == 548);
static_assert(offsetof(DEVICE_INFO, m_feederFlags) == 612);
static_assert(offsetof(DEVICE_INFO, m_holderFrames) == 616);
static_assert(offsetof(DEVICE_INFO, m_holderOrientation) == 760);
static_assert(offsetof(DEVICE_INFO, m_maxDataGiB) == 776);
static_assert(offsetof(DEVICE_INFO, m_maxWidthPixels) == 792);
static_assert(offsetof(DEVICE_INFO, m_hostMaxWidth) == 800);
static_assert(offsetof(DEVICE_INFO, m_maxHeightPixels) == 804);
static_assert(offsetof(DEVICE_INFO, m_hostMaxHeight) == 812);
static_assert(offsetof(DEVICE_INFO, m_defaultThreshold) == 816);
static_assert(offsetof(DEVICE_INFO, m_deviceVariant) == 817);
static_assert(offsetof(DEVICE_INFO, m_reserved) == 820);
static_assert(offsetof(DEVICE_INFO, m_defaultProfiles) == 836);
static_assert(offsetof(DEVICE_INFO, m_year) == 2916);
static_assert(offsetof(DEVICE_INFO, m_productTitle) == 2920);
static_assert(offsetof(DEVICE_INFO, m_helpStrings) == 2948);
// The struct has to fill the stretch between the two offsets exactly, so a field cannot simply be
// appended.
static_assert(sizeof(DEVICE_INFO) == ConfigurationOffset::kStat - ConfigurationOffset::kDeviceInfo);
#endif
// Checked in 64-bit builds as well, since the struct consists of single bytes.
static_assert(sizeof(CapabilityBytes) == 16);

namespace
{
std::string ToUtf8(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    // Three bytes for each UTF-16 unit are enough: a single unit needs at most three, and a
    // surrogate pair needs four for its two units. The resize then cuts to the length written,
    // which is 0 for empty text.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), length * 3, nullptr, nullptr));
    return bytes;
}

/// So that no text of the device or the registry can add to the query or change where it leads.
std::wstring PercentEncode(std::wstring_view text)
{
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::wstring encoded;
    for (const char byte : ToUtf8(text))
    {
        // Works on UTF-8 bytes, so "é" becomes "%C3%A9" and a space "%20". The cast to uint8_t
        // keeps bytes from 0x80 up from being sign-extended to more than two digits.
        if (kUnreserved.find(byte) != std::string_view::npos)
            encoded += static_cast<wchar_t>(byte);
        else
            encoded += Format(L"%%%02X", static_cast<uint8_t>(byte));
    }
    return encoded;
}

// The items are already encoded. Passing them through PercentEncode would turn "%2F" into "%252F".
const wchar_t* HelpContentItem(HelpPage page)
{
    switch (page)
    {
    case HelpPage::Basic:
        return L"CTN=LD%2FLd-PAGE2.html";
    case HelpPage::Advanced:
        return L"CTN=LD%2FLd-PAGE3.html";
    case HelpPage::Manual:
        return L"CTN=LD%2FSOURCE.html";
    // Compact ends here, which leaves the query without a content item.
    default:
        return L"";
    }
}
} // namespace

std::wstring DEVICE_INFO::BuildHelpUrl(HelpPage page) const
{
    // The system requires the structure's size to be set before the call. The other members start
    // at 0.
    OSVERSIONINFOW windows{sizeof(windows)};
    ::GetVersionExW(&windows);
    // A missing entry leaves its parameter empty instead of reading past the list.
    const auto helpString = [&](size_t index) {
        return index < m_helpStrings.size() ? PercentEncode(m_helpStrings[index]) : std::wstring();
    };
    return Format(L"%srd2.cgi?FNC=LUMI_D&OSV=W%d.%d&DEV=%s&TYP=%s&SFV=%s&CTV=20.0&LNG=%s&%s",
                  L"" JXVUI_HELP_SERVICE, windows.dwMajorVersion, windows.dwMinorVersion, helpString(0),
                  helpString(1), PercentEncode(m_registryStrings[DriverValue::Version]),
                  PercentEncode(LoadResString(IDS_HELP_LANGUAGE)), HelpContentItem(page));
}

bool DEVICE_INFO::IsScannerLineModel() const
{
    // The comparison is case-sensitive and matches anywhere in the name. An empty name does not
    // match.
    return m_modelName.View().find(L"rine") != std::wstring_view::npos;
}

bool DEVICE_INFO::IsNetworkConnected() const
{
    // Needs the network bit and no other: a value that combines it with a second bit gives false,
    // as does 0.
    return std::has_single_bit(m_connectionKind) && (m_connectionKind & CONNECTION_NETWORK) != 0;
}

bool DEVICE_INFO::Has48BitColor(const STAT_BLOCK& stat) const
{
    if (stat.IsPlaten())
        return (m_caps.platenDepths & DEPTH_COLOR_48) != 0;
    // Whatever is neither platen nor film is answered from the feeder's depths.
    return ((stat.IsFilm() ? m_caps.filmDepths : m_caps.feederDepths) & DEPTH_COLOR_48) != 0;
}

bool DEVICE_INFO::HasSixteenBit() const
{
    // The feeder's depths are left out, so a device with 16 bits in the feeder alone gives false.
    return ((m_caps.platenDepths | m_caps.filmDepths) & (DEPTH_GREY_16 | DEPTH_COLOR_48)) != 0;
}

bool DEVICE_INFO::HasLargeImages() const
{
    constexpr int kLargeImageResolution = 9600;
    constexpr int kFirstMediumFormatHolder = 2;
    // The film resolution has to equal 9600, and holder 2 has frames only if the device reported
    // some for it in LoadHolders.
    return m_maxResolutionLimited == kLargeImageResolution &&
           !m_holderFrames[kFirstMediumFormatHolder].empty();
}

bool DEVICE_INFO::MatchesColor(const STAT_BLOCK& stat) const
{
    return (stat.IsPlaten() && PlatenProcessesDirectly()) || (stat.IsFeeder() && FeederProcessesDirectly());
}

bool DEVICE_INFO::WaitsForRingBuffer(const STAT_BLOCK& stat) const
{
    // For platen and feeder this is the opposite of MatchesColor, unless the settings force
    // waiting. Film waits only when they do.
    return stat.m_waitRingBuffer != 0 || (stat.IsPlaten() && !PlatenProcessesDirectly()) ||
           (stat.IsFeeder() && !FeederProcessesDirectly());
}

bool DEVICE_INFO::NeedsWarmUp(const STAT_BLOCK& stat) const
{
    // With a film lamp the platen needs no warm-up, but the other sources do. For the remaining
    // kinds the source does not matter: the two LED kinds need none, and an unknown value counts
    // as a lamp.
    if (m_caps.lightSource == LightSource::FilmLamp)
        return !stat.IsPlaten();
    return m_caps.lightSource != LightSource::Led && m_caps.lightSource != LightSource::WhiteLed;
}

bool DEVICE_INFO::HasBacklightCorrection() const
{
    return IsScannerLineModel() && m_caps.lightSource == LightSource::WhiteLed;
}

bool DEVICE_INFO::HasSilentSchedule() const
{
    return m_caps.silent == SilentSupport::Scheduled || m_caps.silent == SilentSupport::ScheduledWithNote;
}

bool DEVICE_INFO::HasAutoPowerOff() const
{
    return m_caps.autoPowerOff == AutoPowerOff::Intervals || m_caps.autoPowerOff == AutoPowerOff::Switch;
}
