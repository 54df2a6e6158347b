/*
 * Drives what is drawn over a summoning, from the first tap to the result list. The pieces are
 * small components that advance in their own Update, by timers, load checks or the end of an
 * animation, and GachaPlayUI opens and closes them for its caller. Setup has to run first: it ties
 * the closing of the main groups to a return to Idle and then to a public event. The caller moves
 * on by listening to those events or by polling the IsComplete and IsLoading tests. Destroy lets
 * go of the pictures that were loaded on the way.
 */
#include "gacha/play/GachaPlayUI.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "assets/sprites/SpriteManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "gacha/bonus/BonusWindowGroup.h"
#include "gacha/flavor/GachaCharaFlavor.h"
#include "gacha/play/GachaResult.h"
#include "gacha/tables/GachaItemLabelListDB.h"
#include "growth/arousal/ArousalPopupUI.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/ui/ADVTalkCustomWindow.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(GachaCutIn, m_Text, m_DisplayTimeNoVoice, m_DisplayTimeAfterPlayedVoice, m_TalkWindow,
       m_SetTalkWindowDefaultFontSize, m_TalkWindowDefaultFontSize, m_SetTalkWindowTextSizeDeltaY,
       m_TalkWindowTextSizeDeltaY, m_SetTalkWindowTextLocalPositionY, m_TalkWindowTextLocalPositionY,
       m_SetTalkWindowTextLineSpacing, m_TalkWindowTextLineSpacing, m_TalkWindowFrameSprite, m_BalloonProtrsionSprite,
       m_FitBalloonProtrsionRect);
FIELDS(GachaShowChara, m_CharaIllust, m_Animation);
REQUIRED(GachaShowChara, m_CharaIllust);
FIELDS(GachaAppearCutIn, m_CharaIllust, m_Speed, m_DisplayCutSec, m_FadeOutSec, m_FadeWaitSec, m_FadeInSec);
REQUIRED(GachaAppearCutIn, m_CharaIllust);
FIELDS(GachaItemLabel, m_Image, m_Root, m_Animation);
FIELDS(GachaPlayUI, m_StateController, m_WaitTouchGroup, m_GachaCutIn, m_GachaShowChara, m_GachaAppearCutIn,
       m_GachaShowItem, m_GachaItemLabel, m_CharaFlavor, m_GachaResult, m_AllSkipButton, m_BonusWindowGroup,
       m_RedrawConfirmGroup, m_NpcIllust, m_WaitTapNpc, m_ReplayWindow);
// m_BonusWindowGroup, m_NpcIllust and m_WaitTapNpc are fields but are not required here, so the
// methods below test them for null before each use. The required ones are mostly used without a
// test.
REQUIRED(GachaPlayUI, m_StateController, m_WaitTouchGroup, m_GachaCutIn, m_GachaShowChara, m_GachaAppearCutIn,
         m_GachaShowItem, m_GachaItemLabel, m_CharaFlavor, m_GachaResult, m_AllSkipButton, m_RedrawConfirmGroup);
METHODS(GachaPlayUI, OnClickCallBack, OnClickReplayYesCallBack, OnClickReplayNoCallBack, OpenmBonusWindow,
        OnClickBonusClose, PlayInNpc, PlayOutNpc);
FIELDS(GachaWaitTapNpc, m_NpcIllust, m_Anim);

namespace {

using eUIState = GachaPlayUI::eUIState;

// Used both for reading ahead and for loading in Setup. The two have to name the same path, or the
// read done ahead does not serve the load.
constexpr std::string_view AROUSAL_POPUP = "ui/growth/ArousalPopup";
constexpr std::string_view AROUSAL_RESULT = "ui/growth/ArousalResult";

// One fade serves the whole game, so a colour or ratio set here stays on the screen until
// something changes it.
FadeManager& ScreenFade() {
    return *GameSystem::Inst()->FadeMng();
}

VoiceController& Voices() {
    return *GameSystem::Inst()->VoiceCtrl();
}

} // namespace

// ---- The talk cut-in ----

