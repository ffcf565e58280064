/*
 * Turns the command line into checked Options, or throws BadOption with a sentence for the user.
 * Each argument goes through SetOption, which passes what it does not know to SetScanOption; both
 * fetch a value through a callable, so only options that need one consume the next argument. The
 * arguments are read twice, because a fault can change the defaults that the other options build
 * on. Combinations are checked last, when the order of the options no longer matters.
 */
#include "host/Options.h"

#include <array>
#include <cwchar>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>

// Repeats by hand the names that SetOption, SetScanOption and Fault accept, so a change there
// needs one here.
const wchar_t kUsage[] =
    LR"(scanhost: scans with a simulated scanner through JXVUI and saves each image as a PNG file.

  --device flatbed|office    a photo scanner with a film unit (the default), or one with a feeder
  --lang CODE                the display language, such as ENU or DEU; it is remembered
  --out DIR                  where the images go; the default is %SCANHOST_OUT%, else the current folder
  --auto                     need no user: press Preview and Scan, and end at the first trouble
  --screenshot FILE          save a picture of the window; with --auto, after the preview
  --no-ui                    scan at once, without the window; each of the next three implies it
  --source platen|feeder|duplex|film
  --dpi N                    the default is 300
  --mode color|grey|bw
  --gallery N                show dialog or message N with sample data, and scan nothing
  --fault NAME               busy, error (halfway through a pass), refuse (to start a scan), self-test
                             (fails, and so does a pass); or in the feeder, which each of these implies:
                             jam (the second sheet), misfeed, cover, empty
  --trace                    print each call that the scanner receives
  --help

Exit code: 0 for success, 1 when a scan failed or was cancelled, 2 for a bad option.)";

namespace
{

constexpr int kLowestResolution = 25;

// Finds a name by exact, case-sensitive comparison. The names passed on the way are collected for
// the error, so "--mode gray" reports: --mode takes one of color, grey, bw, not "gray". Callers
// state Value themselves, since it cannot be deduced from nested braces.
template <typename Value>
Value Choose(const std::wstring& option, const std::wstring& name,
             std::initializer_list<std::pair<std::wstring_view, Value>> choices)
{
    std::wstring names;
    for (const auto& [known, value] : choices)
    {
        if (name == known)
        {
            return value;
        }
        names += (names.empty() ? L"" : L", ") + std::wstring(known);
    }
    throw BadOption{option + L" takes one of " + names + L", not \"" + name + L'"'};
}

// Digits alone are accepted, so a sign or a space is refused. Nine digits give at most
// 999,999,999, which fits an int, so stoi cannot overflow. Whether the number makes sense is for
// others to check: 0 passes here.
int Number(const std::wstring& option, const std::wstring& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of(L"0123456789") != std::wstring::npos)
    {
        throw BadOption{option + L" takes a whole number, not \"" + text + L'"'};
    }
    return std::stoi(text);
}

// The codes of the language libraries are the system's own abbreviations.
LANGID Language(const std::wstring& code)
{
    constexpr int kLastLanguage = 0x92;
    // The length is tested first, so only a code of three characters becomes part of a file name.
    // Without such a library on the search path, the loop below is skipped and the error follows.
    const bool installed = code.size() == 3 && SearchPathW(nullptr, (L"LD_" + code + L".DLL").c_str(),
                                                           nullptr, 0, nullptr, nullptr) != 0;
    for (int primary = 1; installed && primary <= kLastLanguage; ++primary)
    {
        // Both sublanguages are needed where one primary language has two abbreviations: Chinese
        // gives CHT for 0x0404 and CHS for 0x0804. ENU is found as primary 9 with variant 1, which
        // makes 0x0409.
        for (const int variant : {1, 2})
        {
            std::array<wchar_t, 16> abbreviation{};
            const LANGID language = MAKELANGID(primary, variant);
            // A combination that the system does not know returns 0 and is passed over. Case is
            // ignored, so "enu" finds ENU.
            if (GetLocaleInfoW(language, LOCALE_SABBREVLANGNAME, abbreviation.data(), abbreviation.size()) !=
                    0 &&
                _wcsicmp(abbreviation.data(), code.c_str()) == 0)
            {
                return language;
            }
        }
    }
    throw BadOption{L"there are no texts for the language \"" + code + L'"'};
}

// A troubledSheet other than 0 marks a fault of the paper, and DefaultsFor and CheckAgainstDevice
// go by it. With "jam" it is 2, so the trouble comes at the second sheet, whereas the other paper
// faults strike at the first.
sim::Faults Fault(const std::wstring& option, const std::wstring& name)
{
    return Choose<sim::Faults>(option, name,
                               {
                                   {L"jam", {.troubledSheet = 2, .paperTrouble = PaperStatus::Jammed}},
                                   {L"misfeed", {.troubledSheet = 1, .paperTrouble = PaperStatus::Misfed}},
                                   {L"cover", {.troubledSheet = 1, .paperTrouble = PaperStatus::CoverOpen}},
                                   {L"empty", {.troubledSheet = 1, .paperTrouble = PaperStatus::Empty}},
                                   {L"busy", {.busy = true}},
                                   {L"error", {.brokenPass = 1}},
                                   {L"refuse", {.failedCall = 1, .failedCode = HOST_START_SCAN}},
                                   {L"self-test", {.brokenPass = 1, .diagnosis = sim::kErrorHardware}},
                               });
}

