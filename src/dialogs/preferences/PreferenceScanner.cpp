/*
 * Runs the scanner page, which mixes preferences that wait for Save with buttons that act on the
 * device at once. The folder and the two sound paths are edited in members of the page, the check
 * boxes and the calibration list in their controls, and Save hands them all to the configuration.
 * The device buttons open modal dialogs from their handlers, so messages keep being handled
 * meanwhile, and the page checks that its window still exists before it goes on where that
 * matters.
 */
#include "dialogs/preferences/PreferenceScanner.h"

#include "base/Paths.h"
#include "base/Strings.h"
#include "dialogs/PreviewSeam.h"
#include "dialogs/device/DlgDiagnostic.h"
#include "dialogs/preferences/PreferenceRules.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "platform/Scope.h"
#include "session/DlgProgress.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/SoundPlayer.h"
#include "session/workers/DeviceWorkers.h"
#include "ui/ChooseFolder.h"
#include "ui/MessageBox.h"

#include <commdlg.h>
#include <shlwapi.h>

#include <algorithm>

namespace
{
// The values of STAT_BLOCK::m_scannerSetting.
constexpr int kCalibrateAlways = 0;
// The zero stands for calibrating always, so the list shows "on" for 0 and "off" for 1.
constexpr int kCalibrateWhenNeeded = 1;

constexpr ControlText kTexts[] = {
    {IDC_PREF_AUTO_POWER_LABEL, IDS_POWER_TITLE},
    {IDC_PREF_AUTO_POWER, IDS_PREF_CHANGE},
    {IDC_PREF_SILENT_ON, IDS_PREF_SILENT_ON},
    {IDC_PREF_SILENT_LABEL, IDS_SILENT_TITLE},
    {IDC_PREF_SILENT, IDS_PREF_CHANGE},
    {IDC_SAVE_FOLDER_LABEL, IDS_SAVE_FOLDER},
    {IDC_SAVE_FOLDER_BROWSE, IDS_SAVE_FOLDER_BROWSE},
    {IDC_SOUNDS_LABEL, IDS_SOUNDS},
    {IDC_SCAN_SOUND, IDS_SCAN_SOUND},
    {IDC_SCAN_SOUND_BROWSE, IDS_SCAN_SOUND_BROWSE},
    {IDC_END_SOUND, IDS_END_SOUND},
    {IDC_END_SOUND_BROWSE, IDS_END_SOUND_BROWSE},
    {IDC_MAINTENANCE_LABEL, IDS_MAINTENANCE},
    {IDC_CALIBRATE_GLASS_LABEL, IDS_CALIBRATE_GLASS_LABEL},
    {IDC_CALIBRATE_GLASS, IDS_CALIBRATE_GLASS},
    {IDC_CALIBRATE_FILM_LABEL, IDS_CALIBRATE_FILM_LABEL},
    {IDC_CALIBRATE_FILM, IDS_CALIBRATE_FILM},
    {IDC_CALIBRATE_ALWAYS_LABEL, IDS_CALIBRATE_ALWAYS},
    {IDC_SELF_TEST, IDS_SELF_TEST},
};

std::wstring GetSystemSoundFolder()
{
    wchar_t windows[MAX_PATH]{};
    const UINT length = ::GetWindowsDirectoryW(windows, MAX_PATH);
    // GetWindowsDirectoryW returns 0 on failure and the size it needs when the buffer is too
    // small. Either way the buffer holds no usable path, and the temporary folder takes its place.
    return JoinPath(length > 0 && length < MAX_PATH ? std::wstring(windows) : GetTemporaryFolder(), L"Media");
}

std::optional<std::wstring> AskForSoundFile(CWindow owner, const std::wstring& current)
{
    // A string resource cannot hold the terminators between the parts of a filter list.
    std::wstring filter = LoadResString(IDS_SOUND_FILE_FILTER) + L'|';
    // The bar added at the end becomes a terminator too, and c_str() supplies one more, which
    // makes the double terminator that ends a filter list.
    std::ranges::replace(filter, L'|', L'\0');
    const std::wstring folder = GetSystemSoundFolder();
    // Serves both ways: it offers the current file to the dialog and receives the chosen one.
    wchar_t path[MAX_PATH]{};
    CopyText(path, current);

    // The request holds bare pointers into filter, path and folder, so all three must live until
    // the call returns.
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner.GetTopLevel();
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    request.lpstrInitialDir = folder.c_str();
    request.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON |
                    OFN_EXPLORER | OFN_ENABLESIZING;
    // Zero means a cancelled dialog as well as a failed one; the caller treats both as no choice.
    if (!::GetOpenFileNameW(&request))
        return std::nullopt;
    return path;
}

// The configuration drops the preview before the pictures are shown again, so that they are drawn
// from the new state. The tone dialogs are closed and their channels reset after that.
void DiscardFilmPreview()
{
    Config().DiscardPreview();
    Preview().ShowPictures();
    MainWindow().CloseToneDialogs();
    MainWindow().ResetToneChannels();
}
} // namespace

