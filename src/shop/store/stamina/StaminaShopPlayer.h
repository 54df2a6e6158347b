#pragma once

#include "system/SingletonComponent.h"

class CorvelwwwParam;
class StaminaShopUI;

/// Lays the stamina shop over whichever scene runs, and sends its recoveries.
class StaminaShopPlayer : public SingletonComponent<StaminaShopPlayer> {
    COMPONENT(StaminaShopPlayer, SingletonComponent<StaminaShopPlayer>);

public:
    /// Ignored while it is open. `onEnd` runs once the screen is unloaded.
    void Open(int type = 0, Callback<> onEnd = {});
    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// For the return to the title, which unloads the screen itself.
    void ForceHide() { m_Step = eStep::Hide; }

private:
    enum class eStep { Hide, LoadUI, LoadWait, SetupAndPlayIn, Main, UnloadWait };

    void Update() override;
    void SetupAndPlayIn();
    void Request_StaminaAdd(int itemID, int useNum);
    void OnResponse_StaminaAdd(const Ref<CorvelwwwParam>& wwwParam);

    eStep m_Step = eStep::Hide;
    Handle<StaminaShopUI> m_UI;
    Callback<> m_OnEndCallBack;
};