// Returns false for an option that is not one of the scan without the window.
template <typename NextValue>
bool SetScanOption(Options& options, const std::wstring& option, NextValue value)
{
    if (option == L"--source")
    {
        // The sources are bit flags, which CheckAgainstDevice compares with those of the device.
        options.source = Choose<std::uint16_t>(option, value(),
                                               {{L"platen", kSourcePlaten},
                                                {L"feeder", kSourceFeederOneSided},
                                                {L"duplex", kSourceFeederTwoSided},
                                                {L"film", kSourceFilm}});
    }
    else if (option == L"--dpi")
    {
        options.resolution = Number(option, value());
    }
    else if (option == L"--mode")
    {
        // Sets channels and bits per channel together: "grey" is one channel of 8 bits, "bw" one
        // of a single bit.
        std::tie(options.channels, options.bitsPerChannel) = Choose<std::pair<int, int>>(
            option, value(), {{L"color", {3, 8}}, {L"grey", {1, 8}}, {L"bw", {1, 1}}});
    }
    else if (option != L"--no-ui")
    {
        // Leaves before value is called, so no argument is lost, and before the window is switched
        // off.
        return false;
    }
    // Reached by each option handled above, so "--dpi 600" alone also scans without the window.
    options.noWindow = true;
    return true;
}

template <typename NextValue>
void SetOption(Options& options, const std::wstring& option, NextValue value)
{
    if (option == L"--help")
    {
        // Reading goes on after this, so a bad option beside --help is still reported instead of
        // the usage text.
        options.help = true;
    }
    else if (option == L"--device")
    {
        options.device = Choose<sim::DeviceModel>(option, value(),
                                                  {{L"flatbed", sim::Flatbed()}, {L"office", sim::Office()}});
    }
    else if (option == L"--lang")
    {
        options.language = Language(value());
    }
    else if (option == L"--out")
    {
        options.folder = value();
    }
    else if (option == L"--auto")
    {
        options.automatic = true;
    }
    else if (option == L"--screenshot")
    {
        options.screenshot = value();
    }
    else if (option == L"--gallery")
    {
        options.gallery = Number(option, value());
    }
    else if (option == L"--fault")
    {
        options.faults = Fault(option, value());
    }
    else if (option == L"--trace")
    {
        options.trace = true;
    }
    else if (!SetScanOption(options, option, value))
    {
        throw BadOption{L"unknown option \"" + option + L"\"; --help lists them"};
    }
}

// Trouble with the paper needs a feeder. The other options may still choose otherwise.
Options DefaultsFor(const sim::Faults& faults)
{
    Options options;
    // ./dev names a folder under its build tree, so that a try leaves nothing in the checkout.
    if (const wchar_t* folder = _wgetenv(L"SCANHOST_OUT"); folder && *folder)
    {
        // A variable that is set but empty counts as not set. An --out among the arguments
        // replaces this later.
        options.folder = folder;
    }
    if (faults.troubledSheet != 0)
    {
        options.device = sim::Office();
        options.source = kSourceFeederOneSided;
    }
    return options;
}

// Later arguments overwrite earlier ones, so of two --dpi options the last one counts.
Options ApplyArguments(Options options, std::span<const wchar_t* const> arguments)
{
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::wstring option = *next++;
        // The callable shares next with the loop, so a value it takes is not read again as an
        // option. The value is not examined: "--out --auto" names a folder "--auto". An empty
        // argument counts as a missing value.
        SetOption(options, option, [&]() -> std::wstring {
            if (next == arguments.end() || **next == L'\0')
            {
                throw BadOption{option + L" needs a value"};
            }
            return *next++;
        });
    }
    return options;
}

void CheckAgainstDevice(const Options& options)
{
    if ((options.device.sources & options.source) == 0)
    {
        throw BadOption{options.source == kSourceFilm ? L"only --device flatbed has a film unit"
                                                      : L"only --device office has a feeder"};
    }
    const bool feeder = (options.source & kSourceFeeder) != 0;
    // Reached with "--fault jam --source platen", where the explicit source has replaced the
    // feeder that the fault chose.
    if (options.faults.troubledSheet != 0 && !feeder)
    {
        throw BadOption{L"this fault needs --source feeder or duplex"};
    }
    // Takes the last entry as the highest, so both lists of resolutions must be in ascending order
    // and not empty.
    const auto highest =
        static_cast<int>((feeder ? options.device.feederResolutions : options.device.resolutions).back());
    if (options.resolution < kLowestResolution || options.resolution > highest)
    {
        throw BadOption{L"--dpi runs from " + std::to_wstring(kLowestResolution) + L" to " +
                        std::to_wstring(highest) + L" for this source"};
    }
}

} // namespace

Options ParseOptions(std::span<const wchar_t* const> arguments)
{
    // This first pass serves only to find the fault, wherever it stands on the line. The second
    // starts from the defaults that suit it: "--fault jam" alone gets the office device and its
    // one-sided feeder, while "--device flatbed --fault jam" puts the flatbed back and is then
    // refused for having no feeder.
    const sim::Faults faults = ApplyArguments({}, arguments).faults;
    Options options = ApplyArguments(DefaultsFor(faults), arguments);
    CheckAgainstDevice(options);
    return options;
}
