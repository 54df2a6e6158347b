#include "platform/device/Host.h"

#include "platform/device/Window.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Screen.h"
#include "platform/text/GlyphAtlas.h"
#include "support/WorldTest.h"

#include <SDL2/SDL.h>

// The host as the game runs it, its frames and the window's events between them. In a file of its own, so that the
// one glyph atlas of the process has not grown before the host runs.

namespace {

/// Plays the player's part in the frames that the host runs: notes the glyph atlas's side as each frame's updates
/// begin, grows the window in the first frame, as a drag of its corner would, and quits once the atlas was fitted.
class WindowDrag : public Component {
    COMPONENT(WindowDrag, Component);

public:
    std::vector<int>* sides = nullptr;

private:
    void Update() override {
        sides->push_back(GlyphAtlas::Get().GetTexture()->Width());
        if (sides->size() > GlyphAtlas::SETTLE_FRAMES) {
            World::RequestQuit();
            return;
        }
        if (sides->size() > 1)
            return;
        // What the window's measure gives once the window grows; the window of a test is measured by nobody.
        Screen::SetSize(3840, 2160);
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};
FIELDS(WindowDrag);

} // namespace

TEST(Host, AWindowThatGrowsLargeGrowsTheGlyphAtlasOnceItKeepsItsSize) {
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    // The game's window is open before the host runs; a test's has no display, and needs none.
    Window::Get();
    std::vector<int> sides;
    Node::Create("Player")->AddComponent<WindowDrag>()->sides = &sides;
    Host().Run();
    // The frames after the event find the atlas as it was, as a drag goes on through them, until the window has kept
    // its size for SETTLE_FRAMES, the frame of the event among them: then at the side that the larger window takes for
    // what it holds, 1024 at the design size times 2.88 in whole plots, grown before that frame's updates.
    std::vector<int> fitted(GlyphAtlas::SETTLE_FRAMES, 1024);
    fitted.push_back(std::min(3072, Graphics::LargestTextureSide()));
    EXPECT_EQ(sides, fitted);
}
