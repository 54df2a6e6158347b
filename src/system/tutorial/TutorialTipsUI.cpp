/*
 * Runs the tip window through the steps In, Idle, Out and back to None. Either Open empties the
 * last book, copies the row of its tip, starts loading one picture per page and ends in Show.
 * Update then follows the opening of the group and the loading of the pictures side by side, and
 * neither waits for the other. The picture handles and the page data share one index, and the
 * scroll holds the same page objects, so a sprite set here reaches it.
 */
#include "system/tutorial/TutorialTipsUI.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/tutorial/TutorialTipsScroll.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"

FIELDS(TutorialTipsUI, m_Group, m_Scroll, m_DestTitleText, m_CloseButton);
REQUIRED(TutorialTipsUI, m_Group, m_Scroll, m_DestTitleText, m_CloseButton);

void TutorialTipsUI::OnStart() {
    m_Scroll->Setup();
    m_CloseButton->AddListerner(Bind(this, &TutorialTipsUI::Close));
}

void TutorialTipsUI::Open(eTutorialTipsListDB tipsID, Callback<> onOpened, Callback<> onClose) {
    Initialize();
    const GameSystem& game = *GameSystem::Inst();
    m_Mode = eMode::Tutorial;
    m_TipsID = tipsID;
    m_TTLDBP = TutorialTipsListDB_Ext::GetParam(game.DbMng()->GetTutorialTipsListDB(), tipsID);
    for (const auto& page : m_TTLDBP.m_Datas) {
        AddPage(page.m_Title, page.m_Text, game.SpriteMng()->LoadAsyncTutorialTips(ToInt(m_TipsID), page.m_ImageID));
    }
    Show(std::move(onOpened), std::move(onClose));
}

void TutorialTipsUI::Open(eRetireTipsListDB retireTipsID, Callback<> onOpened, Callback<> onClose) {
    Initialize();
    const GameSystem& game = *GameSystem::Inst();
    m_RetireTipsID = retireTipsID;
    m_Mode = eMode::Retire;
    m_RetireDBParam = RetireTipsListDB_Ext::GetParam(game.DbMng()->GetRetireTipsListDB(), retireTipsID);
    for (const auto& page : m_RetireDBParam.m_Datas) {
        AddPage(page.m_Title, page.m_Text,
                game.SpriteMng()->LoadAsyncRetireTips(ToInt(m_RetireTipsID), page.m_ImageID));
    }
    Show(std::move(onOpened), std::move(onClose));
}

void TutorialTipsUI::Initialize() {
    // The image lets go of its sprite before the pictures are unloaded, and the page data is
    // cleared last because ReleasePictures still walks it.
    m_Scroll->RemoveAll();
    m_Scroll->InitializeMainImage();
    ReleasePictures();
    m_ScrollItemData.clear();
}

void TutorialTipsUI::AddPage(const std::string& title, const std::string& text, Ref<SpriteHandler> picture) {
    // An empty handle is stored too; otherwise the handles after it would belong to the wrong
    // pages.
    m_TipsImageSpriteHndls.push_back(std::move(picture));
    m_Scroll->AddItem(m_ScrollItemData.emplace_back(MakeRef<TutorialTipsUIItemData>(title, text)));
}

void TutorialTipsUI::Show(Callback<> onOpened, Callback<> onClose) {
    m_OnOpenedCallback = std::move(onOpened);
    m_OnCloseCallback = std::move(onClose);
    // This must come after Initialize, since ReleasePictures clears the flag.
    m_Preparing = true;
    // The button stays hidden until UpdateCloseButton runs, either when the pictures are ready or
    // once the group has opened.
    m_CloseButton->GetNode()->SetActive(false);
    m_DestTitleText->SetText("");
    m_Scroll->SetSelectIdx(0, false);
    m_Group->Open();
    m_Step = eStep::In;
}

void TutorialTipsUI::Update() {
    UpdatePreparation();
    if (m_Step == eStep::In && m_Group->IsIdle()) {
        // First, since the callback may close the window or open the next tip.
        m_Step = eStep::Idle;
        // The member is emptied before the call, so the callback runs once and a new one stored by
        // an Open inside it is kept.
        std::exchange(m_OnOpenedCallback, {})();
    } else if (m_Step == eStep::Idle) {
        UpdateTitle();
        UpdateCloseButton();
        // The back key closes the book as its button does, and only while the button is shown.
        UIUtility::UpdateAndroidBackKey(m_CloseButton);
    } else if (m_Step == eStep::Out && m_Group->IsDonePlayOut()) {
        // The pictures are kept until the group has played out, so that they do not vanish from a
        // window still in view.
        ReleasePictures();
        m_Step = eStep::None;
    }
}

