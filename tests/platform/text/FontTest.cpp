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

} // namespace
