// The buttons of the advanced page that open the tone dialogs.
#pragma once

#include "ids/Controls.h"
#include "ids/Images.h"

#include <jxvui/SettingValues.h>

#include <array>

struct ToneButton
{
    int id;
    int imageId;
    ToneDialog dialog;
};

/// In the order in which they stand.
constexpr std::array<ToneButton, kToneDialogCount> kToneButtons{{
    {IDC_OPEN_COLOR_BALANCE, IDB_TONE_COLOR_BALANCE, ToneDialog::ColorBalance},
    {IDC_OPEN_BRIGHTNESS_CONTRAST, IDB_TONE_BRIGHTNESS_CONTRAST, ToneDialog::BrightnessContrast},
    {IDC_OPEN_LEVELS, IDB_TONE_LEVELS, ToneDialog::Levels},
    {IDC_OPEN_TONE_CURVE, IDB_TONE_CURVE, ToneDialog::Curve},
    {IDC_OPEN_FINAL_REVIEW, IDB_TONE_FINAL_REVIEW, ToneDialog::FinalReview},
    {IDC_OPEN_THRESHOLD, IDB_TONE_THRESHOLD, ToneDialog::Threshold},
}};
