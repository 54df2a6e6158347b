/*
 * Shows the login bonus sheets one after another, driven by a step machine that Update advances.
 * Setup must come before PlayIn, with at least one page. Each sheet is laid out by PrepareBonus,
 * waits for its pictures, comes in, presses today's stamp and idles until the player ends it.
 * UpdateOut then goes back to PrepareBonus for the next sheet or reaches End. The panels and the
 * loaded sprites are shared by all sheets.
 */
#include "goals/loginbonus/LoginBonusUI.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/VoiceController.h"
#include "goals/loginbonus/BonusPanel.h"
#include "net/APIUtility.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(LoginBonusUI, m_AnimUIPlayerArray, m_MainGroup, m_BonusPanelTemplate, m_IconParentNormal, m_IconParentEvents,
       m_BGImage, m_NpcIllust, m_NpcAnim, m_BalloonAnim, m_NormalObj, m_SkipButton);
REQUIRED(LoginBonusUI, m_MainGroup, m_BonusPanelTemplate, m_IconParentNormal, m_IconParentEvents, m_BGImage,
         m_NpcIllust, m_NpcAnim, m_BalloonAnim, m_NormalObj, m_SkipButton);
METHODS(LoginBonusUI, OnClickSkipButtonCallBack, OnClickSkipAllButtonCallBack);

namespace {

/// The guide who greets the player on the normal sheet.
constexpr const char* GREETING_VOICE = "voice_002";
// Japanese for "A communication error has occurred."
constexpr const char* BUNDLE_ERROR = "通信エラーが発生しました。";

FadeManager& ScreenFade() {
    return *FadeManager::Inst();
}

} // namespace

// Defined here because the header only declares ABResourceLoader, and the unique_ptr needs the
// full type to delete it.
LoginBonusUI::~LoginBonusUI() = default;

void LoginBonusUI::Setup(std::vector<PageUIData> pages) {
    m_PageUIDataList = std::move(pages);
    ScreenFade().SetFadeRatio(1);
    m_NpcIllust->Apply(eNpc::Zide);
    m_Loader = std::make_unique<ABResourceLoader>();
    // Both bundles are requested once, for every sheet; UpdateWaitPrepare collects them.
    m_BackGroundResourceHandler = m_Loader->Load(BG_RESOURCE_PATH);
    m_IconResourceHandler = m_Loader->Load(ICON_RESOURCE_PATH);
    m_BonusPanelTemplate->GetNode()->SetActive(false);
    ChangeStep(eStep::Hide);
}

// The one place that changes m_Step after construction, so that the step and the showing state of
// the menu stay in agreement.
void LoginBonusUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    // Shown under the fade, so that the screen runs while its pictures load.
    case eStep::WaitPrepare: ApplyShowing(eShowing::Moving); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        m_MainGroup->Open();
        break;
    case eStep::Stamp:
    case eStep::WaitStamp:
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out: ApplyShowing(eShowing::Moving); break;
    case eStep::End:
    case eStep::Num: ApplyShowing(eShowing::Ended); break;
    }
}

void LoginBonusUI::PlayIn() {
    SetEnableInput(false);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    PrepareBonus();
}

void LoginBonusUI::PrepareBonus() {
    // A copy, since the erase below destroys the element. The list must not be empty here: PlayIn
    // relies on Setup for that, and UpdateOut checks first.
    const PageUIData page = m_PageUIDataList.front();
    m_PageUIDataList.erase(m_PageUIDataList.begin());
    const int dayNum = Count(page.m_RewardList);
    // The pool of panels only grows. After a sheet of seven days, one of three reuses the first
    // three panels and the loop below hides the other four.
    while (Count(m_BonusPanelInstList) < dayNum) {
        m_BonusPanelInstList.push_back(Instantiate(m_BonusPanelTemplate, m_IconParentNormal));
    }
    const bool isEvent = page.m_Type == PageUIData::eType::Event;
    if (m_IconParentEvents.size() > 1) {
        m_IconParentEvents[1]->SetActive(dayNum > ROW_MAX);
    }
    for (int index = 0; index < Count(m_BonusPanelInstList); ++index) {
        const Handle<BonusPanel>& panel = m_BonusPanelInstList[index];
        if (index >= dayNum) {
            panel->GetNode()->SetActive(false);
            continue;
        }
        panel->GetNode()->SetActive(true);
        const RewardUIData& day = page.m_RewardList[index];
        // An event sheet of a single day shows no day number.
        panel->Apply(day.m_Day, day.m_IconID, isEvent, dayNum > 1);
        // With today at index 2, days 0 and 1 are stamped already. Today starts bare, and
        // UpdateStamp presses its stamp later.
        panel->SetIconState(index < page.m_CurrentIdx ? BonusPanel::eIconState::Received
                                                      : BonusPanel::eIconState::None);
        const int row = LoginBonusPages::RowOf(index, dayNum, isEvent, Count(m_IconParentEvents), ROW_MAX);
        // An event sheet needs at least one event parent, because row 0 is looked up even then and
        // at() throws on an empty list.
        const Handle<Node>& parent = isEvent ? m_IconParentEvents.at(row) : m_IconParentNormal;
        panel->GetNode()->SetParent(parent, Keep::Local);
        // Moved last in day order, so that the children of each row follow the days even when a
        // reused panel was already there.
        panel->GetNode()->SetAsLastSibling();
    }
    m_StampIdx = page.m_CurrentIdx;
    m_DayNum = dayNum;
    // Cleared so that the last sheet's background does not remain if this one's picture is not
    // found.
    m_BGImage->SetSprite(nullptr);
    m_IsEvent = isEvent;
    m_ImageID = page.m_ImgID;
    m_NormalObj->SetActive(!isEvent);
    ChangeStep(eStep::WaitPrepare);
}

