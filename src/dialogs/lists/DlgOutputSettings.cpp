#include "dialogs/lists/DlgOutputSettings.h"

#include "base/Format.h"
#include "base/Length.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/MessageBox.h"

#include <algorithm>

namespace
{
/// What stands beside the user's sizes in the lists of the settings pages.
constexpr int kBuiltinNameIds[] = {
    IDS_SIZE_FREE,      IDS_EDIT_LIST,      IDS_SIZE_128X128,   IDS_SIZE_640X480,   IDS_SIZE_800X600,
    IDS_SIZE_1024X768,  IDS_SIZE_1280X1024, IDS_SIZE_1600X1200, IDS_SIZE_2048X1536, IDS_SIZE_2272X1704,
    IDS_SIZE_2592X1944, IDS_SIZE_CARD,      IDS_SIZE_3X5,       IDS_SIZE_5X7,       IDS_SIZE_4X6,
    IDS_SIZE_POSTCARD,  IDS_SIZE_A5,        IDS_SIZE_B5,        IDS_SIZE_A4,        IDS_SIZE_LETTER,
    IDS_SIZE_LEGAL,     IDS_SIZE_B4,        IDS_SIZE_A3,
};
} // namespace

CDlgOutputSettings::CDlgOutputSettings(int templateId, CWindow parent, int sizeId, Destination destination)
    : CNamedListDialog(templateId, parent,
                       {.name = IDC_SIZES_NAME,
                        .save = IDC_SIZES_ADD,
                        .remove = IDC_SIZES_DELETE,
                        .list = IDC_SIZES_LIST,
                        .ok = IDC_SIZES_OK,
                        .cancel = IDC_SIZES_CANCEL},
                       kMaxUserSizes, sizeId),
      m_initialId(sizeId),
      m_destination(destination), m_workLists{Config().m_paperOutputSizes, Config().m_pixelOutputSizes},
      m_users(Config())
{
    BindCommand(IDC_SIZES_KIND, CBN_SELCHANGE,
                [this] { SelectList(static_cast<Destination>(m_kindCombo.GetSelectedData())); });
    BindCommand(IDC_SIZES_UNIT, CBN_SELCHANGE, &CDlgOutputSettings::OnUnitChange);
    BindCommand(IDC_SIZES_WIDTH, EN_KILLFOCUS, [this] { TakeSide(m_widthEdit, m_width); });
    BindCommand(IDC_SIZES_HEIGHT, EN_KILLFOCUS, [this] { TakeSide(m_heightEdit, m_height); });
    for (const int id : {IDC_SIZES_WIDTH, IDC_SIZES_HEIGHT})
        BindCommand(id, EN_CHANGE, [this] { UpdateSaveButton(); });
}

void CDlgOutputSettings::DoDataExchange()
{
    CNamedListDialog::DoDataExchange();
    BindControl(IDC_SIZES_WIDTH, m_widthEdit);
    BindControl(IDC_SIZES_HEIGHT, m_heightEdit);
    BindControl(IDC_SIZES_KIND, m_kindCombo);
    BindControl(IDC_SIZES_UNIT, m_unitCombo);
}

bool CDlgOutputSettings::OnInitDialog()
{
    SetTexts(IDS_SIZES_TITLE, {{IDC_SIZES_KIND_LABEL, IDS_SIZES_KIND},
                               {IDC_SIZES_NAME_LABEL, IDS_SIZES_NAME},
                               {IDC_SIZES_WIDTH_LABEL, IDS_SIZES_WIDTH},
                               {IDC_SIZES_HEIGHT_LABEL, IDS_SIZES_HEIGHT},
                               {IDC_SIZES_UNIT_LABEL, IDS_SIZES_UNIT},
                               {IDC_SIZES_ADD, IDS_SIZES_ADD},
                               {IDC_SIZES_DELETE, IDS_SIZES_DELETE},
                               {IDC_SIZES_LIST_LABEL, IDS_SIZES_LIST},
                               {IDC_SIZES_OK, IDS_SIZES_OK},
                               {IDC_SIZES_CANCEL, IDS_SIZES_CANCEL}});
    m_kindCombo.AddItemById(static_cast<int>(Destination::Print), IDS_SIZES_FOR_PRINT);
    m_kindCombo.AddItemById(static_cast<int>(Destination::Display), IDS_SIZES_FOR_SCREEN);
    m_kindCombo.CommitItems();
    SelectList(EditsPixels() ? Destination::Display : Destination::Print);
    if (IsFull())
        ShowLastPlace();
    AddToolTips({IDC_SIZES_KIND, IDC_SIZES_WIDTH, IDC_SIZES_HEIGHT, IDC_SIZES_UNIT});
    return FinishInitDialog();
}

void CDlgOutputSettings::OnCancel()
{
    m_resultId = m_initialId;
    CNamedListDialog::OnCancel();
}

void CDlgOutputSettings::SelectList(Destination destination)
{
    m_destination = destination;
    m_kindCombo.SelectByData(static_cast<int>(destination));

    m_unitCombo.ClearItems();
    for (const LengthUnit unit : {UNIT_MM, UNIT_INCH, UNIT_PIXEL})
    {
        if ((unit == UNIT_PIXEL) == EditsPixels())
            m_unitCombo.AddItem(LoadUnitName(unit), unit);
    }
    m_unitCombo.CommitItems();
    SetUnit(EditsPixels() ? UNIT_PIXEL : GetDefaultUnit());
    FillList();
}

