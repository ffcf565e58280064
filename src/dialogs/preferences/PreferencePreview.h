// The preferences for the preview: what the window opens with, and what becomes of the crop frames.
#pragma once

#include "dialogs/preferences/PreferencePage.h"

class CPreferencePreview : public CPreferencePage
{
public:
    CPreferencePreview();

    void Save() override;

protected:
    void InitControls() override;
};
