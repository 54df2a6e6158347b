#pragma once

#include "platform/scene/Component.h"

class UIGroup;

/// Asks the player, after a battle, to review the app in the store, once for each version of the app: when the
/// battle raised the player to a rank that asks for it, or cleared a quest that does.
class StoreReviewController : public Component {
    COMPONENT(StoreReviewController, Component);

public:
    static constexpr int STORE_REIVEW_ON = 1;

    bool CheckConditionFull(int prevLv, int currentLv, int questID) const;
    /// Not yet asked for this version of the app.
    static bool CheckCondition_ReviewVersion();
    static bool CheckCondition_UserLv(int prevLv, int currentLv);
    static bool CheckCondition_Quest(int questID);

    /// Opens the app's own window; false, since the platform's prompt is never used.
    bool Review();
    bool IsNativeCall() const { return false; }
    bool IsOpenWindow() const { return m_IsOpenWindow; }
    void OnWindowYes();
    void OnWindowNo();
    static void OpenStoreReviewURL();
    static void SaveStoreReviewAppVersion();

private:
    void Update() override;

    /// The review window of the layout, opened and closed as a group.
    Handle<UIGroup> m_Window;
    bool m_IsOpenWindow = false;
    bool m_IsNativeOpen = false;
    float m_WorkTimer = 0.0f;
};
