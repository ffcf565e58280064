// The texts of the codes with which the data-source module reports device problems.
#include "base/Format.h"
#include "base/Registry.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "model/Configuration.h"

#include <algorithm>
#include <array>

namespace
{
// Decides two things: whether FormatDeviceError appends the code, and whether a diagnosis may use
// the error's own text.
enum class Kind
{
    Fault,
    Diagnosed, ///< A fault that the self-test can name too.
    Mishap     ///< An everyday one, for which nobody needs a code to quote.
};

struct DeviceError
{
    uint8_t number;
    int textId;
    // Table rows that name no kind are faults, and so show their code.
    Kind kind = Kind::Fault;
};

// FindError takes the first match, so a number should appear once. Texts may repeat, as for 152
// and 200, and the special cases below compare texts, so they hold for every number with that
// text.
constexpr auto kErrors = std::to_array<DeviceError>({
    {9, IDS_ERROR_MISFEED, Kind::Mishap},
    {103, IDS_ERROR_PAPER_JAM, Kind::Mishap},
    {104, IDS_ERROR_COVER_OPEN, Kind::Mishap},
    {105, IDS_ERROR_PAPER_LENGTH, Kind::Mishap},
    {106, IDS_ERROR_ACCESS_DENIED},
    {107, IDS_ERROR_FILM_UNIT},
    {108, IDS_ERROR_FEEDER_LOADED},
    {110, IDS_ERROR_NO_PAPER, Kind::Mishap},
    {111, IDS_ERROR_LID_OPEN, Kind::Mishap},
    {118, IDS_ERROR_FEEDER_UNUSABLE, Kind::Mishap},
    {120, IDS_ERROR_NOTHING_DETECTED},
    {140, IDS_ERROR_STOPPED_AT_DEVICE},
    {141, IDS_ERROR_OVERHEATED},
    {142, IDS_ERROR_FILM_COVERED},
    {143, IDS_ERROR_IN_USE},
    {144, IDS_ERROR_NOT_READY},
    {145, IDS_ERROR_CALIBRATION, Kind::Diagnosed},
    {146, IDS_ERROR_FILM_CALIBRATION, Kind::Diagnosed},
    {147, IDS_ERROR_PANEL_IN_USE},
    {151, IDS_ERROR_TOO_LARGE},
    {152, IDS_ERROR_MEMORY},
    {155, IDS_ERROR_HARDWARE},
    {156, IDS_ERROR_NO_CONNECTION},
    {157, IDS_ERROR_NETWORK_UNREACHABLE},
    {178, IDS_ERROR_BUSY},
    {179, IDS_ERROR_LAMP, Kind::Diagnosed},
    {182, IDS_ERROR_FILM_HOLDER},
    {189, IDS_ERROR_CARRIAGE, Kind::Diagnosed},
    {190, IDS_ERROR_POWER},
    {200, IDS_ERROR_MEMORY},
    {201, IDS_ERROR_FILE_CREATE},
    {202, IDS_ERROR_FILE_OPEN},
    {203, IDS_ERROR_FILE_READ},
    {204, IDS_ERROR_FILE_WRITE},
    {205, IDS_ERROR_DISK_FULL},
    {206, IDS_ERROR_PROFILE},
    {207, IDS_ERROR_NETWORK_LOST},
    {208, IDS_ERROR_NO_NETWORK_SCANNER},
    {250, IDS_ERROR_INSTALLATION},
    {252, IDS_ERROR_LOCKED, Kind::Diagnosed},
});

constexpr uint8_t kDetailTooLarge = 101;

// An unknown number is kept and gets the general text. Its kind is Fault, so the code still
// appears for the user to quote.
DeviceError FindError(uint8_t number)
{
    const auto* found = std::ranges::find(kErrors, number, &DeviceError::number);
    return found != kErrors.end() ? *found : DeviceError{number, IDS_ERROR_GENERAL};
}

DeviceError ErrorForBox(uint32_t code, bool scannerLineModel)
{
    DeviceError error = FindError(HostMessageNumber(code));
    // The text about size holds for one detail only. Number 151 with any other detail becomes a
    // general error, still with its number and kind.
    if (error.textId == IDS_ERROR_TOO_LARGE && HostMessageDetail(code) != kDetailTooLarge)
        error.textId = IDS_ERROR_GENERAL;
    if (error.textId == IDS_ERROR_NO_CONNECTION && scannerLineModel)
        error.textId = IDS_ERROR_NO_CONNECTION_OR_POWER;
    return error;
}

DeviceError ErrorForDiagnosis(uint32_t code)
{
    const DeviceError error = FindError(HostMessageNumber(code));
    // 0 is not in the table, so FindError returns it with the general text; it has to be caught
    // here by its number. The kind Mishap keeps a code from being added to the good result.
    if (error.number == 0)
        return {error.number, IDS_DEVICE_OK, Kind::Mishap};
    // The self-test names diagnosed faults only. A paper jam, 103, turns into a hardware fault
    // here and, being no longer a mishap, is shown with its code.
    return error.kind == Kind::Diagnosed ? error : DeviceError{error.number, IDS_ERROR_HARDWARE};
}
} // namespace

std::wstring CConfiguration::FormatDeviceError(uint32_t code, int mode) const
{
    // Every mode other than kErrorForBox is treated as a diagnosis.
    const DeviceError error =
        mode == kErrorForBox ? ErrorForBox(code, IsScannerLineModel()) : ErrorForDiagnosis(code);
    std::wstring text = LoadResString(error.textId);
    // This text has a place for the tool's name, which must be filled in before the text is
    // returned or becomes an argument below.
    if (error.textId == IDS_ERROR_NO_NETWORK_SCANNER)
        text = Format(text, kNetworkToolName);
    if (error.kind == Kind::Mishap || mode == kErrorForDiagnosisWithoutCode)
        return text;
    // The three numbers come from the code itself, so they stay exact even where the text was
    // replaced by a more general one. The diagnosis keeps them on one line; the box sets them
    // apart.
    return Format(mode == kErrorForDiagnosis ? L"%s (Code:%u,%u,%u)" : L"%s\n\n  Code:%u,%u,%u", text,
                  HostMessageCategory(code), HostMessageNumber(code), HostMessageDetail(code));
}
