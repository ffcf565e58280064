// The preferences for the scanner: the working folder, the sounds, and the buttons that act on the device at
// once, which Cancel does not undo.
#pragma once

#include "dialogs/preferences/PreferencePage.h"
#include "ui/controls/CustomComboBox.h"

#include <string>

class CPreferenceScanner : public CPreferencePage
{
public:
    CPreferenceScanner();

    void Save() override;

    /// A device setting is being read, edited or written; a device message waits meanwhile.
    bool IsBusy() const { return m_busy; }

protected:
    void DoDataExchange() override;
    void InitControls() override;
    std::vector<int> GetHiddenIds() const override;

private:
    struct SoundRow
    {
        int checkId;
        int pathId;
        int browseId;
        std::wstring path{};
    };

    void ShowPath(int controlId, const std::wstring& path) const;
    void OnChooseFolder();

    void ShowSound(SoundRow& row, bool on, std::wstring_view path) const;
    void EnableSound(const SoundRow& row) const;
    void ChooseSoundFile(SoundRow& row) const;

    void RunDeviceSetting(bool (*run)(HWND owner));
    void RunMaintenance(MaintenanceAction action) const;
    void OnCalibrateFilmUnit() const;
    void OnDiagnosis();

    CCustomComboBox m_scannerSetting;
    std::wstring m_saveFolder;
    SoundRow m_scanSound;
    SoundRow m_endSound;
    bool m_busy = false;
};
