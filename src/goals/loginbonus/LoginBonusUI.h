#pragma once

#include "goals/loginbonus/LoginBonusPages.h"
#include "ui/framework/MenuUIBase.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class AnimUIPlayer;
class BonusPanel;
class CustomButton;
class Image;
class NpcIllust;
class Sprite;
class UIGroup;

/// The login bonus: the normal sheet and then each event sheet, every day with its picture, the days collected
/// stamped, and today's stamp pressed in front of the player.
class LoginBonusUI : public MenuUIBase {
    COMPONENT(LoginBonusUI, MenuUIBase);

public:
    static constexpr int ROW_MAX = 4;
    static constexpr const char* BG_RESOURCE_PATH = "texture/loginbonusbackground.cuast";
    static constexpr const char* ICON_RESOURCE_PATH = "texture/loginbonusicon.cuast";
    static constexpr const char* BG_OBJ_BASENAME = "LoginBonusBackGround_";
    static constexpr const char* ICON_OBJ_BASENAME = "LoginBonusIcon_";
    static constexpr float BALLOON_DELAY_SEC = 0.1f;

    enum class eStep { Hide, WaitPrepare, In, Stamp, WaitStamp, Idle, Out, End, Num };

    ~LoginBonusUI() override;

    void Setup(std::vector<PageUIData> pages);
    void PlayIn() override;
    /// Ends the sheet shown.
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    /// Unloads the pictures and destroys the screen.
    void Destroy() override;
    eStep Step() const { return m_Step; }
    const std::vector<Handle<BonusPanel>>& Panels() const { return m_BonusPanelInstList; }

    void OnClickSkipButtonCallBack();
    void OnClickSkipAllButtonCallBack();
    void UpdateAndroidBackKey();

private:
    void Update() override;
    void ChangeStep(eStep step);
    void PrepareBonus();
    void UpdateWaitPrepare();
    /// False while the bundle loads; on success it takes the bundle's pictures.
    bool TakeBundle(Ref<ABResourceObjectHandler>& handle, std::vector<Ref<Sprite>>& sprites);
    void ShowPictures();
    void UpdateIn();
    void UpdateStamp();
    void UpdateOut();
    bool IsAnimPlaying(int state) const;
    bool IsTodayValid() const;
    void ShowStampAtOnce();
    static Ref<Sprite> FindSprite(const std::vector<Ref<Sprite>>& sprites, const std::string& name);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<BonusPanel> m_BonusPanelTemplate;
    Handle<Node> m_IconParentNormal;
    std::vector<Handle<Node>> m_IconParentEvents;
    Handle<Image> m_BGImage;
    Handle<NpcIllust> m_NpcIllust;
    /// The guide's picture plays in and out through it.
    Handle<AnimUIPlayer> m_NpcAnim;
    Handle<AnimUIPlayer> m_BalloonAnim;
    Handle<Node> m_NormalObj;
    Handle<CustomButton> m_SkipButton;
    std::vector<PageUIData> m_PageUIDataList;
    std::vector<Handle<BonusPanel>> m_BonusPanelInstList;
    int m_StampIdx = 0;
    /// The day count of the sheet shown.
    int m_DayNum = 0;
    bool m_IsEvent = false;
    int m_ImageID = -1;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_BackGroundResourceHandler;
    Ref<ABResourceObjectHandler> m_IconResourceHandler;
    std::vector<Ref<Sprite>> m_BGSpriteList;
    std::vector<Ref<Sprite>> m_IconSpriteList;
    float m_BalloonDelayCount = 0;
    bool m_IsErrorShown = false;
};
