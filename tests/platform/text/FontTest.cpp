#include "platform/text/Font.h"

#include "support/FrameWatch.h"
#include "support/ProcessCosts.h"
#include "support/WorldTest.h"

namespace {

TEST(Font, KeepsItsTableOfAdvancesOfOneSizeWhateverTheTextsHold) {
    const float kana = Font::Get(false).Advance(U'あ');
    EXPECT_EQ(kana, 1);
    const PeakMemory peak;
    for (const bool bold : {false, true}) {
        for (char32_t code = 0; code <= U'\U0010FFFF'; ++code) {
            if (code < 0xD800 || code > 0xDFFF)
                Font::Get(bold).Advance(code);
        }
    }
    EXPECT_TRUE(WithinTheGrowth(peak.GrowthBytes()));
    // The last plane took the place of the Basic Multilingual Plane's characters, which are looked up again.
    EXPECT_EQ(Font::Get(false).Advance(U'あ'), kana);
}

TEST(Font, TheFixedWidthFaceSetsLatinAtHalfAnEmAndKanaAtOneAndFallsBackToTheGamesFace) {
    for (const bool bold : {false, true}) {
        Font& fixed = Font::Get(bold, FontFamily::FixedWidth);
        for (const char32_t half : {U'i', U'M', U' ', U'0', U'-'})
            EXPECT_EQ(fixed.Advance(half), 0.5f) << static_cast<uint32_t>(half);
        for (const char32_t whole : {U'あ', U'ア', U'一', U'ー'})
            EXPECT_EQ(fixed.Advance(whole), 1) << static_cast<uint32_t>(whole);
        // What it lacks comes from the game's face, and through that from the face that holds every kanji.
        for (const char32_t lacking : {U'１', U'ｱ', U'鬱', U'…'})
            EXPECT_EQ(fixed.Advance(lacking), Font::Get(bold).Advance(lacking)) << static_cast<uint32_t>(lacking);
        EXPECT_FALSE(fixed.Render(U'鬱', 24, 0).fill.empty());
    }
    EXPECT_NE(Font::Get(false).Advance(U'i'), Font::Get(false).Advance(U'M')) << "the game's face is proportional";
}

} // namespace
