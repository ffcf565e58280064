// The preferences for scanning: what follows a scan, how the feeder works, and how large images may be.
#pragma once

#include "dialogs/preferences/PreferencePage.h"

class CPreferenceScan : public CPreferencePage
{
public:
    CPreferenceScan();

    void Save() override;

protected:
    void InitControls() override;
    std::vector<int> GetHiddenIds() const override;

private:
    void ShowSettings() const;
    void OnLargeImagesClick() const;
};