void GachaCutIn::Open(const std::string& text, const std::string& cueSheet, const std::string& cueName) {
    // This has to come before the voice request, because it resets the request id to -1.
    // Auto-close is on, so Update closes the line once the voice is over.
    OpenMessageOnly(text, true);
    m_VoiceCtrlReqID = Voices().Request(cueSheet, cueName, {}, {}, {}, {}, true);
}

void GachaCutIn::OpenMessageOnly(const std::string& text, bool isAutoClose) {
    UIGroup::Open();
    // A talk window found among the children replaces the one held so far; when none is found, the
    // held one, if there is one, is kept.
    if (const auto found = GetNode()->GetComponentInChildren<ADVTalkCustomWindow>()) {
        m_TalkWindow = found;
    }
    if (m_TalkWindow) {
        SetupTalkWindow();
        m_TalkWindow->SetText(text, ADVTalkCustomWindow::eTextState::Start);
    }
    if (m_Text) {
        m_Text->SetText(text);
    }
    m_IsAutoClose = isAutoClose;
    m_TimeCount = 0;
    // A line shown alone has no voice; Open asks for its voice after this.
    m_VoiceCtrlReqID = -1;
}

void GachaCutIn::SetupTalkWindow() {
    ADVTalkCustomWindow& box = *m_TalkWindow;
    box.Setup();
    // The window types through a parser of its own; a line of the summoner names no story.
    box.SetupParser(nullptr);
    if (m_TalkWindowFrameSprite) {
        box.SetTalkWindowFrameSprite(m_TalkWindowFrameSprite);
    }
    // Each setting has a flag of its own. With the flag off the window keeps its own value, and
    // the -1 that the field starts with is not passed on.
    if (m_SetTalkWindowDefaultFontSize) {
        box.SetFontSize(m_TalkWindowDefaultFontSize);
    }
    if (m_SetTalkWindowTextSizeDeltaY) {
        box.SetTalkWindowFrameSizeDeltaY(m_TalkWindowTextSizeDeltaY);
    }
    // The offset moves the text from where it is, so it is added at the first opening only: added at every opening,
    // the line would creep down the box a little more each time.
    if (m_SetTalkWindowTextLocalPositionY && !std::exchange(m_IsOffsetApplied, true)) {
        box.AddTalkWindowTextLocalPositionY(m_TalkWindowTextLocalPositionY);
    }
    if (m_SetTalkWindowTextLineSpacing) {
        box.SetLineSpacing(m_TalkWindowTextLineSpacing);
    }
    box.SetBalloonProtrsionData(m_BalloonProtrsionSprite, m_FitBalloonProtrsionRect);
    box.SetPenActive(false);
    box.SetHeightVariable(false);
}

void GachaCutIn::SetTalker(int charaID) {
    SetTalker(CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID).m_Name);
}

void GachaCutIn::SetTalker(const std::string& name) {
    // The window may be found only while the line opens, so a name given before the first opening
    // can be dropped. Call this after Open or OpenMessageOnly.
    if (m_TalkWindow) {
        m_TalkWindow->SetTalker(name);
    }
}

void GachaCutIn::Destroy() {
    if (m_TalkWindow) {
        m_TalkWindow->SetTalkWindowFrameSprite(nullptr);
        m_TalkWindow->SetBalloonProtrsionData(nullptr, nullptr);
    }
}

void GachaCutIn::Close() {
    UIGroup::Close();
    // The id goes back to -1 as it is handed over, so a second Close does not stop the same
    // request twice. A line without a voice has -1 from the start and skips this.
    if (m_VoiceCtrlReqID != -1) {
        Voices().StopRequest(std::exchange(m_VoiceCtrlReqID, -1));
    }
}

