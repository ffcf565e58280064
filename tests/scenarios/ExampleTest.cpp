// The example of the documents, with a user at its window.
#include "example/Module.h"
#include "ids/Controls.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

TEST(Example, PreviewsAndScansItsBlankSheet)
{
    const test::Script user([] {
        const HWND window = test::WaitForWindowWith(IDC_BASIC_PREVIEW);
        test::Click(window, IDC_BASIC_PREVIEW);
        const auto showsTheSheet = [&] {
            const HWND picture = test::FindControl(window, IDC_FIRST_PICTURE);
            return IsWindowEnabled(window) && IsWindowVisible(picture) &&
                   test::PixelAt(picture, test::CentreOf(picture)) == RGB(255, 255, 255);
        };
        test::WaitFor(showsTheSheet, "the preview");
        test::Screenshot(window, "example");
        test::Click(window, IDC_BASIC_SCAN);
        test::Click(test::WaitForControl(IDC_AUTO_CLOSE_CLOSE));
        test::Click(test::WaitForControl(IDOK));
    });
    const std::vector<SIZE> images = AcquireImages(nullptr);

    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].cx, 2550);
    EXPECT_EQ(images[0].cy, 3510);
}