CPreferenceScanner::CPreferenceScanner()
    : CPreferencePage(IDD_PREFERENCE_SCANNER, IDS_PREFERENCES_SCANNER), m_scanSound{IDC_SCAN_SOUND,
                                                                                    IDC_SCAN_SOUND_PATH,
                                                                                    IDC_SCAN_SOUND_BROWSE},
      m_endSound{IDC_END_SOUND, IDC_END_SOUND_PATH, IDC_END_SOUND_BROWSE}
{
    BindCommand(IDC_PREF_AUTO_POWER, [this] { RunDeviceSetting(RunAutoPowerSetting); });
    BindCommand(IDC_PREF_SILENT, [this] { RunDeviceSetting(RunSilentSetting); });
    BindCommand(IDC_SAVE_FOLDER_BROWSE, &CPreferenceScanner::OnChooseFolder);
    // The captured pointers lead to members of this page, so they stay valid as long as the page
    // does, but would dangle if it were moved. Each handler must copy the pointer, since the loop
    // variable is gone when a click arrives.
    for (SoundRow* row : {&m_scanSound, &m_endSound})
    {
        BindCommand(row->checkId, [this, row] { EnableSound(*row); });
        BindCommand(row->browseId, [this, row] { ChooseSoundFile(*row); });
    }
    BindCommand(IDC_CALIBRATE_GLASS, [this] { RunMaintenance(MaintenanceAction::CalibratePlaten); });
    BindCommand(IDC_CALIBRATE_FILM, [this] { OnCalibrateFilmUnit(); });
    BindCommand(IDC_SELF_TEST, &CPreferenceScanner::OnDiagnosis);
}

void CPreferenceScanner::DoDataExchange()
{
    BindControl(IDC_CALIBRATE_ALWAYS, m_scannerSetting);
}

void CPreferenceScanner::InitControls()
{
    SetTexts(kNoTitle, kTexts);

    // The connection kind is read before the two device buttons are enabled, because both
    // decisions can depend on IsConnected.
    DEVICE_INFO& device = Config().m_deviceInfo;
    device.ReadConnectionKind();
    EnableControl(IDC_PREF_AUTO_POWER, device.IsConnected());
    EnableControl(IDC_PREF_SILENT, CanSetSilentMode(device));

    STAT_BLOCK& stat = Config().m_stat;
    CheckDlgButton(IDC_PREF_SILENT_ON, stat.m_silentOn != 0);
    // A folder that no longer exists is replaced in the configuration itself as the page opens,
    // without waiting for Save. From here on, the page works on its own copy in m_saveFolder.
    if (!FolderExists(std::wstring(TextIn(stat.m_saveFolder))))
        CopyText(stat.m_saveFolder, GetTemporaryFolder());
    m_saveFolder = TextIn(stat.m_saveFolder);
    // Paths run left to right in every language.
    for (const int id : {IDC_SAVE_FOLDER, IDC_SCAN_SOUND_PATH, IDC_END_SOUND_PATH})
        GetDlgItem(id).ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0);
    ShowPath(IDC_SAVE_FOLDER, m_saveFolder);
    ShowSound(m_scanSound, stat.m_scanSoundOn, TextIn(stat.m_scanSoundPath));
    ShowSound(m_endSound, stat.m_endSoundOn, TextIn(stat.m_endSoundPath));

    // The positions run against the data: the first item carries 1 and the second 0. Selecting and
    // reading therefore go by data, never by index.
    m_scannerSetting.ClearItems();
    m_scannerSetting.AddItemById(kCalibrateWhenNeeded, IDS_VALUE_OFF);
    m_scannerSetting.AddItemById(kCalibrateAlways, IDS_VALUE_ON);
    m_scannerSetting.CommitItems();
    m_scannerSetting.SelectByData(stat.m_scannerSetting);

    AddToolTips({IDC_PREF_AUTO_POWER, IDC_PREF_SILENT_ON, IDC_PREF_SILENT, IDC_SAVE_FOLDER_BROWSE,
                 IDC_SCAN_SOUND, IDC_SCAN_SOUND_BROWSE, IDC_END_SOUND, IDC_END_SOUND_BROWSE,
                 IDC_CALIBRATE_GLASS, IDC_CALIBRATE_FILM, IDC_CALIBRATE_ALWAYS, IDC_SELF_TEST});
}