void GachaCutIn::Update() {
    UIGroup::Update();
    // Time is counted only while the group is idle, so the opening movement does not shorten the
    // reading time. A line opened without auto-close stays until somebody calls Close.
    if (!IsIdle() || !m_IsAutoClose) {
        return;
    }
    if (m_VoiceCtrlReqID == -1) {
        m_TimeCount += Time::Delta();
        // A negative display time switches the timer off, and a line without a voice then stays
        // until Close is called. With the default of 4.5 it closes on the first frame past 4.5
        // seconds.
        if (m_DisplayTimeNoVoice >= 0 && m_TimeCount > m_DisplayTimeNoVoice) {
            Close();
        }
        return;
    }
    if (Voices().IsPlaying(m_VoiceCtrlReqID)) {
        return;
    }
    // The count starts only when the voice has stopped. With the default of 1.0, a voice that ends
    // 3 seconds after the box came to rest closes the line just after 4 seconds.
    m_TimeCount += Time::Delta();
    if (m_TimeCount > m_DisplayTimeAfterPlayedVoice) {
        Close();
    }
}

// ---- The card ----

void GachaShowChara::LoadCharaIllust(int charaID) {
    // Asking again for the character already held is free, so a caller may load ahead and ask once
    // more later without starting a second load.
    if (charaID == m_CharaID) {
        return;
    }
    m_CharaID = charaID;
    m_CharaIllust->Apply(charaID, false, CharaIllust::eCharaIllustType::Card);
}

bool GachaShowChara::IsLoadingCharaIllust() const {
    // An id of -1 means that no picture was asked for. That counts as not loading, so a caller
    // that waits on this does not wait for a picture nobody requested.
    return m_CharaID != -1 && !m_CharaIllust->IsDoneLoad();
}

void GachaShowChara::PlayAnim(int index) {
    if (m_Animation) {
        m_Animation->Play(Format("GachaCharaIn{0}", index));
    }
}

void GachaShowChara::ReleaseIllust() {
    m_CharaIllust->Destroy();
    // Without this reset, the next LoadCharaIllust for the same character would take the released
    // picture for a loaded one and return early.
    m_CharaID = -1;
}

void GachaShowChara::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    // The picture is let go only after the closing movement has ended, since the card is still in
    // view until then.
    ReleaseIllust();
}

// ---- The appear cut-in ----

void GachaAppearCutIn::Prepare(int charaID, const std::vector<float>& illustPosOffsets) {
    m_CutInIndex = 0;
    // The list is not empty after this line, which Update relies on when it takes size() - 1 as
    // the last index.
    m_IllustPosOffsets = illustPosOffsets.empty()
                             ? std::vector<float>(DEFAULT_ILLUST_POS_OFFSETS.begin(), DEFAULT_ILLUST_POS_OFFSETS.end())
                             : illustPosOffsets;
    GetNode()->SetActive(true);
    m_CharaIllust->Apply(charaID, false, CharaIllust::eCharaIllustType::Full);
    // The screen turns fully white at once, without a fade, so the picture loads behind it. The
    // first cut then fades in from this white.
    ScreenFade().SetColor(Color::White());
    ScreenFade().SetFadeRatio(1);
    m_IsDonePrepare = false;
    m_Step = eStep::Preparing;
}

bool GachaAppearCutIn::Play() {
    // The picture is still loading, or Prepare was not called. Nothing is queued, so the caller
    // has to try again until this returns true.
    if (!m_IsDonePrepare) {
        return false;
    }
    m_Step = eStep::Playing_0;
    return true;
}

bool GachaAppearCutIn::IsPlaying() const {
    return m_Step == eStep::Playing_0 || m_Step == eStep::Playing_1 || m_Step == eStep::Playing_2;
}

void GachaAppearCutIn::Destroy() {
    m_IsDonePrepare = false;
    m_CharaIllust->Destroy();
    GetNode()->SetActive(false);
    // A cut-in taken down in the middle is no longer playing, and one shown again starts from its preparation.
    m_Step = eStep::None;
}

void GachaAppearCutIn::SetPivot(float y) {
    // The pivot is a share of the picture's height, so it is held between 0 and 1. The clamped
    // value is stored, and the drift of the next frame starts from there.
    m_Pivot = std::clamp(y, 0.0f, 1.0f);
    m_CharaIllust->GetNode()->SetPivot({0.5f, m_Pivot});
}

