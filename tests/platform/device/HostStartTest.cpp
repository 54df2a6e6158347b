#include "platform/device/Host.h"

#include "platform/render/Graphics.h"
#include "platform/scene/Screen.h"
#include "platform/text/GlyphAtlas.h"
#include "support/WorldTest.h"

// In a file of its own, so that the one glyph atlas of the process has not grown before the host runs.

namespace {

/// Notes the glyph atlas's side as the first frame's updates begin, and quits.
class FirstFrame : public Component {
    COMPONENT(FirstFrame, Component);

public:
    int* side = nullptr;

private:
    void Update() override {
        *side = GlyphAtlas::Get().GetTexture()->Width();
        World::RequestQuit();
    }
};
FIELDS(FirstFrame);

} // namespace

TEST(HostStart, AGameStartedInALargeWindowHasItsGlyphAtlasGrownBeforeItsFirstFrame) {
    Screen::SetSize(3840, 2160);
    int side = 0;
    Node::Create("First")->AddComponent<FirstFrame>()->side = &side;
    Host().Run();
    // The side that the design size's first texture, 1024, takes at the window's scale, 2.88, in whole plots of 512.
    EXPECT_EQ(side, std::min(3072, Graphics::LargestTextureSide()));
}
