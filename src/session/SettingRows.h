// An area's settings as rows of a label and a value, as the progress and information windows both list them.
#pragma once

#include "model/Corrections.h"
#include "platform/Windows.h"

#include <span>
#include <string>
#include <vector>

class CConfiguration;

struct SettingRow
{
    int labelId;
    int labelTextId;
    int valueId;
    std::wstring value;
    bool shown = true;

    bool operator==(const SettingRow&) const = default;
};

using SettingRows = std::vector<SettingRow>;

enum class ScanModeRow
{
    Resolution,
    OutputSize,
};

/// Source, colour mode, and the resolution or the name of the output size.
SettingRows DescribeScanMode(const CConfiguration& config, int area, ScanModeRow third);
SettingRows DescribeCorrections(const CorrectionSet& shown, const CorrectionReport& values);

/// Every text that those rows can show as a value on this device, for the width of their column.
std::vector<int> CollectSettingTextIds(const CConfiguration& config);

/// The names of the built-in output sizes, paper, pixel and film holder sizes alike.
std::vector<int> CollectSizeTextIds();

void AppendHiddenIds(std::span<const SettingRow> rows, std::vector<int>& hiddenIds);

/// Keeps a dialog's texts in step with its rows. A refresh that changes nothing does not touch a control.
class SettingRowsView
{
public:
    void Show(HWND dialog, const SettingRows& rows);

private:
    SettingRows m_rows;
};
