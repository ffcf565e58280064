/*
 * Drives the list-editing dialogs through real windows, with a script playing the user, and checks
 * what reaches the configuration. A test first fills the lists and settings, then hands its steps
 * to Run, which shows the dialog and returns only after the last step has closed it. The stored
 * lists, the ids that refer to them and m_result are examined after that. Entry ids are derived
 * from positions, so much of the checking concerns what happens to references when an entry goes.
 */
#include "base/Host.h"
#include "dialogs/Launchers.h"
#include "dialogs/lists/NamedList.h"
#include "ids/Controls.h"
#include "source/Device.h"
#include "support/library/AppTest.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

// Names are numbered from 0, so a count of 2 gives "Entry 0" and "Entry 1", with the ids firstId
// and firstId + 1. Positions also start at 0, so the list should be empty: entries already in it
// would be replaced, not followed by the new ones.
template <class Entry>
void AddEntries(std::vector<Entry>& list, int firstId, int count, const std::wstring& prefix = L"Entry ")
{
    for (int position = 0; position < count; ++position)
        PutEntry(list, firstId, position, prefix + std::to_wstring(position));
}

class ListEditors : public AppTest
{
protected:
    // Runs after the AppTest constructor, and its counterpart before the AppTest destructor, so
    // the base part exists both times. Clearing at both ends lets a test rely on empty lists and
    // leaves none of its entries behind.
    ListEditors() { ForgetLists(); }
    ~ListEditors() override { ForgetLists(); }

    /// Runs the dialog while the user takes the steps, the last of which closes it.
    int Run(ModalDialog type, const std::function<void()>& steps)
    {
        // The script has to exist before ShowModalDialog is called, because that call does not
        // return while the dialog is open. "#32770" is the window class that Windows gives to
        // dialogs. The window is stored before the steps begin, so that Item and the helpers built
        // on it have a dialog to search.
        const test::Script user([&] {
            m_dialog = test::WaitForWindow([](HWND window) { return test::ClassOf(window) == L"#32770"; });
            steps();
        });
        return ShowModalDialog(nullptr, &m_result, type);
    }

    // Valid only within the steps given to Run; before that m_dialog is null, and afterwards the
    // window is gone.
    HWND Item(int id) const { return test::FindControl(m_dialog, id); }
    std::wstring Text(int id) const { return test::TextOf(Item(id)); }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)); }
    void Click(int id) const { test::Click(m_dialog, id); }
    void Enter(int id, std::wstring_view text) const { test::ReplaceText(Item(id), text); }

    /// Gives what the box that the button brings up has said.
    std::string ClickAndAnswer(int id, int answer) const
    {
        Click(id);
        return test::ToUtf8(test::AnswerBox(answer));
    }

    std::atomic<HWND> m_dialog = nullptr;
    // No id in these tests is -1, so a test that expects an id fails if the dialog never writes
    // its result.
    int m_result = -1;

private:
    void ForgetLists()
    {
        m_config.m_paperOutputSizes.clear();
        m_config.m_pixelOutputSizes.clear();
        // The favourites are kept in arrays of lists, one list per kind. Filling with an empty
        // list empties each of them and leaves the arrays their size.
        m_config.m_toneFavorites.fill({});
        m_config.m_settingFavorites.fill({});
    }
};

// Adds a simulated scanner that records what the dialog tells the host. The connection is made
// after m_scanner has been constructed and ended before it is destroyed, since members outlive the
// body of the destructor.
class FavoritesEditor : public ListEditors
{
protected:
    FavoritesEditor() { host::Connect(sim::Device::Callback, &g_ImageDB); }
    ~FavoritesEditor() override { host::Disconnect(); }

    std::vector<int> Told(HostCode code) const
    {
        // The values stay in the order of the calls, so a test can check the sequence of saves as
        // well as their number.
        std::vector<int> values;
        for (const sim::Call& call : m_scanner.Calls(code))
            values.push_back(call.Input());
        return values;
    }

    sim::Device m_scanner;
    // Bound once, at construction, to the list that GetFavoriteList gives at that moment.
    std::vector<FAVORITE_SETTING>& m_list = m_config.GetFavoriteList();
};
} // namespace