void GachaAppearCutIn::Update() {
    const float dt = Time::Delta();
    // One cut runs through Playing_0, Playing_1 and Playing_2, and the steps repeat for each cut.
    // With the default values the first cut starts at pivot 0.1, drifts 0.01 a second to about
    // 0.13 in 3 seconds of display, and reaches about 0.14 by the end of the 1 second fade out.
    // The second cut starts again from 0.7.
    switch (m_Step) {
    case eStep::Preparing:
        if (m_CharaIllust->IsDoneLoad()) {
            // The step returns to None here, the same value as before Prepare, so readiness can be
            // read from IsDonePrepare but not from the step.
            m_IsDonePrepare = true;
            m_Step = eStep::None;
        }
        break;
    case eStep::Playing_0:
        // A character's table may give fewer offsets than there are cuts: the later cuts keep its last one, rather
        // than reading past the list.
        SetPivot(m_IllustPosOffsets.at(std::min<size_t>(m_CutInIndex, m_IllustPosOffsets.size() - 1)));
        // The fade in runs inside the display time, since Playing_1 starts counting on the next
        // frame. With the defaults, 1 of the 3 seconds is spent fading in.
        ScreenFade().FadeIn(Color::White(), m_FadeInSec);
        m_t = 0;
        m_Step = eStep::Playing_1;
        break;
    case eStep::Playing_1:
        SetPivot(m_Pivot + m_Speed * dt);
        m_t += dt;
        if (m_t >= m_DisplayCutSec) {
            ScreenFade().FadeOut(Color::White(), m_FadeOutSec);
            m_t = 0;
            m_Step = eStep::Playing_2;
        }
        break;
    case eStep::Playing_2:
        // The picture keeps drifting while the white comes over it, so it is not seen to stop
        // before the cut ends.
        SetPivot(m_Pivot + m_Speed * dt);
        if (!ScreenFade().IsComplete()) {
            break;
        }
        // The wait is counted from the end of the fade. With the default wait of 0, the step moves
        // on in the same frame in which the fade is found complete.
        m_t += dt;
        if (m_t >= m_FadeWaitSec) {
            // The index is raised before the test: after the first cut it becomes 1, which is
            // below 2, and the second cut starts; after the second it becomes 2 and the sequence
            // ends. The last fade out is not undone here, so the screen is still white when
            // IsPlaying turns false.
            if (++m_CutInIndex < CUT_NUM) {
                m_t = 0;
                m_Step = eStep::Playing_0;
            } else {
                // m_IsDonePrepare stays true until Destroy or another Prepare, so Play can run the
                // cuts again from the first.
                m_CutInIndex = 0;
                m_Step = eStep::None;
            }
        }
        break;
    case eStep::None: break;
    }
}

// ---- The item label ----

void GachaItemLabel::ReleaseHandlers() {
    for (Ref<SpriteHandler>& handler : m_Handler) {
        if (handler) {
            GameSystem::Inst()->SpriteMng()->Unload(handler);
            // An empty slot means that there is nothing to unload and nothing to wait for; both
            // this loop and Update skip it.
            handler = nullptr;
        }
    }
}

void GachaItemLabel::Play(int itemID) {
    GetNode()->SetActive(true);
    // The contents stay hidden while the node itself is active, and are shown only when all the
    // pictures are there.
    if (m_Root) {
        m_Root->SetActive(false);
    }
    ReleaseHandlers();
    const auto& rows = DatabaseManager::Current().GetGachaItemLabelListDB().m_Params;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.m_ItemID == itemID; });
    // An item without a row leaves the three slots empty. Update then has nothing to wait for, and
    // the label still plays its movement and sound, with its pictures switched off.
    if (row != rows.end()) {
        SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
        m_Handler[ToInt(eImage::Top)] = sprites.LoadAsyncGachaItemLabelIcon(row->m_ResourcePath0);
        m_Handler[ToInt(eImage::Bottom)] = sprites.LoadAsyncGachaItemLabelIcon(row->m_ResourcePath1);
        // The two other names come from the table, but this one is built from the id: item 1234
        // asks for "GachaItem_1234".
        m_Handler[ToInt(eImage::Item)] = sprites.LoadAsyncGachaItemLabelIcon("GachaItem_" + std::to_string(itemID));
    }
    // The pictures of an earlier label were just released, so the images are switched off until
    // Update gives each its new one.
    for (const Handle<Image>& image : m_Image) {
        if (image) {
            image->SetEnabled(false);
        }
    }
    m_Step = eStep::Prepare;
}