bool LoginBonusUI::TakeBundle(Ref<ABResourceObjectHandler>& handle, std::vector<Ref<Sprite>>& sprites) {
    // An empty handle means that the bundle was taken before, which lets later sheets pass without
    // loading again.
    if (!handle) {
        return true;
    }
    if (handle->IsError()) {
        // Once: the window would otherwise queue again every frame while the screen stays where it is.
        if (!m_IsErrorShown) {
            m_IsErrorShown = true;
            APIUtility::ShowErrorWindowTitle(nullptr, BUNDLE_ERROR);
        }
        return false;
    }
    if (!handle->IsDone()) {
        return false;
    }
    for (const Ref<Asset>& asset : handle->Objs()) {
        // Assets of other types in the bundle are passed over.
        if (const Ref<Sprite> sprite = asset.As<Sprite>()) {
            sprites.push_back(sprite);
        }
    }
    handle = nullptr;
    return true;
}

Ref<Sprite> LoginBonusUI::FindSprite(const std::vector<Ref<Sprite>>& sprites, const std::string& name) {
    return FindFirst(sprites, [&](const Ref<Sprite>& sprite) { return sprite->Name() == name; });
}

void LoginBonusUI::UpdateWaitPrepare() {
    m_Loader->Update();
    // Both are called before the test, so that a bundle still loading does not delay taking the
    // other. The guide's picture is waited for on the normal sheet only.
    const bool isBackGround = TakeBundle(m_BackGroundResourceHandler, m_BGSpriteList);
    const bool isIcon = TakeBundle(m_IconResourceHandler, m_IconSpriteList);
    if (!isBackGround || !isIcon || (!m_IsEvent && !m_NpcIllust->IsDoneLoad())) {
        return;
    }
    ShowPictures();
    ChangeStep(eStep::In);
    ScreenFade().FadeIn();
    if (!m_IsEvent) {
        m_NpcAnim->PlayIn();
        m_BalloonDelayCount = 0;
        // UpdateIn reads the hidden state as "not started yet", so the balloon is put back to it
        // along with the count.
        m_BalloonAnim->Hide();
    }
}

void LoginBonusUI::ShowPictures() {
    // Pictures are found by exact name: image 3 needs a sprite called LoginBonusBackGround_3.
    if (const Ref<Sprite> background = FindSprite(m_BGSpriteList, BG_OBJ_BASENAME + std::to_string(m_ImageID))) {
        m_BGImage->SetSprite(background);
    }
    for (const Handle<BonusPanel>& panel : m_BonusPanelInstList) {
        panel->ApplyIcon(FindSprite(m_IconSpriteList, ICON_OBJ_BASENAME + std::to_string(panel->GetIconID())));
    }
}

bool LoginBonusUI::IsAnimPlaying(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray,
                               [&](const Handle<AnimUIPlayer>& anim) { return anim && anim->State() == state; });
}

