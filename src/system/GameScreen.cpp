/*
 * Computes the largest box of the interface's shape that fits the screen, then converts points and
 * text scales with it. InitScreen rebuilds both spaces from the present screen, and the
 * conversions rely on its last result.
 */
#include "system/GameScreen.h"

#include "net/ProjDepend.h"

namespace {

PerRun<Ref<GameScreen>> s_Instance;

Vector2 Divide(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}

} // namespace

const Ref<GameScreen>& GameScreen::Instance() {
    return *s_Instance;
}

void GameScreen::Create() {
    if (!*s_Instance) {
        *s_Instance = MakeRef<GameScreen>();
    }
    // A second Create refits the same object, so references to it stay valid.
    Instance()->InitScreen();
}

void GameScreen::InitScreen() {
    const Vector2 ui = ProjDepend::uiSpaceSize();
    m_aspectAdjustType = static_cast<ASPECT_ADJUST_TYPE>(ProjDepend::aspectAdjustType());

    // The game is always held in landscape, whichever way round the device reports its sides.
    const Vector2 reported = Screen::Size();
    const Vector2 screen = reported.x < reported.y ? Vector2(reported.y, reported.x) : reported;
    const float aspect = ui.x / ui.y;
    // For a 1280x720 interface on a 2000x900 screen, 1.78 * 900 = 1600 fits the width, so the box
    // is 1600x900 and starts at x = 200.
    const Vector2 fitted =
        aspect * screen.y > screen.x ? Vector2(screen.x, screen.x / aspect) : Vector2(aspect * screen.y, screen.y);

    Rect box;
    if (m_aspectAdjustType == ASPECT_ADJUST_TYPE::CINEMA_SCOPE) {
        box = Rect::FromCorners((screen - fitted) / 2, (screen + fitted) / 2);
    } else if (m_aspectAdjustType == ASPECT_ADJUST_TYPE::STRETCH) {
        box = Rect::FromCorners({}, screen);
    }
    m_screenSpace = {screen, box};
    m_uiSpace = {ui, Divide(screen, ui), Divide(fitted, ui)};
    // Linked after the assignments above, which replace both spaces and so clear their pointers.
    m_screenSpace.SetUiSpace(&m_uiSpace);
    m_uiSpace.SetScreenSpace(&m_screenSpace);
}

Vector2 GameScreen::ScreenToUI(Vector2 pos) const {
    const Vector2 share = Divide(pos - m_screenSpace.fixedAspectPos(), m_screenSpace.fixedAspectSize());
    // Screen y runs up and interface y down. In the box above, pixel (1000, 225) has shares (0.5,
    // 0.25) and becomes (640, 540).
    return m_uiSpace.size() * Vector2(share.x, 1 - share.y);
}

Vector3 GameScreen::GetGUITextScale() const {
    const Vector2 base = Divide({GUITEXT_SCALE_BASE, GUITEXT_SCALE_BASE}, m_screenSpace.fixedAspectSize());
    // With that same box, y is 320 / 900 * 1.25 = 0.44, which is 320 / 720: the screen's height
    // cancels out.
    return Vector3(base * m_uiSpace.fixedAspectPerUI().y, 1);
}