// Follows two entries through a save, a replacement and a deletion. Saving "Untitled" makes three
// entries, saving over "Entry 1" stores the resolution of 450 in it, and deleting "Entry 0" moves
// the other two up. The ids move with them: "Entry 1" goes from 1001 to 1000 and "Untitled" from
// 1002 to 1001.
TEST_F(FavoritesEditor, SavesReplacesAndDeletes)
{
    AddEntries(m_list, kFirstFavoriteId, 2);
    m_config.GetArea().m_resolution = 450;
    const int answer = Run(ModalDialog::FavoriteSetting, [&] {
        EXPECT_FALSE(m_floatingEnabled);
        EXPECT_FALSE(Enabled(IDC_FAVORITES_OK));
        EXPECT_FALSE(Enabled(IDC_FAVORITES_DELETE));
        // OK is disabled here, so Return must not close the dialog; if it did, the following steps
        // would have no window to work on.
        test::Press(VK_RETURN);
        Click(IDC_FAVORITES_SAVE);
        // The save has used up "Untitled", so the dialog already proposes the next free name.
        EXPECT_EQ(Text(IDC_FAVORITES_NAME), L"Untitled-2");
        test::Screenshot(m_dialog, "Favorites");

        Enter(IDC_FAVORITES_NAME, L"  ");
        EXPECT_FALSE(Enabled(IDC_FAVORITES_SAVE));
        // The blanks around the name are cut off before it is compared, which is why the message
        // quotes it without them.
        Enter(IDC_FAVORITES_NAME, L" Default settings ");
        EXPECT_THAT(ClickAndAnswer(IDC_FAVORITES_SAVE, IDOK), HasSubstr("“Default settings” is reserved"));
        Enter(IDC_FAVORITES_NAME, std::wstring(40, L'x'));
        EXPECT_EQ(Text(IDC_FAVORITES_NAME).size(), 32U);

        test::Choose(Item(IDC_FAVORITES_LIST), 1);
        // Declining must leave "Entry 1" alone. The host's record shows it: the saves are told as
        // 2 and 1, and a replacement made here would add a second 1.
        ClickAndAnswer(IDC_FAVORITES_SAVE, IDCANCEL);
        EXPECT_THAT(ClickAndAnswer(IDC_FAVORITES_SAVE, IDOK), HasSubstr("“Entry 1” already exists"));
        test::Choose(Item(IDC_FAVORITES_LIST), 0);
        ClickAndAnswer(IDC_FAVORITES_DELETE, IDOK);
        Click(IDC_FAVORITES_OK);
    });

    EXPECT_EQ(answer, IDOK);
    ASSERT_THAT(NamesOf(m_list), ElementsAre(L"Entry 1", L"Untitled"));
    EXPECT_EQ(m_list[0].m_area.m_resolution, 450);
    EXPECT_EQ(m_list[1].m_id, 1001);
    EXPECT_EQ(m_result, 1000) << "the one that was saved last, under its new id";
    // The values are positions at the time of each call: the new entry went to 2 and the
    // replacement to 1. The deletion then reports 0. The dialog itself is announced with 0 when it
    // opens and with 1 when it ends with OK.
    EXPECT_THAT(Told(HOST_FAVORITE_SAVED), ElementsAre(2, 1));
    EXPECT_THAT(Told(HOST_FAVORITE_DELETED), ElementsAre(0));
    EXPECT_THAT(Told(HOST_FAVORITES_DIALOG), ElementsAre(0, 1));
    EXPECT_TRUE(m_floatingEnabled);
}

// Twelve entries exceed the limit of ten, yet they load and can be deleted; only adding is
// refused. The deletion shows at once in the list box, which falls to 11, but Escape leaves the
// stored list at 12 and the result at the favourite that was selected before. The host is told 2
// at the end, where OK gives 1.
TEST_F(FavoritesEditor, AnOverlongListIsFullAndCancelDropsTheChanges)
{
    AddEntries(m_list, kFirstFavoriteId, 12);
    m_stat.m_selectedFavoriteId = 1009;
    const int answer = Run(ModalDialog::FavoriteSetting, [&] {
        EXPECT_EQ(Text(IDC_FAVORITES_NAME), L"Entry 9");
        Enter(IDC_FAVORITES_NAME, L"One more");
        EXPECT_THAT(ClickAndAnswer(IDC_FAVORITES_SAVE, IDOK), HasSubstr("up to 10 entries"));
        EXPECT_THAT(ClickAndAnswer(IDC_FAVORITES_DELETE, IDOK), HasSubstr("Entry 9"));
        test::Settle(m_dialog);
        EXPECT_EQ(test::ItemsOf(Item(IDC_FAVORITES_LIST)).size(), 11U);
        test::Press(VK_ESCAPE);
    });

    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(m_list.size(), 12U);
    EXPECT_EQ(m_result, 1009);
    EXPECT_THAT(Told(HOST_FAVORITES_DIALOG), ElementsAre(0, 2));
}

