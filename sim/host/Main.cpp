// scanhost.exe: a small application that scans through the simulated driver.
#include "host/Attendant.h"
#include "host/Autopilot.h"
#include "host/Console.h"
#include "host/HostWindow.h"
#include "host/Options.h"
#include "host/PageSaver.h"
#include "source/DataSource.h"
#include "source/Installer.h"

#include <fcntl.h>
#include <io.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace
{

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
constexpr int kBadOption = 2;

// Where nobody watches the scanner, it need not take its time.
constexpr double kUnattendedTimeScale = 0.2;

bool ScanWithoutWindow(const Options& options, sim::DataSource& source)
{
    return source.Scan(sim::ScanRequest(options.device, options.source, options.resolution, options.channels,
                                        options.bitsPerChannel));
}

bool ScanWithWindow(const Options& options, sim::DataSource& source, const sim::Device& device,
                    const HostWindow& window)
{
    if (!source.Enable(true, sim::WindowRequest()) || sim::DataSource::MainWindow() == nullptr)
    {
        throw std::runtime_error("the scanning window did not open");
    }

    bool succeeded = true;
    if (options.automatic)
    {
        succeeded = PreviewAndScan(source, device, options.screenshot);
    }
    else
    {
        // A picture that cannot be written does not end the session: the window stays until the
        // user closes the host's, and the failure shows in the result.
        succeeded = options.screenshot.empty() || TakeScreenshot(source, options.screenshot);
        source.RunUntil([&] { return window.CloseRequested(); }, INFINITE);
    }
    source.Disable();
    // A single failed transfer counts as failure, even when the steps above succeeded.
    return succeeded && source.FailedTransfers() == 0;
}

int Run(const Options& options)
{
    std::error_code error;
    std::filesystem::create_directories(options.folder, error);
    // The folder itself is tested, because create_directories also returns false for a folder that
    // already exists. A plain file of that name is refused here.
    if (!std::filesystem::is_directory(options.folder, error))
    {
        throw BadOption{L"cannot create the folder \"" + options.folder + L'"'};
    }
    if (options.language)
    {
        sim::ChooseLanguage(options.device, *options.language);
    }

    // The order of these locals matters, as they are destroyed in reverse. The attendant's thread
    // ends first, then the source goes before the window that owns its windows, and the device and
    // its receiver go last.
    PageSaver saver(options.folder);
    sim::Device device(options.device);
    device.SetReceiver(&saver);
    device.SetFaults(options.faults);
    device.SetTimeScale(options.noWindow || options.automatic ? kUnattendedTimeScale : 1);
    if (options.trace)
    {
        device.SetObserver([](const sim::Call& call) { PrintLine(call.Describe()); });
    }

    const HostWindow window(L"Scanning with the " + options.device.name + L".\n\nImages are saved in " +
                            options.folder);
    sim::DataSource source(device, window.Handle());
    // Returns before an attendant is created, so even with --auto the dialog is left to the user.
    if (options.gallery)
    {
        source.Library().showDialog(*options.gallery);
        return kSucceeded;
    }
    // Stays empty without --auto. With --no-ui alone, a question from the library therefore waits
    // for a user.
    std::optional<Attendant> attendant;
    if (options.automatic)
    {
        attendant.emplace(device);
    }
    if (options.noWindow ? ScanWithoutWindow(options, source)
                         : ScanWithWindow(options, source, device, window))
    {
        return kSucceeded;
    }
    // Trouble is the text of the first message box or the note about a busy scanner. It is empty
    // when nothing was noted, for example after a plain cancel.
    const std::wstring trouble = attendant ? attendant->Trouble() : std::wstring();
    PrintError(trouble.empty() ? L"the scan failed or was cancelled" : L"the scan failed: " + trouble);
    return kFailed;
}

} // namespace

int wmain(int count, wchar_t** arguments)
{
    // Lines end in a line feed alone, so that a shell can use the paths that are printed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    try
    {
        // The first argument is the program's own name and is skipped.
        const Options options = ParseOptions({arguments + 1, arguments + count});
        if (options.help)
        {
            PrintLine(kUsage);
            return kSucceeded;
        }
        return Run(options);
    }
    catch (const BadOption& bad)
    {
        // Run throws this too, for a folder that cannot be created, so that case also ends with
        // code 2.
        PrintError(bad.reason);
        return kBadOption;
    }
    catch (const std::exception& failure)
    {
        PrintLine(std::string("scanhost: ") + failure.what(), stderr);
        return kFailed;
    }
}
