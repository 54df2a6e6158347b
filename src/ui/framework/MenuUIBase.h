#pragma once

// The MenuUIBase family: MenuUIBase and MenuUI.

#include "platform/scene/Component.h"

class CanvasScaler;

/// The root of a screen. Its owner sets it up, plays it in, polls IsMenuEnd, calls Destroy and unloads its scene.
class MenuUIBase : public Component {
    COMPONENT(MenuUIBase, Component);

public:
    virtual void PlayIn() = 0;
    virtual void PlayOut() = 0;
    /// Whether it has played out, so that its scene may go.
    virtual bool IsMenuEnd() = 0;
    /// Releases what it loaded.
    virtual void Destroy() {}
    /// Switches the root's ray caster and the input tree below it.
    virtual void SetEnableInput(bool flag);

    int State() const { return m_State; }
    Handle<Node> SceneObject() const { return GetNode(); }

    /// Both give canvas units from the centre of the screen.
    Vector2 WorldToUIPosition(Vector3 worldPoint) const;
    Vector2 RawScreenPositionToUICameraPosition(Vector2 rawPos) const;

protected:
    /// How the screen stands in one of its own steps.
    enum class eShowing {
        Hidden, ///< switched off, taking no touch
        Moving, ///< shown, taking no touch while it plays in or out
        Idle,   ///< shown and taking touches
        Ended,  ///< left as it is, taking no touch
    };
    void ApplyShowing(eShowing showing);

    void OnDisable() override;

    /// For the screen's own use.
    int m_State = 0;
};

/// A screen root that shows nothing and never ends.
class MenuUI : public MenuUIBase {
    COMPONENT(MenuUI, MenuUIBase);

public:
    void Setup() {}
    void PlayIn() override {}
    void PlayOut() override {}
    bool IsMenuEnd() override { return false; }
    void SetEnableObjInput(bool /*flag*/) {}
};