void TutorialTipsUI::UpdatePreparation() {
    const auto isLoading = [](const Ref<SpriteHandler>& picture) { return picture && !picture->IsAvailable(); };
    // An empty handle does not count as loading, and a book without pages is ready at the first
    // update.
    if (!m_Preparing || std::ranges::any_of(m_TipsImageSpriteHndls, isLoading)) {
        return;
    }
    m_Preparing = false;
    for (int i = 0; i < Count(m_TipsImageSpriteHndls); ++i) {
        if (const Ref<SpriteHandler>& picture = m_TipsImageSpriteHndls[i]) {
            m_ScrollItemData[i]->m_ImageSprite = picture->Obj();
        }
    }
    m_Scroll->ForceApply();
    // No page has index -1, so UpdateTitle writes the title even when the last tip also ended on
    // page 0.
    m_CurrentIdx = -1;
    m_Scroll->SetSelectIdx(0, false);
    UpdateCloseButton();
}

void TutorialTipsUI::UpdateTitle() {
    const int current = m_Scroll->GetNowSelect();
    if (m_Preparing || current == m_CurrentIdx || !HasIndex(m_ScrollItemData, current)) {
        return;
    }
    m_CurrentIdx = current;
    // A page without a title takes the nearest one before it: with titles "A", "" and "B", page 1
    // shows "A" and page 2 shows "B".
    for (int page = current; page >= 0; --page) {
        if (const std::string& title = m_ScrollItemData[page]->m_TitleText; !title.empty()) {
            m_DestTitleText->SetText(title);
            return;
        }
    }
}

void TutorialTipsUI::UpdateCloseButton() {
    // A tip that must be read to its end has no end without pages: its button shows, or the window could never close.
    const bool mustReadAll =
        m_Mode == eMode::Tutorial && m_TTLDBP.m_IsCloseAfterViewAllPages == 1 && !m_ScrollItemData.empty();
    // This goes by the current page, not by the pages seen: of three pages only index 2 shows the
    // button, and turning back hides it again. Advice in Retire mode can be closed from any page.
    m_CloseButton->GetNode()->SetActive(!mustReadAll || m_Scroll->IsEndPage());
}

void TutorialTipsUI::Close() {
    // The group closes before the callback runs; the other way round, this would close a tip that
    // the callback had just opened.
    m_Group->Close();
    // First, since the callback may open the next tip.
    m_Step = eStep::Out;
    std::exchange(m_OnCloseCallback, {})();
}

void TutorialTipsUI::Abort() {
    m_Group->Hide();
    m_Step = eStep::None;
    m_OnOpenedCallback = m_OnCloseCallback = {};
    // The step is None by now, so Update will not release the pictures as it does after a normal
    // close.
    ReleasePictures();
}

void TutorialTipsUI::Destroy() {
    // The flag is set by the first call, so OnDestroy after an explicit Destroy does nothing more.
    if (std::exchange(m_Destroyed, true) || !m_Scroll) {
        return;
    }
    Initialize();
    m_Scroll->Destroy();
}

bool TutorialTipsUI::IsOpenTips() const {
    // Unlike IsOpen, this asks the group itself and not m_Step.
    return m_Group->IsOpenOrIn() || m_Group->State() == UIGroup::eState::Out;
}

void TutorialTipsUI::ReleasePictures() {
    const auto& game = GameSystem::Inst();
    // The list is emptied as it is taken, so a second call cannot unload the same handle twice.
    for (const Ref<SpriteHandler>& picture : std::exchange(m_TipsImageSpriteHndls, {})) {
        if (picture && game) {
            game->SpriteMng()->Unload(picture);
        }
    }
    for (const auto& page : m_ScrollItemData) {
        page->m_ImageSprite = nullptr;
    }
    // An empty list counts as loaded, so with the flag still set UpdatePreparation would go on to
    // finish a book already released.
    m_Preparing = false;
}