std::vector<int> CPreferenceScanner::GetHiddenIds() const
{
    return HiddenOnScannerPage(Config().m_deviceInfo);
}

void CPreferenceScanner::ShowPath(int controlId, const std::wstring& path) const
{
    ::PathSetDlgItemPathW(m_hWnd, controlId, path.c_str());
}

void CPreferenceScanner::OnChooseFolder()
{
    if (ChooseFolder(LoadResString(IDS_SAVE_FOLDER_PROMPT), this, m_saveFolder))
        ShowPath(IDC_SAVE_FOLDER, m_saveFolder);
}

// A path whose file is missing is emptied in the row, so the next Save stores it empty. The check
// box must be set before EnableSound, which reads it to enable the path and the browse button.
void CPreferenceScanner::ShowSound(SoundRow& row, bool on, std::wstring_view path) const
{
    row.path = path;
    if (!FileExists(row.path))
        row.path.clear();
    ShowPath(row.pathId, row.path);
    CheckDlgButton(row.checkId, on);
    EnableSound(row);
}

void CPreferenceScanner::EnableSound(const SoundRow& row) const
{
    EnableControls({row.pathId, row.browseId}, IsDlgButtonChecked(row.checkId));
}

void CPreferenceScanner::ChooseSoundFile(SoundRow& row) const
{
    const std::optional<std::wstring> path = AskForSoundFile(this, row.path);
    // A cancelled dialog, or a file that the player cannot open, leaves the row as it was. An
    // accepted file changes only the row until Save.
    if (!path || !SoundPlayer().Open(*path))
        return;
    row.path = *path;
    ShowPath(row.pathId, row.path);
}

void CPreferenceScanner::RunDeviceSetting(bool (*run)(HWND owner))
{
    // Keeps IsBusy true for the whole run of the setting; leaving the scope puts the former value
    // back, on an exception too. The result of run is not used.
    const ScopedValue busy(m_busy, true);
    run(m_hWnd);
}

// The action and the worker must be set before DoModal, which returns only when the progress
// dialog has closed. The favorites are forgotten whatever the outcome was.
void CPreferenceScanner::RunMaintenance(MaintenanceAction action) const
{
    CDlgProgress progress(this);
    progress.m_action = static_cast<int>(action);
    progress.m_pfnWorker = MaintenanceThreadProc;
    progress.DoModal();
    Config().ForgetFavorites();
}

void CPreferenceScanner::OnCalibrateFilmUnit() const
{
    const STAT_BLOCK& stat = Config().m_stat;
    if (stat.m_previewDone && stat.IsFilm())
    {
        const UINT style = MB_OKCANCEL | MB_ICONINFORMATION;
        // The page can be destroyed while the question is open, so the answer alone is not enough
        // to go on.
        if (ShowMessageById(IDS_ASK_CALIBRATION_CLEARS_PREVIEW, this, style) != IDOK || !IsWindow())
            return;
        // Happens before the calibration starts, so a calibration that is cancelled or fails does
        // not bring the preview back.
        DiscardFilmPreview();
    }
    RunMaintenance(MaintenanceAction::CalibrateFilmUnit);
}

void CPreferenceScanner::OnDiagnosis()
{
    CDlgDiagnostic diagnostic(this);
    {
        const RefreshPause pause;
        diagnostic.DoModal();
    }
    // The dialog object outlives its window, so its result can still be read here. Any result but
    // 0 cancels this page and then requests the end of the application.
    if (diagnostic.m_result != 0 && IsWindow())
    {
        OnCancel();
        theApp.RequestClose();
    }
}

void CPreferenceScanner::Save()
{
    CConfiguration& config = Config();
    // The sound paths are handed over even when their boxes are unchecked, so switching a sound
    // off does not lose its file.
    config.SetSaveFolder(m_saveFolder);
    config.SetScanSound(IsDlgButtonChecked(m_scanSound.checkId), m_scanSound.path);
    config.SetEndSound(IsDlgButtonChecked(m_endSound.checkId), m_endSound.path);

    const int setting = m_scannerSetting.GetSelectedData();
    // A negative value means that nothing is selected. The favorite is forgotten only on a real
    // change, so saving an untouched page keeps it.
    if (setting >= 0 && setting != config.m_stat.m_scannerSetting)
    {
        config.m_stat.m_scannerSetting = static_cast<std::uint8_t>(setting);
        config.ForgetFavorite();
    }
}
