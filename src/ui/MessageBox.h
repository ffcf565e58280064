// Every message box of the program: a task dialog where the system has one, else the classic box. Boxes may
// be shown on the user-interface thread and on the worker thread.
#pragma once

#include "platform/Window.h"

#include <optional>
#include <string>

/// The result of the button that starts the network scanner selection tool.
constexpr int MSGBOX_OPEN_SELECTOR = 100;
/// The result of the task dialog's other button; the classic box gives IDCANCEL for it.
constexpr int MSGBOX_CLOSE = 101;
/// The result when no box could be shown. The user has not answered: a question counts as declined, and a
/// caller that would go on as if the user had read the text must not.
constexpr int MSGBOX_NOT_SHOWN = 0;

/// Shows `text` in the given MessageBox style and gives the button chosen, or MSGBOX_NOT_SHOWN. `hostCode`
/// is the device message that the box is about, or 0; some device messages are answered with IDOK without
/// any box.
int ShowMessageBox(DWORD hostCode, CWindow owner, const std::wstring& text, UINT style);

/// A box with a text of the language library that is about no device message.
int ShowMessageById(int stringId, CWindow owner, UINT style);

/// Asks the box that is open, if any, to close as if it had been cancelled. It does not wait.
void CloseMessageBox();

/// The standard questions and warnings. The gallery shows them by these numbers.
enum class MessageNumber
{
    FeederEmpty = 12,
    FeederEmptyNoUi = 13,
    PaperJam = 14,
    Misfeed = 15,
    FeederUnusable = 16,
    FeederCoverOpen = 17,
    LidOpen = 18,
    ColorMatchingLimitsTone = 19,
    LargeImagesNote = 20,
    AskClearPreview = 21,
    AskCalibrationClearsPreview = 22,
    FolderDiskFull = 23,
    FolderNotWritable = 24,
    SleepDenied = 25,
    OutputSizeTooNarrow = 26,
    InvalidEntry = 27,
    SettingUnavailable = 28,
    NoFramesFound = 29,
    NoFramesFoundNoUi = 30,
    NoDocumentFound = 31,
    NoDocumentFoundNoUi = 32,
    DocumentSizeUnsupported = 33,
    DocumentSizeUnsupportedNoUi = 34,
    NothingToScan = 35,
    AskChangeSource = 36,
    AskChangeSourceZoomed = 37,
    AskChangePaperSize = 38,
    AskRestoreDefaultsWithPreview = 39,
    AskRestoreDefaults = 40,
    SharpenWithDescreen = 41,
    AskQuitWithoutScan = 42,
    AskDeleteEntry = 43,         ///< Takes the name.
    NameReserved = 44,           ///< Takes the name.
    NameInUse = 45,              ///< Takes the name.
    AskReplaceEntry = 46,        ///< Takes the name.
    FavoriteOtherPaperSize = 47, ///< Takes the favourite's name and the paper size's.
    OverHostLimits = 48,         ///< Takes the greatest width and height.
    OverDeviceLimits = 49,       ///< Fills in the device's limits by itself.
    ThumbnailDataTooLarge = 50,  ///< Takes the limit in MiB.
    NotEnoughDiskSpace = 51,
    ListFullAtTen = 52,
    ListFullAtTwenty = 53,
    OutputSizeUnreachable = 54,
    WrongPageKind = 56,
    AskStoreDeviceSetting = 58,
    AskStoreScannerSetting = 59,
    AskStoreAutoPowerOff = 60,
};

using MessageArgument = std::optional<std::wstring>;

struct NumberedMessage
{
    std::wstring text;
    UINT style = MB_OK;
};

/// A number that the table lacks gives an empty text and a plain OK box.
NumberedMessage GetNumberedMessage(MessageNumber number, const MessageArgument& first = {},
                                   const MessageArgument& second = {});

int ShowMessageByNumber(MessageNumber number, CWindow owner, const MessageArgument& first = {},
                        const MessageArgument& second = {});