void GachaItemLabel::Stop() {
    // The pictures stay loaded after a stop; the next Play or Destroy releases them.
    GetNode()->SetActive(false);
    m_Step = eStep::None;
}

void GachaItemLabel::Destroy() {
    ReleaseHandlers();
}

void GachaItemLabel::Update() {
    switch (m_Step) {
    case eStep::Prepare: {
        bool isLoading = false;
        // m_Handler and m_Image are both indexed by eImage and have three slots each, so one index
        // fits both.
        for (size_t i = 0; i < m_Handler.size(); ++i) {
            if (!m_Handler[i]) {
                continue;
            }
            if (m_Handler[i]->IsAvailable()) {
                if (m_Image[i]) {
                    m_Image[i]->SetSprite(m_Handler[i]->Obj());
                    m_Image[i]->SetEnabled(true);
                }
            } else {
                // One missing picture holds the whole label back. Those already there are simply
                // set again on each frame until the last one arrives.
                isLoading = true;
            }
        }
        if (!isLoading) {
            m_Step = eStep::Play;
        }
        break;
    }
    case eStep::Play:
        if (m_Root) {
            m_Root->SetActive(true);
        }
        if (m_Animation) {
            m_Animation->PlayIn();
        }
        GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::GACHA_04);
        m_Step = eStep::PlayWait;
        break;
    case eStep::PlayWait:
        // A label without an animation has nothing to wait for and ends on the next step.
        if (!m_Animation || m_Animation->IsEnd()) {
            m_Step = eStep::Finish;
        }
        break;
    case eStep::Finish:
        GetNode()->SetActive(false);
        // IsCompleteOpenShowItem waits for this None, so the item counts as shown once the label
        // has finished.
        m_Step = eStep::None;
        break;
    case eStep::None: break;
    }
}

// ---- The waiting summoner ----

void GachaWaitTapNpc::Setup() {
    if (m_NpcIllust) {
        m_NpcIllust->Apply(eNpc::Summon);
    }
}

void GachaWaitTapNpc::SetEnableAnim(bool enabled) {
    m_IsEnableAnim = enabled;
    if (!enabled && m_Anim) {
        // Back to its rest.
        m_Anim->SetState(AnimUIPlayer::STATE_WAIT);
    }
}

void GachaWaitTapNpc::Update() {
    // The pause is counted only after the last movement has ended. While the movement is disabled
    // the count keeps its value and goes on from there later.
    if (!m_IsEnableAnim || !m_Anim || !m_Anim->IsEnd()) {
        return;
    }
    m_Wait -= Time::Delta();
    if (m_Wait <= 0) {
        m_Anim->PlayIn();
        // Both bounds are 2.0 at present, so the pause comes to 2 seconds each time; setting them
        // apart makes it vary.
        m_Wait = Random::Range(MIN_WAIT, MAX_WAIT);
    }
}

// ---- The screen ----

std::vector<Ref<ResourcePrefetch>> GachaPlayUI::ReadArousalScreensAhead() {
    return {Resources::Prefetch(AROUSAL_POPUP), Resources::Prefetch(AROUSAL_RESULT)};
}

