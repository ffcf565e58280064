// The user's own entries: saved in one session, used in the next, and gone for good once deleted.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

namespace
{
using testing::Contains;
using testing::Not;

/// A list on a settings page, and the controls of the editor that one of its items opens.
struct NamedList
{
    // Sits on the settings page and stays there; the other five ids belong to the editor.
    int choice;
    int name;
    int save;
    int remove;
    // Besides naming the list of entries, this id is how Edit() recognises the editor's window.
    int entries;
    int ok;
};

// The ids are matched to the members by position and are all plain ints, so two swapped ones would
// still compile.
constexpr NamedList kFavorites{IDC_FAVORITE_CHOICE,  IDC_FAVORITES_NAME, IDC_FAVORITES_SAVE,
                               IDC_FAVORITES_DELETE, IDC_FAVORITES_LIST, IDC_FAVORITES_OK};
constexpr NamedList kToneFavorites{IDC_TONE_FAVORITE_CHOICE, IDC_TONE_FAVORITES_NAME,
                                   IDC_TONE_FAVORITES_SAVE,  IDC_TONE_FAVORITES_DELETE,
                                   IDC_TONE_FAVORITES_LIST,  IDC_TONE_FAVORITES_OK};
constexpr NamedList kSizes{IDC_OUTPUT_SIZE,  IDC_SIZES_NAME, IDC_SIZES_ADD,
                           IDC_SIZES_DELETE, IDC_SIZES_LIST, IDC_SIZES_OK};

// Save() and Delete() both go through Edit(), which opens and closes the editor around their
// steps. Handles are looked up anew through Control() on each call, so the helpers keep working
// after Restart().
class NamedLists : public MainWindowScenario
{
protected:
    NamedLists()
    {
        Open(UiMode::Advanced);
        Preview();
    }

    void Restart()
    {
        // There is no Preview() here: m_previewDone has to come from the constructor's preview.
        Connect();
        Open(UiMode::Advanced);
        EXPECT_TRUE(Settings().m_previewDone) << "favourites are offered only with a preview";
    }

    template <class Item>
    void Choose(int listId, Item item)
    {
        // The qualification is needed, as a plain Choose would find this member instead.
        test::Choose(Control(listId), item);
        WaitUntilIdle();
    }

    std::wstring Shown(int listId) const { return test::SelectionOf(Control(listId)); }

    void Save(
        const NamedList& list, const wchar_t* name, const std::function<void()>& fillIn = [] {})
    {
        // The name is typed after fillIn has run and just before the save button is clicked. For
        // favourites fillIn stays empty, since they record what the main window is set to.
        Edit(list, [&] {
            fillIn();
            test::ReplaceText(test::WaitForControl(list.name), name);
            test::Click(test::WaitForControl(list.save));
        });
        // A new entry has to be the selected one once the editor is closed.
        EXPECT_EQ(Shown(list.choice), name);
    }

    void Delete(const NamedList& list, const wchar_t* name)
    {
        Edit(list, [&] {
            test::Choose(test::WaitForControl(list.entries), name);
            test::Click(test::WaitForControl(list.remove));
            // Deleting asks first, and the answer must be given inside the steps, before Edit()
            // clicks the editor's OK.
            test::AnswerBox(IDOK);
        });
    }

    void ExpectGoneAfterRestart(const NamedList& list, const wchar_t* name)
    {
        Restart();
        EXPECT_THAT(test::ItemsOf(Control(list.choice)), Not(Contains(name)));
    }

private:
    // Runs the steps while the editor is open. Choosing the last-named item opens it, and the
    // steps must leave it open, because the OK click comes from here.
    void Edit(const NamedList& list, const std::function<void()>& steps)
    {
        const HWND choice = Control(list.choice);
        const test::Script user([&] {
            test::Choose(choice, L"Add or delete...");
            const HWND editor = test::WaitForWindowWith(list.entries);
            steps();
            test::Click(editor, list.ok);
            test::WaitUntilGone(editor);
        });
        // Joined before the idle wait, so that this starts only when the editor has gone. The
        // script also refers to this function's locals.
        user.Join();
        WaitUntilIdle();
    }
};
} // namespace

