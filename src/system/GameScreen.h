#pragma once

#include "platform/core/Vector.h"

class UISpace;

/// The screen, and the box of the interface space's shape inside it, in pixels.
class ScreenSpace {
public:
    ScreenSpace() = default;
    ScreenSpace(Vector2 size, const Rect& fixedAspect)
        : m_size(size), m_aspect(size.x / size.y), m_fixedAspectPos(fixedAspect.Min()),
          m_fixedAspectSize(fixedAspect.Size()) {}

    Vector2 size() const { return m_size; }
    float aspect() const { return m_aspect; }
    Vector2 fixedAspectPos() const { return m_fixedAspectPos; }
    Vector2 fixedAspectSize() const { return m_fixedAspectSize; }
    const UISpace* uiSpace() const { return m_uiSpace; }
    void SetUiSpace(const UISpace* space) { m_uiSpace = space; }

private:
    Vector2 m_size;
    float m_aspect = 0;
    Vector2 m_fixedAspectPos;
    Vector2 m_fixedAspectSize;
    const UISpace* m_uiSpace = nullptr;
};

/// The interface space, in its own units, y down.
class UISpace {
public:
    UISpace() = default;
    UISpace(Vector2 size, Vector2 screenPerUI, Vector2 fixedAspectPerUI)
        : m_size(size), m_aspect(size.x / size.y), m_ScreenPerUI(screenPerUI), m_fixedAspectPerUI(fixedAspectPerUI) {}

    Vector2 size() const { return m_size; }
    float aspect() const { return m_aspect; }
    /// Pixels for each unit, were it stretched over the screen, and over the fixed-aspect box.
    Vector2 screenPerUI() const { return m_ScreenPerUI; }
    Vector2 fixedAspectPerUI() const { return m_fixedAspectPerUI; }
    const ScreenSpace* screenSpace() const { return m_screenSpace; }
    void SetScreenSpace(const ScreenSpace* space) { m_screenSpace = space; }

private:
    Vector2 m_size;
    float m_aspect = 0;
    Vector2 m_ScreenPerUI;
    Vector2 m_fixedAspectPerUI;
    const ScreenSpace* m_screenSpace = nullptr;
};

/// Converts between the screen, as it was at the last Init, and the project's interface space.
class GameScreen {
public:
    enum class ASPECT_ADJUST_TYPE { STRETCH, CINEMA_SCOPE, DEFAULT = CINEMA_SCOPE };

    static constexpr float GUITEXT_SCALE_BASE = 320;

    /// Empty before Create.
    static const Ref<GameScreen>& Instance();
    static void Create();

    GameScreen() = default;
    /// Its two spaces point at each other.
    GameScreen(const GameScreen&) = delete;

    void Init() { InitScreen(); }

    const ScreenSpace& screenSpace() const { return m_screenSpace; }
    const UISpace& uiSpace() const { return m_uiSpace; }
    ASPECT_ADJUST_TYPE aspectAdjustType() const { return m_aspectAdjustType; }

    Vector2 ScreenToUI(Vector2 pos) const;
    /// From interface units to shares of the screen, y up.
    float GetGUITextX(int x) const { return x / m_uiSpace.size().x; }
    float GetGUITextY(int y) const { return (m_uiSpace.size().y - y) / m_uiSpace.size().y; }
    Vector2 GetGUIText(int x, int y) const { return {GetGUITextX(x), GetGUITextY(y)}; }
    Vector3 GetGUITextScale() const;
    Vector2 CalcScreenPos(Vector2 xy) const { return xy * m_uiSpace.screenPerUI(); }
    Vector2 CalcRenderSize(Vector2 wh) const { return wh * m_uiSpace.screenPerUI(); }

private:
    void InitScreen();

    ScreenSpace m_screenSpace;
    UISpace m_uiSpace;
    ASPECT_ADJUST_TYPE m_aspectAdjustType = ASPECT_ADJUST_TYPE::DEFAULT;
};