void GachaPlayUI::Setup() {
    // The arousal screens are shared with the present box: the screen lays its own copies over itself. The scene reads
    // them ahead while it loads, so that this frame finds them read.
    if (!m_ArousalPopupUI) {
        m_ArousalPopupUI =
            Resources::Load<LayoutAsset>(AROUSAL_POPUP)->Instantiate(GetNode())->GetComponent<ArousalPopupUI>();
    }
    if (!m_ArousalResultUI) {
        m_ArousalResultUI =
            Resources::Load<LayoutAsset>(AROUSAL_RESULT)->Instantiate(GetNode())->GetComponent<ArousalResultUI>();
    }
    if (m_NpcIllust) {
        m_NpcIllust->Apply(eNpc::Summon);
    }
    if (m_WaitTapNpc) {
        m_WaitTapNpc->Setup();
    }
    // In this handler and the ones below, the state returns to Idle before the event is raised. A
    // listener can then open the next group at once, which ChangeState would otherwise be asked to
    // do from a state that has no registered way there.
    m_WaitTouchGroup->OnClose() += Bind(this, [this] {
        m_StateController->ChangeState(ToInt(eUIState::Idle));
        OnCloseWaitTouch();
    });
    m_GachaCutIn->OnClose() += Bind(this, [this] {
        m_StateController->ChangeState(ToInt(eUIState::Idle));
        OnCloseCutIn();
    });
    m_GachaShowChara->OnEnd() += Bind(this, [this] {
        m_StateController->ChangeState(ToInt(eUIState::Idle));
        OnCloseShowChara();
    });
    m_CharaFlavor->OnEnd() += Bind(this, [this] {
        m_StateController->ChangeState(ToInt(eUIState::Idle));
        OnCloseCharaFlavors();
    });
    m_GachaResult->Setup();
    m_GachaResult->OnClickClose += Bind(this, [this] { OnClickCloseResult(); });
    m_GachaResult->OnClickRedraw += Bind(this, [this] { OnClickRedraw(); });
    m_GachaResult->OnEnd() += Bind(this, [this] {
        m_StateController->ChangeState(ToInt(eUIState::Idle));
        OnCloseResult();
    });
    m_StateController->Setup(ToInt(eUIState::Num), ToInt(eUIState::Idle), false);
    for (const eUIState state :
         {eUIState::WaitTouch, eUIState::CutIn, eUIState::ShowChara, eUIState::CharaFlavor, eUIState::Result}) {
        // Each of the five states is paired with Idle, and no two of them with each other, so one
        // group hands over to the next by way of Idle.
        m_StateController->AddTransitEach(ToInt(eUIState::Idle), ToInt(state), true);
    }
    if (m_BonusWindowGroup) {
        m_BonusWindowGroup->Setup();
    }
    m_AllSkipButton->GetNode()->SetActive(false);
}

void GachaPlayUI::OnCreate() {
    MenuUIBase::OnCreate();
    // Hidden from the start, not only from Setup: the scene sets the screen up a frame after it comes.
    if (m_AllSkipButton) {
        m_AllSkipButton->GetNode()->SetActive(false);
    }
}

bool GachaPlayUI::IsMenuEnd() {
    return m_StateController && m_StateController->NowState() == ToInt(eUIState::End);
}

bool GachaPlayUI::ChangeState(eUIState state) {
    // The result tells whether the change was accepted. OpenWaitTouchGroup and OpenCutIn open
    // their group only when it was.
    return m_StateController->ChangeState(ToInt(state));
}

GachaPlayUI::eUIState GachaPlayUI::State() const {
    return static_cast<eUIState>(m_StateController->NowState());
}

bool GachaPlayUI::IsIdle() const {
    return State() == eUIState::Idle;
}

void GachaPlayUI::Update() {
    UIUtility::UpdateAndroidBackKey(m_AllSkipButton);
}

void GachaPlayUI::SetOnClickAllSkipButtonCallback(Callback<> callback) {
    // The old handler is dropped first, so a tap runs one callback however often this is set. An
    // empty callback leaves the button hidden and without a handler.
    m_AllSkipButton->OnClick().Clear();
    // This reads the callback before it is moved into the event below; after the move it could no
    // longer be relied on to tell whether one was given.
    m_AllSkipButton->GetNode()->SetActive(static_cast<bool>(callback));
    if (callback) {
        m_AllSkipButton->OnClick() += std::move(callback);
    }
}

