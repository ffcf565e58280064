/*
 * Exercises the operations of a single area: copying it, applying a favourite, resetting its tone,
 * working out its scale and resetting it for another source. The tests write straight into the
 * first area and the status block of a live configuration, call an operation and compare fields.
 * The status block belongs to the input, since the source flags and the monitor gamma in it change
 * what an area returns to.
 */
#include "model/ConfigurationFixture.h"

namespace
{
using Area = ConfigurationFixture;

TEST_F(Area, CopyOwnsItsImagesAndShowsItsHistogramsAnew)
{
    first.m_thumbImage.Allocate(2, 1);
    first.m_thumbImage.m_bits[0] = 7;
    first.m_histogramANew = FALSE;
    // This assignment leaves the flag FALSE, while the copy construction below has to set it to
    // TRUE.
    first = config.GetArea();
    EXPECT_FALSE(first.m_histogramANew);

    const CAreaSetting copy = first;
    // The original lets go of its pixels before the copy is read, so a copy that shared the buffer
    // would lose the 7.
    first.ReleaseImages();
    EXPECT_TRUE(copy.m_histogramANew);
    EXPECT_EQ(copy.m_thumbImage.Row(0)[0], 7);
}

TEST_F(Area, FavouriteMarksOnlyVisibleChangesAndLeavesThePlacement)
{
    CAreaSetting favorite = first;
    favorite.m_resolution = 600;
    favorite.m_scale = 2;
    favorite.m_modeE = EnhanceMode::Photo;
    favorite.m_destination = Destination::Display;
    first.ApplyFavoriteSettings(favorite);
    EXPECT_FALSE(first.m_changed);
    EXPECT_EQ(first.m_resolution, 600);
    EXPECT_EQ(first.m_scale, 1);
    EXPECT_EQ(first.m_modeE, EnhanceMode::Off);
    EXPECT_EQ(first.m_destination, Destination::Print);

    // The new resolution was taken over above without raising m_changed; one moved curve point is
    // enough to raise it.
    favorite.m_tone.m_curvePoints[kBlueChannel][1].y = 200;
    first.ApplyFavoriteSettings(favorite);
    EXPECT_TRUE(first.m_changed);

    // CopySettingsFrom takes over the mode that ApplyFavoriteSettings left alone, but an all-zero
    // quad must not replace the area's own.
    favorite.m_quad = {};
    first.CopySettingsFrom(favorite);
    EXPECT_EQ(first.m_modeE, EnhanceMode::Photo);
    EXPECT_EQ(EdgesOf(first.m_quad), EdgesOf(kPlaten));
}

TEST_F(Area, ResettingNeutralTonesIsNoChange)
{
    first.m_changed = FALSE;
    // A different preset and a stray point at index 5 do not count as a change, yet the preset is
    // still put back to Straight.
    first.m_tone.m_curvePreset[kRedChannel] = CurvePreset::Custom;
    first.m_tone.m_curvePoints[kRedChannel][5] = {9, 9};
    EXPECT_FALSE(first.ResetTone());
    EXPECT_FALSE(first.m_changed);
    EXPECT_EQ(first.m_tone.m_curvePreset[kRedChannel], CurvePreset::Straight);

    // The neutral tone depends on the monitor gamma, so the expected tone is built from 1800.
    stat.m_monitorGamma = 1800;
    first.m_tone.m_curvePointCount[kRedChannel] = 6;
    EXPECT_TRUE(first.ResetTone());
    EXPECT_TRUE(first.m_changed);
    EXPECT_EQ(first.m_tone, NeutralTone(1800));
}

TEST_F(Area, EffectiveScale)
{
    // On A4 a scale of 1.04 is treated as 1 and 1.05 is kept; pixel and free sizes keep 1.04.
    // Document mode confines the scale to 0.5 to 2, so 3.0 gives 2.0.
    const struct
    {
        int sizeId;
        EnhanceMode mode;
        double scale;
        double effective;
    } cases[] = {
        {IDS_SIZE_A4, EnhanceMode::Off, 1.04, 1.0},       {IDS_SIZE_A4, EnhanceMode::Off, 1.05, 1.05},
        {IDS_SIZE_640X480, EnhanceMode::Off, 1.04, 1.04}, {IDS_SIZE_FREE, EnhanceMode::Photo, 1.04, 1.04},
        {IDS_SIZE_FREE, EnhanceMode::Document, 3.0, 2.0}, {IDS_SIZE_FREE, EnhanceMode::Document, 0.25, 0.5},
    };
    for (const auto& c : cases)
    {
        first.m_outputSizeId = c.sizeId;
        first.m_modeE = c.mode;
        first.m_scale = c.scale;
        EXPECT_DOUBLE_EQ(first.GetEffectiveScale(), c.effective) << c.sizeId << " at " << c.scale;
    }
}

TEST_F(Area, ResetForFilmKeepsItsPolarity)
{
    stat.m_sourceFlags = kSourceFilm;
    // The type stays positive but turns from mono to colour.
    first.m_mediaType = MediaType::MonoPositive;
    config.SetOutputSize(IDS_SIZE_4X6);
    first.ResetForSource();
    EXPECT_EQ(first.m_mediaType, MediaType::ColorPositive);
    EXPECT_EQ(first.m_documentCategory, DocumentCategory::Photo);
    EXPECT_EQ(first.m_resolution, 1200);
    EXPECT_TRUE(first.IsFreeSize());
}
} // namespace
