#pragma once

#include "data/master/TutorialIds.h"
#include "data/master/tables/RetireTipsListDB.h"
#include "data/master/tables/TutorialTipsListDB.h"

class CustomButton;
class SpriteHandler;
class Text;
class TutorialTipsScroll;
class UIGroup;
struct TutorialTipsUIItemData;

/// The picture book that introduces a feature, or gives advice after a lost battle.
class TutorialTipsUI : public Component {
    COMPONENT(TutorialTipsUI, Component);

public:
    /// `onClose` runs as soon as it begins to close.
    void Open(eTutorialTipsListDB tipsID, Callback<> onOpened, Callback<> onClose);
    void Open(eRetireTipsListDB retireTipsID, Callback<> onOpened, Callback<> onClose);
    void Close();
    /// Gone at once, and nobody is called.
    void Abort();
    void Destroy();

    bool IsOpen() const { return m_Step != eStep::None; }
    /// Whether the window can be seen.
    bool IsOpenTips() const;

private:
    enum class eMode { Tutorial, Retire };
    enum class eStep { None = -1, In, Idle, Out };

    void OnStart() override;
    void Update() override;
    void OnDestroy() override { Destroy(); }

    void Initialize();
    void AddPage(const std::string& title, const std::string& text, Ref<SpriteHandler> picture);
    void Show(Callback<> onOpened, Callback<> onClose);
    void UpdatePreparation();
    void UpdateTitle();
    void UpdateCloseButton();
    void ReleasePictures();

    Handle<UIGroup> m_Group;
    Handle<TutorialTipsScroll> m_Scroll;
    Handle<Text> m_DestTitleText;
    Handle<CustomButton> m_CloseButton;
    eMode m_Mode = eMode::Tutorial;
    /// Max until a tip is opened.
    eTutorialTipsListDB m_TipsID = eTutorialTipsListDB::Max;
    /// Copies of the rows of the tips shown last.
    TutorialTipsListDB_Param m_TTLDBP;
    RetireTipsListDB_Param m_RetireDBParam;
    eRetireTipsListDB m_RetireTipsID = eRetireTipsListDB::Retire_000;
    /// By page; empty where the picture was refused.
    std::vector<Ref<SpriteHandler>> m_TipsImageSpriteHndls;
    std::vector<Ref<TutorialTipsUIItemData>> m_ScrollItemData;
    Callback<> m_OnOpenedCallback;
    Callback<> m_OnCloseCallback;
    bool m_Destroyed = false;
    /// The pictures are on their way.
    bool m_Preparing = false;
    eStep m_Step = eStep::None;
    /// The page whose title is shown.
    int m_CurrentIdx = -1;
};
