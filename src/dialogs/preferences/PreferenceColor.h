// The preferences for colour: how colours are matched, with the profiles or the monitor gamma that go with
// it.
#pragma once

#include "base/ColorProfiles.h"
#include "dialogs/preferences/PreferencePage.h"
#include "ui/controls/CustomComboBox.h"
#include "ui/controls/CustomEdit.h"

class CPreferenceColor : public CPreferencePage
{
public:
    CPreferenceColor();

    void Save() override;

protected:
    void DoDataExchange() override;
    void InitControls() override;

private:
    void OnModeClick();
    void EnableControls(ColorMatchMode mode) const;

    void LoadProfiles();
    void ListProfiles();
    void SelectProfiles(bool deviceDefaults);
    void StoreProfiles() const;
    void OnDefaultProfiles();

    void SetGamma(int gamma);
    /// Shows the new gamma or, without one, refuses the entry.
    void TakeGamma(std::optional<int> gamma);
    void OnGammaKillFocus();
    bool OnGammaSpin(const NMUPDOWN& step);

    CCustomComboBox m_inputProfile;
    CCustomComboBox m_outputProfile;
    CCustomEdit m_gammaEdit;
    CSpinButtonCtrl m_gammaSpin;
    ColorProfiles m_profiles; ///< The items of the two lists are indices into these.
    int m_gamma = kDefaultGamma;
    bool m_modeZeroSeen = false; ///< Leaving the recommended mode brings a notice.
};
