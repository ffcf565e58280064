// The example of the documents, with a user at its window.
#include "example/Module.h"
#include "ids/Controls.h"
#include "scenarios/Scenario.h"

using Example = Scenario;

TEST_F(Example, PreviewsAndScansItsBlankSheet)
{
    // The script must be running before AcquireImages, which gives back the images only after the
    // user has scanned.
    const test::Script user([] {
        const HWND window = test::WaitForWindowWith(IDC_BASIC_PREVIEW);
        test::Click(window, IDC_BASIC_PREVIEW);
        // All three must hold at once: the window takes input again, the picture is shown, and its
        // centre has the white of the sheet.
        const auto showsTheSheet = [&] {
            const HWND picture = test::FindControl(window, IDC_FIRST_PICTURE);
            return IsWindowEnabled(window) && IsWindowVisible(picture) &&
                   test::PixelAt(picture, test::CentreOf(picture)) == RGB(255, 255, 255);
        };
        test::WaitFor(showsTheSheet, "the preview");
        // The window closes after the scan.
        test::Click(window, IDC_BASIC_SCAN);
    });
    const std::vector<SIZE> images = AcquireImages(HostWindow());

    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].cx, 2400);
    EXPECT_EQ(images[0].cy, 3300);
}
