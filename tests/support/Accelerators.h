// The Alt keys of the scanning window: each takes the mnemonic of a text, and some buttons of the pages do
// the same as one of them, so they must underline the same letter.
#pragma once

#include "ids/Controls.h"
#include "ids/Strings.h"

#include <array>
#include <initializer_list>

namespace test
{
struct Accelerator
{
    int stringId;                        ///< Whose mnemonic is the key.
    std::initializer_list<int> sameKey;  ///< The texts of the buttons that do the same.
    std::initializer_list<int> controls; ///< Those buttons.
};

inline const std::array kAccelerators{
    Accelerator{IDS_BUTTON_CLOSE_WINDOW, {IDS_GUIDANCE_QUIT}, {IDC_CLOSE_WINDOW, IDC_GUIDANCE_QUIT}},
    Accelerator{IDS_BUTTON_PREVIEW, {IDS_BASIC_PREVIEW}, {IDC_BASIC_PREVIEW, IDC_ADVANCED_PREVIEW}},
    Accelerator{IDS_BUTTON_SCAN,
                {IDS_BASIC_SCAN, IDS_GUIDANCE_SCAN},
                {IDC_BASIC_SCAN, IDC_ADVANCED_SCAN, IDC_GUIDANCE_SCAN}},
    Accelerator{IDS_BUTTON_ZOOM, {IDS_BUTTON_ZOOM_IN}, {IDC_ADVANCED_ZOOM}},
    Accelerator{IDS_BUTTON_ZOOM_OUT, {}, {IDC_ADVANCED_ZOOM}},
};

/// The letter after the first single '&', upper-cased; 0 when there is none.
wchar_t MnemonicOf(std::wstring_view text);
} // namespace test