TEST_F(NamedLists, AFavouriteBringsItsSettingsBack)
{
    Choose(IDC_COLOR_MODE, L"Greyscale");
    Save(kFavorites, L"Letters");
    // Moves away from the saved value. Otherwise the restart would show Greyscale anyway, and
    // choosing the favourite would prove nothing.
    Choose(IDC_COLOR_MODE, L"Colour");
    EXPECT_EQ(Shown(IDC_FAVORITE_CHOICE), L"Current settings");

    Restart();
    EXPECT_EQ(Shown(IDC_COLOR_MODE), L"Colour");
    Choose(IDC_FAVORITE_CHOICE, L"Letters");
    EXPECT_EQ(Shown(IDC_COLOR_MODE), L"Greyscale");
    EXPECT_EQ(Device().Count(HOST_FAVORITE_APPLIED), 1);

    // The deleted favourite is the selected one, so the list has to fall back to its neutral item.
    Delete(kFavorites, L"Letters");
    EXPECT_EQ(Shown(IDC_FAVORITE_CHOICE), L"Current settings");
    ExpectGoneAfterRestart(kFavorites, L"Letters");
}

TEST_F(NamedLists, AToneFavouriteBringsItsAdjustmentsAndItsDialogBack)
{
    test::Click(Control(IDC_OPEN_BRIGHTNESS_CONTRAST));
    test::ReplaceText(test::WaitForControl(IDC_BRIGHTNESS_EDIT), L"40");
    test::Press(VK_TAB);
    WaitUntilIdle(); // The next tick renders the thumbnails under a progress window, which would eat a click.
    Save(kToneFavorites, L"Brighter");
    test::Click(test::WaitForControl(IDC_BC_CLOSE));
    // Takes the 40 away again, so that after the restart it can come only from the favourite.
    test::Click(Control(IDC_RESET_TONES));
    WaitUntilIdle();

    Restart();
    Choose(IDC_TONE_FAVORITE_CHOICE, L"Brighter");
    // Nothing here opens the dialog: the edit box is found only if choosing the favourite brought
    // it up.
    EXPECT_EQ(test::TextOf(test::WaitForControl(IDC_BRIGHTNESS_EDIT)), L"40");

    Delete(kToneFavorites, L"Brighter");
    EXPECT_EQ(Shown(IDC_TONE_FAVORITE_CHOICE), L"Current adjustments");
    ExpectGoneAfterRestart(kToneFavorites, L"Brighter");
}

TEST_F(NamedLists, AnOutputSizeDecidesTheImagesPixels)
{
    const auto pixels = [](const wchar_t* width, const wchar_t* height) {
        // Copies the two pointers, because the returned function runs after the parameters are
        // gone. They point to literals, which outlive it.
        return [=] {
            test::ChooseData(test::WaitForControl(IDC_SIZES_KIND), static_cast<int>(Destination::Display));
            test::ReplaceText(test::WaitForControl(IDC_SIZES_WIDTH), width);
            test::ReplaceText(test::WaitForControl(IDC_SIZES_HEIGHT), height);
        };
    };
    Save(kSizes, L"Square", pixels(L"700", L"700"));
    Save(kSizes, L"Banner", pixels(L"900", L"300"));
    Choose(IDC_OUTPUT_SIZE, L"Free size");

    Restart();
    Choose(IDC_OUTPUT_SIZE, L"Banner");
    // Deleting an entry that isn't selected must leave the selection alone, unlike the deletion of
    // Banner below.
    Delete(kSizes, L"Square");
    EXPECT_EQ(Shown(IDC_OUTPUT_SIZE), L"Banner");
    const sim::Page page = Scan().at(0);
    // Compares the longer and the shorter side, so 900 x 300 and 300 x 900 both pass.
    EXPECT_EQ(std::max(page.width, page.height), 900);
    EXPECT_EQ(std::min(page.width, page.height), 300);

    Delete(kSizes, L"Banner");
    EXPECT_EQ(Shown(IDC_OUTPUT_SIZE), L"Free size");
    ExpectGoneAfterRestart(kSizes, L"Banner");
}
