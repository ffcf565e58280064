#include "ui/MessageBox.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "model/Configuration.h"

#include <algorithm>

namespace
{
constexpr UINT kError = MB_ICONERROR;
constexpr UINT kErrorQuestion = MB_ICONERROR | MB_OKCANCEL;
constexpr UINT kWarning = MB_ICONWARNING;
constexpr UINT kWarningQuestion = MB_ICONWARNING | MB_OKCANCEL;
constexpr UINT kCarefulQuestion = kWarningQuestion | MB_DEFBUTTON2;
constexpr UINT kNote = MB_ICONINFORMATION;
constexpr UINT kQuestion = MB_ICONINFORMATION | MB_OKCANCEL;

struct Row
{
    MessageNumber number;
    int stringId;
    UINT style;
};

using enum MessageNumber;

constexpr Row kMessages[] = {
    {FeederEmpty, IDS_FEEDER_EMPTY_RETRY, kWarningQuestion},
    {FeederEmptyNoUi, IDS_FEEDER_EMPTY_NO_UI, kWarning},
    {PaperJam, IDS_ERROR_PAPER_JAM, kErrorQuestion},
    {Misfeed, IDS_ERROR_MISFEED, kErrorQuestion},
    {FeederUnusable, IDS_ERROR_FEEDER_UNUSABLE, kError},
    {FeederCoverOpen, IDS_ERROR_COVER_OPEN, kErrorQuestion},
    {LidOpen, IDS_ERROR_LID_OPEN, kError},
    {ColorMatchingLimitsTone, IDS_COLOR_MATCHING_LIMITS_TONE, kNote},
    {LargeImagesNote, IDS_LARGE_IMAGES_NOTE, kNote},
    {AskClearPreview, IDS_ASK_CLEAR_PREVIEW, kQuestion},
    {AskCalibrationClearsPreview, IDS_ASK_CALIBRATION_CLEARS_PREVIEW, kQuestion},
    {FolderDiskFull, IDS_FOLDER_DISK_FULL, kError},
    {FolderNotWritable, IDS_FOLDER_NOT_WRITABLE, kError},
    {SleepDenied, IDS_SLEEP_DENIED, kNote},
    {OutputSizeTooNarrow, IDS_OUTPUT_SIZE_TOO_NARROW, kWarning},
    {InvalidEntry, IDS_INVALID_ENTRY, kWarning},
    {SettingUnavailable, IDS_SETTING_UNAVAILABLE, kWarning},
    {NoFramesFound, IDS_NO_FRAMES_FOUND, kError},
    {NoFramesFoundNoUi, IDS_NO_FRAMES_FOUND_NO_UI, kError},
    {NoDocumentFound, IDS_NO_DOCUMENT_FOUND, kError},
    {NoDocumentFoundNoUi, IDS_NO_DOCUMENT_FOUND_NO_UI, kError},
    {DocumentSizeUnsupported, IDS_DOCUMENT_SIZE_UNSUPPORTED, kError},
    {DocumentSizeUnsupportedNoUi, IDS_DOCUMENT_SIZE_UNSUPPORTED_NO_UI, kError},
    {NothingToScan, IDS_NOTHING_TO_SCAN, kWarning},
    {AskChangeSource, IDS_ASK_CHANGE_SOURCE, kQuestion},
    {AskChangeSourceZoomed, IDS_ASK_CHANGE_SOURCE_ZOOMED, kQuestion},
    {AskChangePaperSize, IDS_ASK_CHANGE_PAPER_SIZE, kQuestion},
    {AskRestoreDefaultsWithPreview, IDS_ASK_RESTORE_DEFAULTS_PREVIEW, kCarefulQuestion},
    {AskRestoreDefaults, IDS_ASK_RESTORE_DEFAULTS, kCarefulQuestion},
    {SharpenWithDescreen, IDS_SHARPEN_WITH_DESCREEN, kNote},
    {AskQuitWithoutScan, IDS_ASK_QUIT_WITHOUT_SCAN, kQuestion},
    {AskDeleteEntry, IDS_ASK_DELETE_ENTRY, kWarningQuestion},
    {NameReserved, IDS_NAME_RESERVED, kWarning},
    {NameInUse, IDS_NAME_IN_USE, kWarning},
    {AskReplaceEntry, IDS_ASK_REPLACE_ENTRY, kCarefulQuestion},
    {FavoriteOtherPaperSize, IDS_FAVORITE_OTHER_PAPER_SIZE, kNote},
    {OverHostLimits, IDS_OVER_HOST_LIMITS, kWarning},
    {OverDeviceLimits, IDS_OVER_DEVICE_LIMITS, kWarning},
    {ThumbnailDataTooLarge, IDS_THUMBNAIL_DATA_TOO_LARGE, kError},
    {NotEnoughDiskSpace, IDS_NOT_ENOUGH_DISK_SPACE, kError},
    {ListFullAtTen, IDS_LIST_FULL, kWarning},
    {ListFullAtTwenty, IDS_LIST_FULL, kWarning},
    {OutputSizeUnreachable, IDS_OUTPUT_SIZE_UNREACHABLE, kWarning},
    {WrongPageKind, IDS_WRONG_PAGE_KIND, kWarning},
    {AskStoreDeviceSetting, IDS_ASK_STORE_DEVICE_SETTING, kWarningQuestion},
    {AskStoreScannerSetting, IDS_ASK_STORE_SCANNER_SETTING, kWarningQuestion},
    {AskStoreAutoPowerOff, IDS_ASK_STORE_AUTO_POWER_OFF, kWarningQuestion},
};

std::wstring FormatDeviceLimits(const std::wstring& pattern)
{
    const DEVICE_INFO& device = Config().m_deviceInfo;
    const size_t set = Config().m_stat.m_largeImageLimits ? 1 : 0;
    return Format(pattern, Format(L"%d", device.m_maxWidthPixels[set]),
                  Format(L"%d", device.m_maxHeightPixels[set]), Format(L"%.1f", device.m_maxDataGiB[set]));
}

std::wstring FillIn(const std::wstring& pattern, MessageNumber number, const MessageArgument& first,
                    const MessageArgument& second)
{
    if (number == OverDeviceLimits)
        return FormatDeviceLimits(pattern);
    if (first || second)
        return Format(pattern, first.value_or(std::wstring()), second.value_or(std::wstring()));
    if (number == ListFullAtTen || number == ListFullAtTwenty)
        return Format(pattern, number == ListFullAtTen ? kMaxSettingFavorites : kMaxToneFavorites);
    return pattern;
}
} // namespace

NumberedMessage GetNumberedMessage(MessageNumber number, const MessageArgument& first,
                                   const MessageArgument& second)
{
    const Row* const row = std::ranges::find(kMessages, number, &Row::number);
    if (row == std::end(kMessages))
        return {};
    return {FillIn(LoadResString(row->stringId), number, first, second), row->style};
}