void GachaPlayUI::LoadCharaIllust(int charaID) {
    m_GachaShowChara->LoadCharaIllust(charaID);
}

bool GachaPlayUI::IsLoadingCharaIllust() const {
    return m_GachaShowChara->IsLoadingCharaIllust();
}

void GachaPlayUI::OpenWaitTouchGroup() {
    if (!ChangeState(eUIState::WaitTouch)) {
        return;
    }
    m_WaitTouchGroup->Open();
    if (m_WaitTapNpc) {
        m_WaitTapNpc->SetEnableAnim(true);
    }
}

void GachaPlayUI::CloseWaitTouchGroup() {
    if (m_WaitTapNpc) {
        m_WaitTapNpc->SetEnableAnim(false);
    }
    m_WaitTouchGroup->Close();
}

void GachaPlayUI::OpenCutIn(const std::string& text, const std::string& cueSheet, const std::string& cueName) {
    // When the change is refused, the line is dropped: nothing opens, no voice is requested, and
    // OnCloseCutIn will not follow from this call.
    if (ChangeState(eUIState::CutIn)) {
        m_GachaCutIn->Open(text, cueSheet, cueName);
    }
}

void GachaPlayUI::CloseCutIn() {
    m_GachaCutIn->Close();
}

void GachaPlayUI::OpenShowChara(bool highAnim) {
    // The card opens without ChangeState, so State and IsIdle do not tell that it is on the
    // screen. Use IsCompleteOpenShowChara and IsCompleteCloseShowChara to follow it.
    m_GachaShowChara->Open();
    m_GachaShowChara->PlayAnim(highAnim ? 1 : 0);
}

void GachaPlayUI::CloseShowChara() {
    m_GachaShowChara->Close();
}

bool GachaPlayUI::IsCompleteOpenShowChara() const {
    return m_GachaShowChara->IsIdle();
}

bool GachaPlayUI::IsCompleteCloseShowChara() const {
    return m_GachaShowChara->State() == UIGroup::eState::Hide;
}

void GachaPlayUI::OpenShowItem(int itemID) {
    m_GachaShowItem->Open();
    m_GachaItemLabel->Play(itemID);
}

void GachaPlayUI::CloseShowItem() {
    // Closing is skipped unless the group is open or coming in, so this may be called when no item
    // was shown.
    if (m_GachaShowItem->IsOpenOrIn()) {
        m_GachaShowItem->Close();
    }
}

bool GachaPlayUI::IsCompleteOpenShowItem() const {
    // The label decides this, not the group. None is also its step before the first Play and after
    // Stop, so a label cut short by a tap counts as complete too.
    return m_GachaItemLabel->Step() == GachaItemLabel::eStep::None;
}

bool GachaPlayUI::IsCompleteCloseShowItem() const {
    return m_GachaShowItem->State() == UIGroup::eState::Hide;
}

void GachaPlayUI::AbortOnAllSkip() {
    // The groups are put away with Hide rather than Close. The wait for the first tap and the
    // result list are not touched.
    m_GachaCutIn->Hide();
    m_GachaShowChara->Hide();
    m_GachaShowItem->Hide();
}

void GachaPlayUI::OpenCharaFlavors(const std::vector<int>& charaIDs) {
    m_CharaFlavor->SetCharaIDs(charaIDs);
    m_CharaFlavor->Open();
}

void GachaPlayUI::OpenResult(const std::vector<Gacha::Result>& gachaResults,
                             const std::vector<Gacha::BonusItem>& bonusItems, const Ref<GachaData>& gachaData) {
    // Whoever wants these events has to subscribe after this call, because earlier handlers are
    // lost here. The bindings made in Setup sit on the events of m_GachaResult itself and stay.
    OnClickRedraw.Clear();
    OnCloseResult.Clear();
    OnClickCloseResult.Clear();
    m_GachaResult->Open(gachaResults, bonusItems, gachaData);
}

void GachaPlayUI::CloseResult() {
    m_GachaResult->Close();
}