TEST_F(ListEditors, ThresholdsHaveTheirOwnListAndSeveralFramesAQuestion)
{
    CAreaSetting& area = m_config.GetArea();
    // One channel of one bit is black and white, which makes the dialog work on the list of
    // thresholds instead of the one for other tones.
    area.m_channels = area.m_bitsPerChannel = 1;
    area.m_tone.m_threshold = 77;
    m_stat.m_toneDialogOpen[ToneDialog::Threshold] = TRUE;
    m_stat.m_areaCount = 2;
    auto& list = m_config.m_toneFavorites[ToneFavoriteList::BlackAndWhite];
    // One short of the limit of 20, so the first save that goes through fills the list and the
    // next is refused.
    AddEntries(list, kFirstFavoriteId, 19);

    Run(ModalDialog::FavoriteTone, [&] {
        EXPECT_EQ(test::TextOf(m_dialog), L"Favourite thresholds");
        // Each pass begins by checking that OK is still disabled. In the second pass this shows
        // that cancelling the question saved nothing.
        for (const int answer : {IDCANCEL, IDOK})
        {
            EXPECT_FALSE(Enabled(IDC_TONE_FAVORITES_OK));
            Click(IDC_TONE_FAVORITES_SAVE);
            const HWND question = test::WaitForWindowWith(IDC_NOTICE_TEXT);
            test::Click(question, answer);
            // Without this wait the next pass could find the first question while it is still
            // closing and take it for the new one.
            test::WaitUntilGone(question);
        }
        Enter(IDC_TONE_FAVORITES_NAME, L"One more");
        EXPECT_THAT(ClickAndAnswer(IDC_TONE_FAVORITES_SAVE, IDOK), HasSubstr("up to 20 entries"));
        test::Screenshot(m_dialog, "ToneFavorites");
        EXPECT_EQ(test::SelectionOf(Item(IDC_TONE_FAVORITES_LIST)), L"Untitled");
        Click(IDC_TONE_FAVORITES_OK);
    });

    ASSERT_EQ(list.size(), 20U);
    // The new entry is at position 19, hence id 1019. The refused "One more" has not moved the
    // selection away from it.
    EXPECT_EQ(m_result, 1019);
    EXPECT_EQ(list.back().m_tone.m_threshold, 77);
    EXPECT_TRUE(list.back().m_toneDialogOpen[ToneDialog::Threshold]);
    EXPECT_TRUE(m_config.m_toneFavorites[ToneFavoriteList::Other].empty());
}

// Each favourite setting refers to a tone favourite by id: 1000, 1001, 1002 and again 1002. When
// the tone favourite at position 1 goes, the first reference stays, the second has lost its target
// and becomes "none", and the third moves down to 1001.
TEST_F(ListEditors, FavouriteSettingsFollowTheirToneFavouriteThroughADeletion)
{
    AddEntries(m_config.m_toneFavorites[ToneFavoriteList::Other], kFirstFavoriteId, 3);
    auto& favorites = m_config.m_settingFavorites[FavoriteList::Feeder];
    AddEntries(favorites, kFirstFavoriteId, 4);
    for (int n = 0; n < 4; ++n)
    {
        favorites[n].m_area.CopySettingsFrom(m_config.GetArea());
        favorites[n].m_stat.m_selectedToneFavoriteId = kFirstFavoriteId + std::min(n, 2);
    }
    // Comes after the loop, which copies the area's settings into every favourite. Being black and
    // white, this favourite refers to the threshold list, where nothing was deleted, so its 1002
    // must stay although the same number changes in the entry before it.
    favorites[3].m_area.m_channels = favorites[3].m_area.m_bitsPerChannel = 1;

    Run(ModalDialog::FavoriteTone, [&] {
        test::Choose(Item(IDC_TONE_FAVORITES_LIST), 1);
        ClickAndAnswer(IDC_TONE_FAVORITES_DELETE, IDOK);
        Click(IDC_TONE_FAVORITES_OK);
    });

    std::vector<int> ids;
    for (const FAVORITE_SETTING& favorite : favorites)
        ids.push_back(favorite.m_stat.m_selectedToneFavoriteId);
    EXPECT_THAT(ids, ElementsAre(1000, IDS_TONE_FAVORITE_NONE, 1001, 1002)) << "the last is of a threshold";
}

