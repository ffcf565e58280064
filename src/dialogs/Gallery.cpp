/*
 * Shows one dialog or message by number, with made-up device data and no scanner work behind it.
 * ShowSampleDialog resets the configuration to a sample device and offers the number to one
 * function after another; one that does not know it returns nothing, and the first that does shows
 * its window and gives the answer. The samples act through the shared Config() as well as through
 * arguments, so the reset has to come first.
 */
#include "dialogs/Gallery.h"

#include "base/AppState.h"
#include "dialogs/Launchers.h"
#include "model/Configuration.h"
#include "session/DlgProgress.h"
#include "session/DlgWaitMessage.h"
#include "session/JXVUIApp.h"
#include "session/notices/AskDialog.h"
#include "ui/MessageBox.h"
#include "ui/WindowSeam.h"

#include <algorithm>
#include <optional>

// The numbers in this file are those that JXVUI_ShowDialog takes.

namespace
{
using Answer = std::optional<int>; ///< Nothing when the number is not of that family.

// Finds the row with that number in any table whose rows have a number member; null when there is
// none. The result points into the table, which must outlive it.
template <class Sample, size_t Count>
const Sample* FindSample(const Sample (&samples)[Count], int number)
{
    const Sample* found = std::ranges::find(samples, number, &Sample::number);
    return found != std::end(samples) ? found : nullptr;
}

// Puts the sample's names and version in place of the stored settings, which are not loaded. Runs
// before each sample, because several of them change the shared settings.
void ResetToSampleDevice(int number)
{
    constexpr const wchar_t* kProduct = L"Lumidrop";
    theApp.m_appName = kProduct;
    CConfiguration& config = Config();
    config.InitializeSettings(/*load=*/false);
    config.ResetArea(config.GetArea(0));

    // These windows word their texts differently for the scanner-only line of models.
    const bool scannerLine = number == 21 || number == 22 || number == 139;
    DEVICE_INFO& device = config.m_deviceInfo;
    device.m_productTitle = kProduct;
    device.m_modelName = scannerLine ? L"Pelorine ****" : L"Sample Device";
    device.m_registryStrings[DriverValue::Version] = L"1.2.3.4";
    device.m_year = 2014;
}

// Progress windows

struct ProgressSample
{
    int number;
    Phase phase;
    // An empty field leaves its setting as it is.
    std::optional<FeedPolling> polling = std::nullopt;
    std::optional<ScanKind> scanKind = std::nullopt;
    std::optional<std::uint8_t> useSizeFrame = std::nullopt;
};

// Numbers 11 to 18 run through two phases, two kinds of polling and two kinds of scan, eight
// combinations in all.
constexpr ProgressSample kProgressSamples[] = {
    {0, Phase::Preparing},
    {1, Phase::Maintenance},
    {2, Phase::DetectingDocument},
    {3, Phase::WaitingForPage},
    {4, Phase::ProcessingImages},
    {5, Phase::WarmingUp, FeedPolling::User},
    {6, Phase::WarmingUp, FeedPolling::Device},
    {.number = 7, .phase = Phase::Previewing, .useSizeFrame = 0},
    {.number = 8, .phase = Phase::Previewing, .useSizeFrame = 1},
    {.number = 9, .phase = Phase::TransferringAreas, .scanKind = ScanKind::DetectSingle},
    {.number = 10, .phase = Phase::TransferringAreas, .scanKind = ScanKind::Plain},
    {11, Phase::Scanning, FeedPolling::User, ScanKind::DetectSingle},
    {12, Phase::Scanning, FeedPolling::User, ScanKind::Plain},
    {13, Phase::Scanning, FeedPolling::Device, ScanKind::DetectSingle},
    {14, Phase::Scanning, FeedPolling::Device, ScanKind::Plain},
    {15, Phase::ScanningBatch, FeedPolling::User, ScanKind::DetectSingle},
    {16, Phase::ScanningBatch, FeedPolling::User, ScanKind::Plain},
    {17, Phase::ScanningBatch, FeedPolling::Device, ScanKind::DetectSingle},
    {18, Phase::ScanningBatch, FeedPolling::Device, ScanKind::Plain},
};

/// What a worker in that phase would find, and the phase itself. Done after every message, so that the
/// sample holds even when something in between changes the settings or the user clicks Cancel.
void ApplySample(const ProgressSample& sample, CDlgProgress& window)
{
    STAT_BLOCK& stat = Config().m_stat;
    if (sample.polling)
        stat.m_hostFeedPolling = *sample.polling;
    if (sample.scanKind)
        stat.m_scanKind = *sample.scanKind;
    if (sample.useSizeFrame)
        stat.m_useSizeFrame = *sample.useSizeFrame;
    // A new phase clears a cancel, as it does for a worker. With no worker to notice a Cancel click, the
    // sample also runs on after one, instead of standing still until Esc.
    if (window.CurrentPhase() != sample.phase || !window.IsRunning())
        window.ClearAbort();
    window.SetPhase(sample.phase, Tick::NoWait);
}

// A message loop of its own, since no worker drives the window. It ends on Esc, on WM_QUIT or when
// the window is gone, and applies the sample again after each message that does not end it.
void PumpUntilEscape(const ProgressSample& sample, CDlgProgress& window)
{
    while (window.IsWindow())
    {
        MSG msg{};
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
        {
            // The request to quit is for the host's loop, beneath ours.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // Noted before the message is handed on, because the loop ends on Esc even when the window
        // has handled the key itself.
        const bool escape = msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE;
        if (!window.PreTranslateMessage(msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (escape)
            return;
        ApplySample(sample, window);
    }
}

Answer ShowProgress(int number)
{
    const ProgressSample* sample = FindSample(kProgressSamples, number);
    if (!sample)
        return std::nullopt;
    STAT_BLOCK& stat = Config().m_stat;
    stat.m_continuousRun = TRUE;
    stat.m_progressDetails = FALSE;
    // All before the window exists, so that it opens as it stays.
    CDlgProgress window;
    ApplySample(*sample, window);
    // Just past the middle, where a real scan of 100 lines shows its 50th.
    window.SetProgress(50, 100);
    if (window.Create(App().m_hWndParent))
        PumpUntilEscape(*sample, window);
    // Also reached when the window could not be created.
    window.Finish();
    // The number was known, so there is an answer even though the user gave none.
    return IDOK;
}

Answer ShowWaitMessage(int number)
{
    if (number < 19 || number > 22)
        return std::nullopt;
    CDlgWaitMessage window(App().m_hWndParent);
    // The four numbers pair the read mode with the device line: 19 and 20 use the ordinary sample
    // device, 21 and 22 the scanner-only model set by ResetToSampleDevice.
    window.m_readMode = number == 19 || number == 21;
    return window.DoModal();
}

// Notices

struct QuestionSample
{
    int number;
    Question question;
};

constexpr QuestionSample kQuestionSamples[] = {
    {28, Question::ScanMoreOrFinish},
    {29, Question::SixteenBitHostReduces},
    {30, Question::ReplaceThumbnails},
    {31, Question::LargeImage},
    {32, Question::SixteenBit},
    {33, Question::FavoriteFromThumbnails},
    {34, Question::ToneFavoriteFromFrames},
    {35, Question::ToneFavoriteFromThumbnails},
    {36, Question::FavoriteFromFrames},
    {37, Question::ModeChange},
    {38, Question::ModeChangeDiscardsPreview},
};

Answer ShowQuestion(int number)
{
    const QuestionSample* sample = FindSample(kQuestionSamples, number);
    // Converted to Answer, because an int and nullopt have no common type for the conditional.
    return sample ? Answer(ShowAskDialog(sample->question, GetMessageOwner())) : std::nullopt;
}

Answer ShowNoticeDialog(int number)
{
    constexpr std::uint8_t kVariantWithStartKey = 5;
    const auto show = [](ModalDialog type) { return ShowModalDialog(GetMessageOwner(), nullptr, type); };
    switch (number)
    {
    case 85:
        return show(ModalDialog::AutoClose);
    case 86:
    case 87:
        // 86 and 87 open the same dialog under different polling, so the setting is stored before
        // it opens.
        Config().m_stat.m_hostFeedPolling = number == 86 ? FeedPolling::Off : FeedPolling::Device;
        return show(ModalDialog::NextPage);
    case 88:
    case 89:
        // Likewise one dialog for two device variants.
        Config().m_deviceInfo.m_deviceVariant = number == 88 ? kVariantWithStartKey : kVariantAlternateGuide;
        return show(ModalDialog::MultiPageExplain);
    case 90:
        return show(ModalDialog::Manual);
    default:
        return std::nullopt;
    }
}

// Numbered messages

struct MessageSample
{
    int number;
    MessageNumber message;
    // Null stands for no argument.
    const wchar_t* first = nullptr;
    const wchar_t* second = nullptr;
};

// 77 to 79 show one message with three different amounts. 75 and 76 are left to ShowDeviceLimits,
// and 85 to 90 to ShowNoticeDialog.
constexpr MessageSample kMessageSamples[] = {
    {70, MessageNumber::AskDeleteEntry, L"Sample"},
    {71, MessageNumber::NameReserved, L"Sample"},
    {72, MessageNumber::NameInUse, L"Sample"},
    {73, MessageNumber::AskReplaceEntry, L"Sample"},
    {74, MessageNumber::FavoriteOtherPaperSize, L"Sample1", L"Sample2"},
    {77, MessageNumber::ThumbnailDataTooLarge, L"100"},
    {78, MessageNumber::ThumbnailDataTooLarge, L"35"},
    {79, MessageNumber::ThumbnailDataTooLarge, L"5"},
    {80, MessageNumber::NotEnoughDiskSpace},
    {81, MessageNumber::ListFullAtTen},
    {82, MessageNumber::ListFullAtTwenty},
    {83, MessageNumber::OverHostLimits, L"*****", L"*****"},
    {84, MessageNumber::WrongPageKind},
    {91, MessageNumber::AskStoreDeviceSetting},
    {92, MessageNumber::AskStoreScannerSetting},
    {93, MessageNumber::AskStoreAutoPowerOff},
};

Answer ShowNumberedMessage(int number)
{
    // These take no arguments, and follow one another as their message numbers do.
    constexpr int kFirstPlain = 39;
    constexpr int kLastPlain = 69;
    if (number >= kFirstPlain && number <= kLastPlain)
    {
        // 39 gives FeederEmpty itself and 69 the value 30 further on. This holds as long as the
        // enumerators between them stay consecutive and in order; an insertion there would shift
        // the later samples.
        const int message = static_cast<int>(MessageNumber::FeederEmpty) + number - kFirstPlain;
        return ShowMessageByNumber(static_cast<MessageNumber>(message), GetMessageOwner());
    }

    const MessageSample* sample = FindSample(kMessageSamples, number);
    if (!sample)
        return std::nullopt;
    // A null text becomes an absent argument, not an empty one.
    const auto argument = [](const wchar_t* text) { return text ? MessageArgument(text) : std::nullopt; };
    return ShowMessageByNumber(sample->message, GetMessageOwner(), argument(sample->first),
                               argument(sample->second));
}

// A size in pixels and an amount of data, used as the limits of the sample device.
struct LimitsSample
{
    int number;
    int width;
    int height;
    double dataGiB;
};

constexpr LimitsSample kLimitsSamples[] = {{75, 21000, 30000, 1.8}, {76, 50000, 50000, 4.0}};

Answer ShowDeviceLimits(int number)
{
    const LimitsSample* sample = FindSample(kLimitsSamples, number);
    if (!sample)
        return std::nullopt;
    DEVICE_INFO& device = Config().m_deviceInfo;
    // The message gets no arguments here, so the sample limits are stored in the device info
    // first.
    device.m_maxWidthPixels.front() = sample->width;
    device.m_maxHeightPixels.front() = sample->height;
    device.m_maxDataGiB.front() = sample->dataGiB;
    return ShowMessageByNumber(MessageNumber::OverDeviceLimits, GetMessageOwner());
}

// Device messages

constexpr int kFirstDeviceMessage = 100;

/// Ten to a row.
// clang-format off
constexpr std::uint32_t kDeviceMessageCodes[] = {
    0x0000, 0x9800, 0xC900, 0xCA00, 0xCB00, 0xCC00, 0xCD00, 0xFC00, 0xFA00, 0xB300,
    0xBD00, 0x6E00, 0x6F00, 0x9B00, 0x9100, 0x9200, 0x6B00, 0xB200, 0x8F00, 0x9300,
    0x9000, 0xB600, 0x8E00, 0x6700, 0x6800, 0x6C00, 0x0900, 0x7600, 0x6900, 0x7800,
    0x8D00, 0x8C00, 0xCE00, 0xBE00, 0x9765, 0xCF00, 0xD000, 0x9C00, 0x9D00, 0x9C00,
    0x6A00,
};
// clang-format on

Answer ShowDeviceMessage(int number)
{
    // The 41 codes take the numbers 100 to 140.
    if (number < kFirstDeviceMessage || number - kFirstDeviceMessage >= std::ssize(kDeviceMessageCodes))
        return std::nullopt;
    // 137 and 139 have the same code, 0x9C00; they differ in the model name, which
    // ResetToSampleDevice changes for 139.
    const std::uint32_t code = kDeviceMessageCodes[number - kFirstDeviceMessage];
    // Given the code of some of the others, the box would answer by itself and never be seen.
    const bool offersScannerSelector = code == 0xCF00 || code == 0x9D00;
    // The text comes from the real code even where the box is given 0.
    return ShowMessageBox(offersScannerSelector ? code : 0, GetMessageOwner(),
                          Config().FormatDeviceError(code, kErrorForBox), MB_ICONERROR);
}
} // namespace

int ShowSampleDialog(int number)
{
    // Done even for an unknown number, which then shows nothing.
    ResetToSampleDevice(number);
    // The families share no number, so their order does not matter.
    for (const auto show : {ShowProgress, ShowWaitMessage, ShowQuestion, ShowNoticeDialog,
                            ShowNumberedMessage, ShowDeviceLimits, ShowDeviceMessage})
    {
        // Tests that there is an answer, not its value: a result of 0 also ends the search.
        if (const Answer answer = show(number))
            return *answer;
    }
    // Reached for numbers that no family knows, such as 23 to 27 and 94 to 99.
    return 0;
}
