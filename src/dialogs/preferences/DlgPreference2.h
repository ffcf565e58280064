// The preferences: four pages behind tabs, which take effect together on OK.
#pragma once

#include "ui/AppDialog.h"

class CDlgPreference2 : public CAppDialog
{
public:
    explicit CDlgPreference2(CWindow parent);
};
