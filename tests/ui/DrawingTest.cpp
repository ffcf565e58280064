#include "ui/Drawing.h"
#include "UiTest.h"
#include "ui/ImageGeometry.h"

#include <algorithm>
#include <span>
#include <vector>

namespace
{
/// A bitmap with alpha, one pixel high.
class Strip
{
public:
    explicit Strip(const std::vector<DWORD>& pixels)
    {
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), static_cast<LONG>(pixels.size()), 1, 1, 32}};
        void* bits = nullptr;
        m_bitmap.Reset(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_pixels = {static_cast<DWORD*>(bits), pixels.size()};
        std::ranges::copy(pixels, m_pixels.begin());
    }

    operator HBITMAP() const { return m_bitmap; }
    std::vector<DWORD> Pixels() const { return {m_pixels.begin(), m_pixels.end()}; }

private:
    CBitmap m_bitmap;
    std::span<DWORD> m_pixels;
};

constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kBlue = 0xFF0000FF;
constexpr DWORD kBlack = 0xFF000000;

TEST(ImageGeometry, GrowsPicturesInSteps)
{
    EXPECT_EQ(FitIcon({0, 0, 20, 20}, {16, 16}), CRect(0, 0, 19, 19));
    EXPECT_EQ(FitIcon({0, 0, 10, 10}, {16, 16}), CRect(-3, -3, 13, 13));
    EXPECT_EQ(FitLabelImage({0, 0, 30, 30}, {12, 12}), CRect(3, 3, 27, 27));
    EXPECT_EQ(FitLabelImage({0, 0, 15, 40}, {20, 10}), CRect(0, 16, 14, 23));
    EXPECT_EQ(FitThumb({0, 0, 30, 21}, {12, 12}), CRect(6, 1, 24, 19));
    EXPECT_EQ(FitThumbnail({0, 0, 40, 40}, {20, 10}), CRect(0, 10, 40, 30));
    EXPECT_EQ(FitScale({0, 0, 200, 30}, {100, 5}), CRect(0, 20, 200, 30));
    EXPECT_EQ(FitScale({0, 0, 30, 200}, {5, 100}), CRect(0, 0, 10, 200));
}

TEST(ImageGeometry, PlacesNothingWithoutArea)
{
    for (const auto fit : {FitLabelImage, FitThumb, FitThumbnail, FitScale})
    {
        EXPECT_TRUE(fit({0, 0, 0, 20}, {16, 16}).IsEmpty());
        EXPECT_TRUE(fit({0, 0, 20, 20}, {0, 0}).IsEmpty());
    }
}

TEST(BitmapEffects, ChangeColoursAndKeepAlpha)
{
    struct Case
    {
        ImageEffect effect;
        bool mirror;
        std::vector<DWORD> expected;
    };
    for (const Case& c : {Case{ImageEffect::None, true, {kBlue, 0x80642814}},
                          Case{ImageEffect::Grey, false, {0x80282828, 0xFF4C4C4C}},
                          Case{ImageEffect::Darken, false, {0x80491508, kBlue}}})
    {
        const Strip strip({0x80642814, kBlue});
        ApplyBitmapEffect(strip, c.effect, c.mirror);
        EXPECT_EQ(strip.Pixels(), c.expected);
    }
}

TEST(BitmapEffects, TintEachChannel)
{
    const Strip strip({0xFFC8C8C8});
    EXPECT_TRUE(AdjustBitmapColor(strip, 64, -128, 0));
    EXPECT_EQ(strip.Pixels().front(), 0xFFFF64C8);
    EXPECT_FALSE(AdjustBitmapColor(nullptr, 1, 1, 1));
}

TEST(Drawing, MirrorsThePlaceOfAPictureButNotThePicture)
{
    const Strip canvas({kBlack, kBlack, kBlack, kBlack});
    {
        const CMemoryDC dc(nullptr, canvas);
        ::SetLayout(dc, LAYOUT_RTL);
        DrawBitmapStretched(dc, {0, 0, 2, 1}, Strip({kRed, kBlue}));
        EXPECT_EQ(::GetLayout(dc), DWORD{LAYOUT_RTL});
    }
    EXPECT_EQ(canvas.Pixels(), (std::vector{kBlack, kBlack, kRed, kBlue}));
}
} // namespace