void GachaPlayUI::OpenRedrawConfirmGroup(const std::string& title, const std::string& mainText,
                                         const std::string& subText, const std::string& warningText,
                                         Callback<> onClickDecideButtonCallback) {
    m_RedrawConfirmGroup->Setup(title, mainText, subText, warningText, std::move(onClickDecideButtonCallback));
    m_RedrawConfirmGroup->Open();
}

void GachaPlayUI::OpenRedrawConfirmGroup(const std::string& title, const std::string& mainText,
                                         const std::string& subText) {
    // The short form passes an empty warning and no callback for the decide button.
    OpenRedrawConfirmGroup(title, mainText, subText, {}, {});
}

void GachaPlayUI::OnClickCallBack() {
    // The label is stopped before the event goes out, so a listener that asks
    // IsCompleteOpenShowItem during this tap already gets true.
    if (m_GachaItemLabel->IsPlaying()) {
        m_GachaItemLabel->Stop();
    }
    OnClick();
    // This is tested after the listeners have run, so it sees whatever they have just opened or
    // closed.
    if (m_CharaFlavor->GetNode()->IsActiveInHierarchy()) {
        m_CharaFlavor->GoNext();
    }
}

void GachaPlayUI::OpenReplayWindow(Callback<> onClickYes, Callback<> onClickNo) {
    OnClickReplayYes = std::move(onClickYes);
    OnClickReplayNo = std::move(onClickNo);
    if (m_ReplayWindow) {
        m_ReplayWindow->Open();
    }
}

void GachaPlayUI::OnClickReplayYesCallBack() {
    // The answer runs while the window is still open, and the window closes after it. The callback
    // is not cleared; the next OpenReplayWindow replaces both.
    if (OnClickReplayYes) {
        OnClickReplayYes();
    }
    m_ReplayWindow->Close();
}

void GachaPlayUI::OnClickReplayNoCallBack() {
    if (OnClickReplayNo) {
        OnClickReplayNo();
    }
    m_ReplayWindow->Close();
}

void GachaPlayUI::OpenmBonusWindow() {
    if (m_BonusWindowGroup) {
        m_BonusWindowGroup->Open();
    }
}

void GachaPlayUI::OnClickBonusClose() {
    if (m_BonusWindowGroup) {
        m_BonusWindowGroup->Close();
    }
    // Leaving the bonus window also closes the result list, and this happens even when the layout
    // has no bonus window.
    m_GachaResult->Close();
}

void GachaPlayUI::PlayInNpc() {
    // The pointer is null when there is no picture or when its node carries no player, and the
    // call then does nothing.
    if (const auto anim = m_NpcIllust ? m_NpcIllust->GetComponent<AnimUIPlayer>() : nullptr) {
        anim->PlayIn();
    }
}

void GachaPlayUI::PlayOutNpc() {
    if (const auto anim = m_NpcIllust ? m_NpcIllust->GetComponent<AnimUIPlayer>() : nullptr) {
        anim->PlayOut();
    }
}

void GachaPlayUI::Destroy() {
    m_GachaShowChara->ReleaseIllust();
    m_CharaFlavor->Destroy();
    m_GachaAppearCutIn->Destroy();
    m_GachaItemLabel->Destroy();
    // Both lines, the result's and the summoning's, put their frame and tail pictures into their talk windows: both
    // take them back.
    if (const Handle<GachaCutIn>& resultLine = m_GachaResult->GetCutIn()) {
        resultLine->Destroy();
    }
    m_GachaCutIn->Destroy();
}

void GachaPlayUI::OnDestroy() {
    if (m_AllSkipButton) {
        // The button is inactive whenever no skip callback is set, so inactive children have to be
        // included or their images would keep their sprites.
        for (const Handle<Image>& image : m_AllSkipButton->GetComponentsInChildren<Image>(Inactive::Include)) {
            image->SetSprite(nullptr);
        }
    }
    // Destroy uses its members without testing them, so it runs only when this required one is
    // filled in. It may already have been called from outside; the label's slots are then empty
    // and are not unloaded twice.
    if (m_GachaShowChara) {
        Destroy();
    }
    MenuUIBase::OnDestroy();
}
