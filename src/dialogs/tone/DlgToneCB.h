// Saturation, and the balance of red, green and blue against their opposites.
#pragma once

#include "dialogs/tone/ToneDialog.h"

class CDlgToneCB : public CToneDialog
{
public:
    CDlgToneCB();

private:
    int GetValue(int row) const override;
    bool StoreValue(int row, int value) override;
    bool ResetValues() override;
};