TEST_F(ListEditors, SizesAreCheckedBeforeTheyAreAdded)
{
    // This entry belongs to the pixel list, yet it affects the name proposed for a paper size and
    // is refused there as a duplicate. Names are compared across both lists and with the built-in
    // sizes such as A4.
    AddEntries(m_config.m_pixelOutputSizes, kFirstPixelUserSizeId, 1, L"Untitled-");
    Run(ModalDialog::OutputSettings, [&] {
        EXPECT_EQ(Text(IDC_SIZES_NAME), L"Untitled-2");
        test::ChooseData(Item(IDC_SIZES_UNIT), UNIT_INCH);
        Enter(IDC_SIZES_WIDTH, L"33.34");
        // The width is checked when the focus leaves the field. A value beyond the limit brings up
        // the message and is replaced by the nearest limit, here 33.33.
        test::Press(VK_TAB);
        EXPECT_THAT(test::ToUtf8(test::AnswerBox(IDOK)), HasSubstr("0.04 to 33.33 inches"));
        EXPECT_EQ(Text(IDC_SIZES_WIDTH), L"33.33");
        // Each side is allowed by itself, but 33.33 to 0.5 is about 67 to 1, more than a wide size
        // may have.
        Enter(IDC_SIZES_HEIGHT, L"0.5");
        EXPECT_THAT(ClickAndAnswer(IDC_SIZES_ADD, IDOK), HasSubstr("too long and narrow"));

        Enter(IDC_SIZES_NAME, L" ");
        Enter(IDC_SIZES_WIDTH, L"10");
        EXPECT_FALSE(Enabled(IDC_SIZES_ADD)) << "a size needs a name";
        for (const wchar_t* taken : {L"A4", L"Untitled-0"})
        {
            Enter(IDC_SIZES_NAME, taken);
            EXPECT_THAT(ClickAndAnswer(IDC_SIZES_ADD, IDOK), HasSubstr("Another size is already called"));
        }

        Enter(IDC_SIZES_NAME, L"Panorama");
        Enter(IDC_SIZES_HEIGHT, L"2");
        test::Press('A', VK_MENU);
        test::Choose(Item(IDC_SIZES_LIST), L"Panorama");
        EXPECT_FALSE(Enabled(IDC_SIZES_ADD)) << "nothing has changed";
        // Converting 10 inches gives 254.0 mm. The change of unit alone counts as a change and
        // enables the button, but it is never added, so the stored size is still in inches at the
        // end.
        test::ChooseData(Item(IDC_SIZES_UNIT), UNIT_MM);
        EXPECT_EQ(Text(IDC_SIZES_WIDTH), L"254.0");
        EXPECT_TRUE(Enabled(IDC_SIZES_ADD));
        test::Screenshot(m_dialog, "OutputSizes");

        test::ChooseData(Item(IDC_SIZES_KIND), static_cast<int>(Destination::Display));
        EXPECT_THAT(test::ItemsOf(Item(IDC_SIZES_UNIT)), ElementsAre(L"pixels"));
        EXPECT_EQ(Text(IDC_SIZES_WIDTH), L"640");
        Click(IDC_SIZES_ADD);
        Click(IDC_SIZES_OK);
    });

    ASSERT_EQ(m_config.m_paperOutputSizes.size(), 1U);
    const OUTPUT_SIZE& size = m_config.m_paperOutputSizes.front();
    EXPECT_EQ(size.m_width, 10 * kUnitsPerInch);
    EXPECT_EQ(size.m_height, 2 * kUnitsPerInch);
    EXPECT_EQ(size.m_unit, UNIT_INCH);
    // The size added last is the pixel one. It follows "Untitled-0", which has 2000, and so gets
    // 2001.
    EXPECT_EQ(m_result, 2001);
}