void CDlgOutputSettings::SetUnit(LengthUnit unit)
{
    m_unit = unit;
    m_unitCombo.SelectByData(unit);
    for (CCustomEdit* edit : {&m_widthEdit, &m_heightEdit})
        edit->SetInputMode(unit == UNIT_PIXEL ? EDIT_MODE_INTEGER : EDIT_MODE_DECIMAL,
                           unit == UNIT_INCH ? 2 : 1);
}

void CDlgOutputSettings::OnUnitChange()
{
    SetUnit(static_cast<LengthUnit>(m_unitCombo.GetSelectedData()));
    ShowSize(m_width, m_height);
}

void CDlgOutputSettings::ShowSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_widthEdit.SetText(FormatSide(m_unit, width));
    m_heightEdit.SetText(FormatSide(m_unit, height));
}

void CDlgOutputSettings::ShowEntry(int position)
{
    const OUTPUT_SIZE& size = WorkList()[position];
    SetUnit(size.m_unit);
    CNamedListDialog::ShowEntry(position);
    ShowSize(size.m_width, size.m_height);
}

void CDlgOutputSettings::ProposeEntry()
{
    const int photoId = GetDefaultUnit() == UNIT_MM ? IDS_SIZE_3X5_LANDSCAPE : IDS_SIZE_4X6_LANDSCAPE;
    const CRect size = Config().GetSizeRect(EditsPixels() ? IDS_SIZE_640X480 : photoId);
    CNamedListDialog::ProposeEntry();
    ShowSize(size.Width(), size.Height());
}

bool CDlgOutputSettings::WouldChangeList(const std::wstring& name) const
{
    const std::optional<int> position = FindName(GetNames(), name);
    if (!position)
        return true;
    const OUTPUT_SIZE& size = WorkList()[*position];
    const auto shows = [this](const CCustomEdit& edit, int side) {
        return FormatSide(m_unit, ParseSide(m_unit, edit.GetWindowText())) == FormatSide(m_unit, side);
    };
    return size.m_unit != m_unit || !shows(m_widthEdit, size.m_width) || !shows(m_heightEdit, size.m_height);
}

bool CDlgOutputSettings::TakeSide(CCustomEdit& edit, int& side)
{
    if (!edit.IsChanged())
        return true;
    edit.m_changeState = EditState::Focused;

    const SideLimits limits = GetSideLimits(m_unit);
    const int typed = ParseSide(m_unit, edit.GetWindowText());
    side = std::clamp(typed, limits.minimum, limits.maximum);
    edit.SetText(FormatSide(m_unit, side));
    if (side == typed)
        return true;
    edit.UpdateWindow();
    PostInvalidEntry(&edit);
    return false;
}

void CDlgOutputSettings::OnInvalidEntry(int /*kind*/, CWindow control)
{
    const SideLimits limits = GetSideLimits(m_unit);
    RefuseEntry(control, this,
                Format(LoadResString(IDS_SIZE_OUT_OF_RANGE), FormatSide(m_unit, limits.minimum),
                       FormatSide(m_unit, limits.maximum), LoadUnitName(m_unit)),
                MB_ICONERROR);
}

bool CDlgOutputSettings::AcceptFields()
{
    // The button's mnemonic leaves the focus in the edit.
    if (!TakeSide(m_widthEdit, m_width) || !TakeSide(m_heightEdit, m_height))
        return false;
    const bool narrow =
        IsTooNarrow(ParseNumber(m_widthEdit.GetWindowText()), ParseNumber(m_heightEdit.GetWindowText()));
    if (narrow)
        ShowMessageByNumber(MessageNumber::OutputSizeTooNarrow, this);
    return !narrow;
}

bool CDlgOutputSettings::AcceptName(const std::wstring& name)
{
    const bool inUse = IsTextOf(kBuiltinNameIds, name) || FindName(NamesOf(OtherList()), name);
    if (inUse)
        ShowMessageByNumber(MessageNumber::NameInUse, this, name);
    return !inUse;
}

std::vector<std::wstring> CDlgOutputSettings::GetTakenNames() const
{
    std::vector<std::wstring> names = GetNames();
    const std::vector<std::wstring> others = NamesOf(OtherList());
    names.insert(names.end(), others.begin(), others.end());
    return names;
}

int CDlgOutputSettings::SaveEntry(int position, const std::wstring& name)
{
    OUTPUT_SIZE& size = PutEntry(WorkList(), FirstId(), position, name);
    size.m_width = m_width;
    size.m_height = m_height;
    size.m_unit = m_unit;
    return size.m_id;
}

void CDlgOutputSettings::DeleteEntry(int position)
{
    const Renumbering renumbering = RemoveEntry(WorkList(), FirstId(), position);
    m_users.Follow(renumbering);
    // A size of the other list is not affected.
    if (renumbering.WasInList(m_resultId))
        m_resultId = renumbering.Follow(m_resultId).value_or(IDS_SIZE_FREE);
}

void CDlgOutputSettings::StoreEntries()
{
    m_users.Apply(Config());
    const auto& [paper, pixels] = m_workLists;
    Config().m_paperOutputSizes.assign(paper.begin(), paper.end());
    Config().m_pixelOutputSizes.assign(pixels.begin(), pixels.end());
}
