// The choices that change what the whole window works on: view, mode and source. Each brings the settings
// into a consistent state, keeps the data-source module informed and renders the preview again.
#pragma once

#include <jxvui/SettingValues.h>

/// May ask first, when the preview would be lost.
void SwitchThumbnailView(bool thumbnails);

/// The settings' side of CMainPage::SetUiMode.
void ChangeUiMode(UiMode mode);

void ChangeSource(int sourceId, int previousId);

void SetGutterShadowCorrection(CorrectionLevel level);