// Deletes two of four sizes and follows the ids in the areas and in the favourites. Removing
// "Entry 0" shifts the others to 2000, 2001 and 2002; removing "Entry 2", by then 2001, brings
// "Entry 3" to 2001. So 2003 ends as 2001 and 2001 as 2000, while 2000 and 2002 lose their size.
// The 1001 and the A4 are not from this list and stay.
TEST_F(ListEditors, AreasAndFavouritesFollowTheirSizeThroughDeletions)
{
    AddEntries(m_config.m_pixelOutputSizes, kFirstPixelUserSizeId, 4);
    for (OUTPUT_SIZE& size : m_config.m_pixelOutputSizes)
        size.m_unit = UNIT_PIXEL;
    auto& favorites = m_config.m_settingFavorites[FavoriteList::Feeder];
    const std::vector<int> before{2003, 2002, 2001, 2000, 1001, IDS_SIZE_A4};
    m_stat.m_thumbnailView = FALSE;
    m_stat.m_areaCount = static_cast<int>(before.size());
    AddEntries(favorites, kFirstFavoriteId, m_stat.m_areaCount);
    for (int n = 0; n < m_stat.m_areaCount; ++n)
    {
        for (CAreaSetting* area : {&m_config.GetArea(n), &favorites[n].m_area})
        {
            area->m_outputSizeId = before[n];
            area->m_destination = Destination::Display;
            area->m_scale = 2;
        }
    }
    const auto deleteTwoAnd = [&](int button) {
        Run(ModalDialog::OutputSettingsBasic, [&] {
            for (const wchar_t* name : {L"Entry 0", L"Entry 2"})
            {
                test::Choose(Item(IDC_SIZES_LIST), name);
                ClickAndAnswer(IDC_SIZES_DELETE, IDOK);
            }
            test::Screenshot(m_dialog, "OutputSizesBasic");
            Click(button);
        });
    };
    const auto expectSizes = [&](const std::vector<int>& ids) {
        for (int n = 0; n < m_stat.m_areaCount; ++n)
        {
            for (const CAreaSetting* area : {&m_config.GetArea(n), &favorites[n].m_area})
            {
                EXPECT_EQ(area->m_outputSizeId, ids[n]) << n;
                // An area whose size was deleted falls back to the free size, and with it to scale
                // 1 and to printing. One whose size merely got another id keeps its scale of 2 and
                // its destination.
                EXPECT_EQ(area->m_scale, area->IsFreeSize() ? 1 : 2) << n;
                EXPECT_EQ(area->m_destination == Destination::Print, area->IsFreeSize()) << n;
            }
        }
        // The result follows the size of the first area, not the entry that was picked in the list
        // for deletion.
        EXPECT_EQ(m_result, ids.front());
    };

    // The same deletions are cancelled first. The second run finds "Entry 0" and "Entry 2" again
    // only if the first has left the lists as they were.
    deleteTwoAnd(IDC_SIZES_CANCEL);
    expectSizes(before);
    deleteTwoAnd(IDC_SIZES_OK);
    expectSizes({2001, IDS_SIZE_FREE, 2000, IDS_SIZE_FREE, 1001, IDS_SIZE_A4});
    EXPECT_EQ(m_config.GetSizeName(2001), L"Entry 3");
}

// The chosen size is the second paper one, while the deletion takes place in the pixel list, which
// is still on display when OK is clicked. Neither may change the choice.
TEST_F(ListEditors, DeletingFromOneListKeepsTheSizeChosenFromTheOther)
{
    AddEntries(m_config.m_paperOutputSizes, kFirstPaperUserSizeId, 2);
    AddEntries(m_config.m_pixelOutputSizes, kFirstPixelUserSizeId, 2, L"Pixels ");
    for (OUTPUT_SIZE& size : m_config.m_pixelOutputSizes)
        size.m_unit = UNIT_PIXEL;
    m_config.GetArea().m_outputSizeId = kFirstPaperUserSizeId + 1;
    Run(ModalDialog::OutputSettings, [&] {
        test::ChooseData(Item(IDC_SIZES_KIND), static_cast<int>(Destination::Display));
        test::Choose(Item(IDC_SIZES_LIST), L"Pixels 0");
        ClickAndAnswer(IDC_SIZES_DELETE, IDOK);
        Click(IDC_SIZES_OK);
    });
    EXPECT_EQ(m_result, kFirstPaperUserSizeId + 1);
    EXPECT_EQ(m_config.GetArea().m_outputSizeId, kFirstPaperUserSizeId + 1);
    EXPECT_EQ(m_config.m_pixelOutputSizes.size(), 1U);
}