void LoginBonusUI::UpdateIn() {
    const bool isBalloonHidden = m_BalloonAnim->State() == AnimUIPlayer::STATE_HIDE;
    if (!m_IsEvent && isBalloonHidden) {
        m_BalloonDelayCount += Time::Delta();
        // With frames of 0.04 seconds the count goes 0.04, 0.08, 0.12, and the balloon starts on
        // the third.
        if (m_BalloonDelayCount > BALLOON_DELAY_SEC) {
            m_BalloonAnim->PlayIn();
        }
    }
    // The state is read again because PlayIn may have just changed it. An event sheet has no
    // balloon to wait for.
    const bool isBalloonDone = m_IsEvent || m_BalloonAnim->State() != AnimUIPlayer::STATE_HIDE;
    if (!IsAnimPlaying(AnimUIPlayer::STATE_IN) && isBalloonDone && !m_MainGroup->IsPlayingInOut() &&
        ScreenFade().IsComplete()) {
        ChangeStep(eStep::Stamp);
    }
}

// Compared with the sheet's own day count, not the size of the pool: after a sheet of seven days,
// index 5 on one of three would otherwise pick a hidden panel.
bool LoginBonusUI::IsTodayValid() const {
    // A sheet that places today outside its days presses no stamp.
    return m_StampIdx >= 0 && m_StampIdx < m_DayNum;
}

// Runs for one update only, since it moves on to WaitStamp itself; the greeting is therefore
// requested once.
void LoginBonusUI::UpdateStamp() {
    if (!m_IsEvent) {
        GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_001, GREETING_VOICE, true);
    }
    if (IsTodayValid()) {
        m_BonusPanelInstList[m_StampIdx]->SetIconState(BonusPanel::eIconState::Anim);
    }
    ChangeStep(eStep::WaitStamp);
}

void LoginBonusUI::ShowStampAtOnce() {
    if (IsTodayValid()) {
        m_BonusPanelInstList[m_StampIdx]->SetIconState(BonusPanel::eIconState::Received);
    }
}

void LoginBonusUI::UpdateOut() {
    if (IsAnimPlaying(AnimUIPlayer::STATE_OUT) || m_MainGroup->IsPlayingInOut() || !ScreenFade().IsComplete()) {
        return;
    }
    // The fade is complete by now, so the next sheet is laid out out of sight and goes through
    // WaitPrepare again.
    if (!m_PageUIDataList.empty()) {
        PrepareBonus();
        return;
    }
    for (const Handle<BonusPanel>& panel : m_BonusPanelInstList) {
        panel->Destroy();
    }
    ChangeStep(eStep::End);
    SetEnableInput(false);
}

void LoginBonusUI::Update() {
    switch (m_Step) {
    case eStep::WaitPrepare: UpdateWaitPrepare(); break;
    case eStep::In: UpdateIn(); break;
    case eStep::Stamp: UpdateStamp(); break;
    case eStep::WaitStamp:
        // The range is tested first, which keeps the index valid and lets a sheet without a stamp
        // go straight on.
        if (!IsTodayValid() || !m_BonusPanelInstList[m_StampIdx]->IsPlayingAnim()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle: UpdateAndroidBackKey(); break;
    case eStep::Out: UpdateOut(); break;
    default: break;
    }
}

void LoginBonusUI::PlayOut() {
    // Leaving Idle first makes further presses do nothing, as neither button handles the Out step.
    ChangeStep(eStep::Out);
    SetEnableInput(false);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
    if (!m_IsEvent) {
        m_NpcAnim->PlayOut();
        m_BalloonAnim->PlayOut();
    }
    ScreenFade().FadeOut();
}

void LoginBonusUI::OnClickSkipButtonCallBack() {
    switch (m_Step) {
    case eStep::Stamp:
    case eStep::WaitStamp:
        // The first press completes the stamp and a second ends the sheet. A press during Stamp
        // comes before UpdateStamp, so the greeting is skipped as well.
        ShowStampAtOnce();
        ChangeStep(eStep::Idle);
        break;
    case eStep::Idle: PlayOut(); break;
    default: break;
    }
}

void LoginBonusUI::OnClickSkipAllButtonCallBack() {
    if (m_Step == eStep::Stamp || m_Step == eStep::WaitStamp || m_Step == eStep::Idle) {
        // Only this sheet ends: the sheets that follow are still shown.
        ShowStampAtOnce();
        PlayOut();
    }
}

void LoginBonusUI::UpdateAndroidBackKey() {
    UIUtility::UpdateAndroidBackKey(m_SkipButton);
}

void LoginBonusUI::Destroy() {
    // There is no loader if Setup never ran. It is updated once more by hand, since otherwise only
    // UpdateWaitPrepare does so.
    if (m_Loader) {
        m_Loader->UnloadAll();
        m_Loader->Update();
    }
    GetNode()->Destroy();
}
