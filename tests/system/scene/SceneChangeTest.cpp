/*
 * Plays the curtain over a magenta background and measures how much magenta still shows in a
 * screenshot. A share of 1 means fully open and 0 fully shut. Play runs over several frames and is
 * awaited through IsComplete, while PlayQuick must have its end state at once.
 */
#include "system/scene/SceneChange.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/render/Graphics.h"

using enum SceneChange::eAnimType;

namespace {

class SceneChangeTest : public testing::Test {
protected:
    /// The share of the screen in which the magenta behind the curtain shows.
    static float Uncovered() {
        const Ref<Texture> picture = Graphics::Screenshot();
        const std::span<const uint8_t> pixels = picture->Pixels();
        int bare = 0;
        // A pixel takes four bytes. It counts as bare when red and blue both exceed green by more
        // than 60: (255, 0, 255) counts, while black, white and grey do not.
        for (size_t i = 0; i < pixels.size(); i += 4)
            bare += pixels[i] > pixels[i + 1] + 60 && pixels[i + 2] > pixels[i + 1] + 60;
        return static_cast<float>(bare) / (picture->Width() * picture->Height());
    }

    Handle<SceneChange> curtain =
        Resources::Load<LayoutAsset>("engine/Curtain")->Instantiate()->GetComponentInChildren<SceneChange>();
};

TEST_F(SceneChangeTest, CoversTheWholeScreenAndUncoversIt) {
    curtain->Play(In);
    RunFrames();
    EXPECT_EQ(Uncovered(), 1);
    ASSERT_TRUE(RunUntil([&] { return curtain->IsComplete(); }, 20));
    // The size changes after the curtain has shut, so it must fit wider and narrower screens
    // without being played again.
    for (const auto& [width, height] : {std::pair{1334, 750}, {1024, 768}, {1260, 540}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(Uncovered(), 0) << width;
    }
    curtain->Play(Out);
    // Play has to clear the completed state left by the first run, or the wait below would end at
    // once.
    EXPECT_FALSE(curtain->IsComplete());
    ASSERT_TRUE(RunUntil([&] { return curtain->IsComplete(); }, 20));
    EXPECT_EQ(Uncovered(), 1);
}

TEST_F(SceneChangeTest, SnapsShutEvenWhileItIsRising) {
    curtain->Play(Out);
    RunFrames(10);
    curtain->PlayQuick(In);
    EXPECT_TRUE(curtain->IsComplete());
    RunFrames();
    EXPECT_EQ(Uncovered(), 0);
    // Twenty more frames would reveal the interrupted opening if it were still moving the curtain.
    RunFrames(20);
    EXPECT_EQ(Uncovered(), 0);
    curtain->PlayQuick(Out);
    EXPECT_EQ(Uncovered(), 1);
}

} // namespace
