// The presentation of a draw, card after card, then the introductions, the result list and what follows it.

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "character/tables/CharacterIllustOffsetDB.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "gacha/play/GachaPlayScene.h"
#include "gacha/play/GachaPlayUI.h"
#include "gacha/tables/GachaCutInListDB.h"
#include "growth/arousal/ArousalLvUp.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIUtility.h"

namespace {

using eMainStep = GachaPlayScene::eMainStep;
using eAnimType = GachaPlayScene::eAnimType;
using WWWTypes::ResultCode;

constexpr const char* VOICE_TAP_TO_START = "voice_gacha_000";

GameSystem& Game() {
    return *GameSystem::Inst();
}

FadeManager& ScreenFade() {
    return *Game().FadeMng();
}

// Tells OnClickCloseResult that this draw belongs to the tutorial, which is settled by a different
// request.
bool IsTutorialGachaAfterPlay() {
    return Game().TutorialMng()->GetTutoarialSeq() == eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay;
}

} // namespace

// Must follow each change of m_PlayIndex, since the rarity and the magic circle are taken from
// this cached pointer. It becomes null when there is no current result or the table lacks the
// character.
void GachaPlayScene::ReadCharaListParam() {
    const Gacha::Result* result = CurrentGachaResult();
    m_CharaListParam =
        result ? CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), result->m_CharaID)
               : nullptr;
}

// A card without a table entry counts as Star1, so it plays the level 1 branch instead of stopping
// the draw.
eRare GachaPlayScene::CurrentRare() const {
    return m_CharaListParam ? m_CharaListParam->m_Rare : eRare::Star1;
}

// Without a model this is false, so the steps that wait for an animation to end pass straight on.
bool GachaPlayScene::IsModelPlaying() const {
    return m_GachaObjectHandler && m_GachaObjectHandler->IsPlaying();
}

// Covers the screen in full white and clears it over 0.37 seconds. The ratio is set to 1 first, so
// the cut between two animations is hidden from the first frame of the flash.
void GachaPlayScene::WhiteFlash() {
    ScreenFade().SetColor(Color::White());
    ScreenFade().SetFadeRatio(1);
    ScreenFade().FadeIn(Color::White(), GACHA_FADE_IN_SEC_ON_BRANCH_LOOP);
}

// Brings the model to rest and undoes what a clip may have left behind in particles, mesh
// visibility and camera. Used where the flow leaves an animation: on both skips and before the
// introductions.
void GachaPlayScene::StopModel() {
    if (m_GachaObjectHandler) {
        m_GachaObjectHandler->Pause();
        m_GachaObjectHandler->KillParticle();
        m_GachaObjectHandler->ResetMeshVisibility();
        m_GachaObjectHandler->ResetCamera();
    }
}

// Both ways into a card's branch meet here: after the opening for the first card, and right after
// loading for later ones. Level 3 gets its own chain of waiting steps for the cut-ins, while
// levels 1 and 2 share PlayBranch_Wait.
void GachaPlayScene::BranchStart() {
    const eRare rare = CurrentRare();
    if (m_GachaObjectHandler) {
        m_GachaObjectHandler->Play(RareToAnimType(rare, false), 0);
    }
    const int lv = RareToLv(rare);
    m_GachaSounds[lv == 3 ? BRANCH_LV3 : lv == 2 ? BRANCH_LV2 : BRANCH_LV1].Play();
    SetMainStep(lv == 3 ? eMainStep::PlayBranch_lv3_Wait_0 : eMainStep::PlayBranch_Wait);
}

eAnimType GachaPlayScene::PlayBranchLoop() {
    const eRare rare = CurrentRare();
    const eAnimType anim = RareToAnimType(rare, true);
    if (m_GachaObjectHandler) {
        // Clears what the branch animation left before the loop starts, as the loop may also begin
        // in the middle of a branch after a single skip.
        m_GachaObjectHandler->KillParticle();
        m_GachaObjectHandler->ResetMeshVisibility();
        m_GachaObjectHandler->Play(anim, 0);
    }
    // The flag is true for Star4 and Star5 and false for Star3 and below.
    m_UI->OpenShowChara(rare > eRare::Star3);
    const int lv = RareToLv(rare);
    m_GachaSounds[lv == 3 ? FINISH_LV3 : lv == 2 ? FINISH_LV2 : FINISH_LV1].Play();
    // FINISH_LOOP sounds on until Main_CurrentEnd stops it or a skip stops all sounds.
    m_GachaSounds[FINISH_LOOP].Play();
    return anim;
}

void GachaPlayScene::OnCutIn() {
    const Gacha::Result* result = CurrentGachaResult();
    const int row = FindCutInRow(result ? result->m_CharaID : -1);
    if (row >= 0) {
        const GachaCutInListDB_Param& param = DatabaseManager::Current().GetGachaCutInListDB().m_Params[row];
        m_UI->OpenCutIn(param.m_CutInText, VOICE_DORWEN_CUE_SHEET, param.m_CutInVoiceCueName);
    }
    // Set even when the table offered no row. Main_PlayBranchLv3Wait0 waits for this flag and a
    // closed cut-in group, so without it the draw would stay in that step.
    m_IsOpenedCutIn = true;
}

void GachaPlayScene::ApplySkips() {
    // Compares by the order of eMainStep: First and the two loading steps lie before
    // FirstFadeIn_Wait. A skip asked for while a picture loads is kept in its flag and takes
    // effect once loading is over. New steps must be placed in the enum with this in mind.
    const bool isSkippable = m_MainStep == eMainStep::None || m_MainStep >= eMainStep::FirstFadeIn_Wait;
    // Skipping everything is tested first and so wins over a single skip. The executed flags keep
    // a skip from being restarted in each frame while its own steps run.
    if (m_AllGachaPlaySkipped && isSkippable && !m_AllGachaPlaySkippExecuted) {
        SetMainStep(eMainStep::AllSkip_0);
    } else if (m_SingleGachaPlaySkipped && isSkippable && !m_SingleGachaPlaySkippExecuted) {
        SetMainStep(eMainStep::SingleSkip_0);
    }
}

void GachaPlayScene::UpdateMainSteps() {
    // Runs before the steps, so delayed sounds keep their time whichever step is active.
    for (GachaSound& sound : m_GachaSounds) {
        sound.Update();
    }
    // Applied before the switch, so a skip replaces the current step in this same frame.
    ApplySkips();
    switch (m_MainStep) {
    case eMainStep::First: Main_First(); break;
    case eMainStep::LoadCharaIllust: Main_LoadCharaIllust(); break;
    case eMainStep::LoadCharaIllust_Wait: Main_LoadCharaIllustWait(); break;
    case eMainStep::FirstFadeIn_Wait: Main_FirstFadeInWait(); break;
    case eMainStep::PlayStart: Main_PlayStart(); break;
    case eMainStep::PlayStart_Wait: Main_PlayStartWait(); break;
    case eMainStep::PlayBranch_Wait: Main_PlayBranchWait(); break;
    case eMainStep::PlayBranch_lv3_Wait_0: Main_PlayBranchLv3Wait0(); break;
    case eMainStep::PlayBranch_lv3_Wait_1: Main_PlayBranchLv3Wait1(); break;
    case eMainStep::PlayBranch_lv3_Wait_2: Main_PlayBranchLv3Wait2(); break;
    case eMainStep::PlayBranch_lv3_Wait_3: Main_PlayBranchLv3Wait3(); break;
    case eMainStep::PlayBranch_lv3_Wait_4: Main_PlayBranchLv3Wait4(); break;
    case eMainStep::CurrentEnd: Main_CurrentEnd(); break;
    case eMainStep::CurrentEnd_Wait_0: Main_CurrentEndWait0(); break;
    case eMainStep::CurrentEnd_Wait_1: Main_CurrentEndWait1(); break;
    case eMainStep::Flavor: Main_Flavor(); break;
    case eMainStep::Result: Main_Result(); break;
    case eMainStep::Arousal: Main_Arousal(); break;
    case eMainStep::AllSkip_0: Main_AllSkip0(); break;
    case eMainStep::AllSkip_1: Main_AllSkip1(); break;
    case eMainStep::AllSkip_2: Main_AllSkip2(); break;
    case eMainStep::SingleSkip_0: Main_SingleSkip0(); break;
    // Waits for a tap or a window, whose handlers move on.
    case eMainStep::TapToStart:
    case eMainStep::PlayLoop_Wait:
    case eMainStep::Flavor_Wait:
    case eMainStep::Result_Wait:
    // Never entered.
    case eMainStep::None:
    case eMainStep::RePlayTransit_0:
    case eMainStep::RePlayTransit_1:
    case eMainStep::RePlayTransit_2:
    case eMainStep::SingleSkip_1:
    case eMainStep::SingleSkip_2:
    case eMainStep::End: break;
    }
}

void GachaPlayScene::Main_First() {
    m_PlayIndex = 0;
    m_IsRePlayed = false;
    m_SingleGachaPlaySkipped = m_AllGachaPlaySkipped = false;
    m_SingleGachaPlaySkippExecuted = m_AllGachaPlaySkippExecuted = false;
    m_IsOpenedCutIn = m_IsPlayedCutInLoop = false;
    m_PlayLoopStep = ePlayLoopStep::Chara;
    // Drops handlers from an earlier run, so the ones added below and in later steps are not
    // called twice for one tap.
    m_UI->OnClick.Clear();
    m_UI->OnClickCloseResult.Clear();
    m_UI->OnClickRedraw.Clear();
    m_UI->OnCloseResult.Clear();
    m_UI->OnCloseCharaFlavors.Clear();
    // A draw without results would read past its list: it has nothing to present and goes to its empty list.
    if (m_GachaResults.empty()) {
        SetMainStep(eMainStep::Result);
        return;
    }
    ReadCharaListParam();
    SetMainStep(eMainStep::LoadCharaIllust);
}

void GachaPlayScene::Main_LoadCharaIllust() {
    const Gacha::Result* result = CurrentGachaResult();
    m_UI->LoadCharaIllust(result ? result->m_CharaID : -1);
    // A single skip counts for one card, so its flags are reset here for the next. The flags for
    // skipping everything are left alone and last for the whole draw.
    m_SingleGachaPlaySkipped = m_SingleGachaPlaySkippExecuted = false;
    SetMainStep(eMainStep::LoadCharaIllust_Wait);
}

void GachaPlayScene::Main_LoadCharaIllustWait() {
    if (m_UI->IsLoadingCharaIllust()) {
        return;
    }
    // Each card must be able to show its cut-in and cut-in loop once, so the marks of the previous
    // card are removed before its branch starts.
    m_IsOpenedCutIn = m_IsPlayedCutInLoop = false;
    if (m_GachaObjectHandler) {
        m_GachaObjectHandler->ResetCamera();
    }
    // Only the first card waits for a tap and plays the opening; the music prepared earlier also
    // starts here.
    if (m_PlayIndex == 0) {
        m_UI->OpenWaitTouchGroup();
        Game().SoundMng()->ResumeBGM();
        SetMainStep(eMainStep::FirstFadeIn_Wait);
        return;
    }
    // Later cards skip the opening and go straight to their branch.
    if (m_GachaObjectHandler) {
        // Main_CurrentEnd faded the model out for the previous card, so its colour and meshes must
        // be restored before the next branch is visible.
        m_GachaObjectHandler->ResetMeshColor();
        m_GachaObjectHandler->ResetMeshVisibility();
        if (m_CharaListParam) {
            m_GachaObjectHandler->SetMagicCircle(m_CharaListParam->m_Class);
        }
    }
    BranchStart();
}

void GachaPlayScene::Main_FirstFadeInWait() {
    if (ScreenFade().IsComplete()) {
        // Taps are connected only after the fade, so an early tap cannot start the draw. Only the
        // first card passes this step, so the handler is added once.
        m_UI->OnClick += Bind(this, &GachaPlayScene::OnClick);
        SetMainStep(eMainStep::TapToStart);
    }
}

// Entered by the tap in OnClick. The magic circle is set before the clip starts, so the opening
// already shows the one for the card's class.
void GachaPlayScene::Main_PlayStart() {
    if (m_GachaObjectHandler) {
        if (m_CharaListParam) {
            m_GachaObjectHandler->SetMagicCircle(m_CharaListParam->m_Class);
        }
        m_GachaObjectHandler->Play(eAnimType::Start, 0);
    }
    m_GachaSounds[PLAY_START].Play();
    SetMainStep(eMainStep::PlayStart_Wait);
}

void GachaPlayScene::Main_PlayStartWait() {
    if (!IsModelPlaying()) {
        BranchStart();
    }
}

// For levels 1 and 2. When the branch clip has ended, the loop starts and the flash hides the
// change.
void GachaPlayScene::Main_PlayBranchWait() {
    if (!IsModelPlaying()) {
        PlayBranchLoop();
        WhiteFlash();
        SetMainStep(eMainStep::PlayLoop_Wait);
    }
}

void GachaPlayScene::Main_PlayBranchLv3Wait0() {
    // The flag lets this block run once, as the step itself stays active for as long as the
    // summoner's cut-in is open.
    if (!IsModelPlaying() && !m_IsPlayedCutInLoop) {
        m_IsPlayedCutInLoop = true;
        if (m_GachaObjectHandler) {
            m_GachaObjectHandler->Play(eAnimType::Branch_lv3_cutIn_loop, 0);
        }
        WhiteFlash();
        m_GachaSounds[BRANCH_LOOP_LV3].Play();
        OnCutIn();
    }
    // When no cut-in row was found, no group was opened and this can pass in the same frame as the
    // block above. Otherwise it waits until the group has closed, then fades to white over 0.4
    // seconds and swaps the looping sound for the one that leads to the full picture.
    if (m_IsOpenedCutIn && !m_UI->GetCutInGroup()->IsOpen()) {
        ScreenFade().FadeOut(Color::White(), GACHA_FADE_SEC);
        m_GachaSounds[BRANCH_LOOP_LV3].Stop();
        m_GachaSounds[APPEAR_CUTIN_PREV].Play();
        SetMainStep(eMainStep::PlayBranch_lv3_Wait_1);
    }
}

void GachaPlayScene::Main_PlayBranchLv3Wait1() {
    // The picture is prepared behind a screen that is fully white. A single skip arrives here with
    // that fade already requested at zero length.
    if (!ScreenFade().IsComplete()) {
        return;
    }
    const Gacha::Result* result = CurrentGachaResult();
    if (!result || result->m_ItemID != -1) {
        // A card that came as an item is no new face: no full picture.
        SetMainStep(eMainStep::PlayBranch_lv3_Wait_3);
        return;
    }
    const auto* offsets = DatabaseManager::Current().CharaIllustOffsetDB().Find(result->m_CharaID);
    // A character without an entry in the offset table gets an empty list of pivots, so the
    // missing entry does not stop the cut-in.
    m_UI->GetAppearCutIn()->Prepare(result->m_CharaID, offsets ? offsets->m_GachaCutInPivotYs : std::vector<float>{});
    SetMainStep(eMainStep::PlayBranch_lv3_Wait_2);
}

// The picture and its sound start in the same frame, once the picture is prepared.
void GachaPlayScene::Main_PlayBranchLv3Wait2() {
    if (m_UI->GetAppearCutIn()->IsDonePrepare()) {
        m_UI->GetAppearCutIn()->Play();
        m_GachaSounds[APPEAR_CUTIN].Play();
        SetMainStep(eMainStep::PlayBranch_lv3_Wait_3);
    }
}

// Also reached directly by cards that came as an item, for which Play was not called. The timer
// then holds the white screen for another 0.6 seconds.
void GachaPlayScene::Main_PlayBranchLv3Wait3() {
    if (!m_UI->GetAppearCutIn()->IsPlaying()) {
        m_Timer.SetTimeAndPlay(GACHA_FADE_OUT_TO_IN_SEC);
        SetMainStep(eMainStep::PlayBranch_lv3_Wait_4);
    }
}

void GachaPlayScene::Main_PlayBranchLv3Wait4() {
    // A skip before the cut-in arrives here without the loop having started, so it is started now.
    // In the normal course the flag is already set.
    if (!m_IsPlayedCutInLoop && m_GachaObjectHandler && !m_GachaObjectHandler->IsPlaying()) {
        m_IsPlayedCutInLoop = true;
        m_GachaObjectHandler->Play(eAnimType::Branch_lv3_cutIn_loop, 0);
    }
    // Both the fade and the 0.6 seconds must be over. The loop and the card are put in place
    // before the full picture is destroyed, and the flash then uncovers them.
    if (ScreenFade().IsComplete() && m_Timer.Sec() <= 0) {
        PlayBranchLoop();
        m_UI->GetAppearCutIn()->Destroy();
        WhiteFlash();
        SetMainStep(eMainStep::PlayLoop_Wait);
    }
}

// Closes character and item alike, whether or not an item was opened, and fades the model from 1
// to 0 over 0.4 seconds.
void GachaPlayScene::Main_CurrentEnd() {
    m_UI->CloseShowChara();
    m_UI->CloseShowItem();
    if (m_GachaObjectHandler) {
        m_GachaObjectHandler->Fade(1, 0, GACHA_FADE_SEC);
    }
    m_GachaSounds[FINISH_LOOP].Stop();
    SetMainStep(eMainStep::CurrentEnd_Wait_0);
}

void GachaPlayScene::Main_CurrentEndWait0() {
    const Gacha::Result* result = CurrentGachaResult();
    const bool hasItem = result && result->m_ItemID != -1;
    // The closing of the item window is awaited only for a result that has an item, since none was
    // opened for the others.
    if (m_UI->IsCompleteCloseShowChara() && (!hasItem || m_UI->IsCompleteCloseShowItem())) {
        // Leaves a pause of 0.4 seconds between two cards; Main_CurrentEndWait1 reads this timer.
        m_Timer.SetTimeAndPlay(GACHA_END_WAIT_SEC);
        SetMainStep(eMainStep::CurrentEnd_Wait_1);
    }
}

void GachaPlayScene::Main_CurrentEndWait1() {
    if (m_Timer.Sec() > 0) {
        return;
    }
    ++m_PlayIndex;
    // With ten results the index runs from 0 to 9; the step to 10 ends the cards and moves on to
    // the introductions.
    if (m_PlayIndex >= static_cast<int>(m_GachaResults.size())) {
        SetMainStep(eMainStep::Flavor);
        return;
    }
    ReadCharaListParam();
    SetMainStep(eMainStep::LoadCharaIllust);
}

void GachaPlayScene::Main_Flavor() {
    // Both the normal end and skipping everything lead here, so the model is at rest before the
    // introductions open.
    StopModel();
    // The cards gained, in draw order; one drawn twice is introduced twice.
    std::vector<int> charaIDs;
    for (const Gacha::Result& each : m_GachaResults) {
        // An item number of -1 marks a card that was gained as such. With the item numbers -1, 7,
        // -1 the first and the third card are introduced.
        if (each.m_ItemID == -1) {
            charaIDs.push_back(each.m_CharaID);
        }
    }
    // When all results came as items there is no window whose closing could move the draw on, so
    // the list opens directly.
    if (charaIDs.empty()) {
        SetMainStep(eMainStep::Result);
        return;
    }
    m_UI->OpenCharaFlavors(charaIDs);
    m_UI->OnCloseCharaFlavors += Bind(this, &GachaPlayScene::OnCloseCharaFlavors);
    SetMainStep(eMainStep::Flavor_Wait);
}

// Connects the list's buttons once, as the step changes at the end. What follows is decided in
// their handlers and in OnCloseResult.
void GachaPlayScene::Main_Result() {
    m_UI->OpenResult(m_GachaResults, m_GachaBonusItems, m_GachaData);
    m_UI->OnClickCloseResult += Bind(this, &GachaPlayScene::OnClickCloseResult);
    m_UI->OnClickRedraw += Bind(this, &GachaPlayScene::OnClickRedraw);
    m_UI->OnCloseResult += Bind(this, &GachaPlayScene::OnCloseResult);
    SetMainStep(eMainStep::Result_Wait);
}

void GachaPlayScene::Main_Arousal() {
    // Update is called in each frame until it returns true. The object is released before End is
    // reported, and a missing one also ends the step instead of waiting for it.
    if (!m_ArousalLvUp || m_ArousalLvUp->Update()) {
        m_ArousalLvUp.reset();
        SetMainStep(eMainStep::End);
    }
}

void GachaPlayScene::Main_AllSkip0() {
    // Set before the step changes, or ApplySkips would send the flow back to this step in the next
    // frame and the fade would keep starting anew.
    m_AllGachaPlaySkippExecuted = true;
    ScreenFade().SetColor(Color::White());
    // Starts from the colour now on the screen, so a skip during another fade does not jump.
    ScreenFade().FadeOutFromCurrentColor(SKIP_FADE_SEC);
    SetMainStep(eMainStep::AllSkip_1);
}

void GachaPlayScene::Main_AllSkip1() {
    if (!ScreenFade().IsComplete()) {
        return;
    }
    // Marks all cards as played, so CurrentGachaResult returns null from here on.
    m_PlayIndex = static_cast<int>(m_GachaResults.size());
    StopModel();
    // The screen is cleared while it is fully covered, so the windows do not vanish in plain
    // sight.
    m_UI->AbortOnAllSkip();
    // Changes the cover from white to black at full ratio and then clears it over 0.3 seconds.
    ScreenFade().SetColor(Color::Black());
    ScreenFade().SetFadeRatio(1);
    ScreenFade().FadeIn(Color::Black(), SKIP_FADE_SEC);
    SetMainStep(eMainStep::AllSkip_2);
}

void GachaPlayScene::Main_AllSkip2() {
    if (ScreenFade().IsComplete()) {
        SetMainStep(eMainStep::Flavor);
    }
}

void GachaPlayScene::Main_SingleSkip0() {
    // Set on entry although the step may wait for a fade, so ApplySkips does not enter it again
    // and stop the sounds in each frame.
    m_SingleGachaPlaySkippExecuted = true;
    if (!ScreenFade().IsComplete()) {
        return;
    }
    StopModel();
    m_UI->AbortOnAllSkip();
    ReadCharaListParam();
    // Levels 1 and 2 have no cut-ins, so the skip lands on the loop with the card shown, just
    // where the branch would have ended.
    if (RareToLv(CurrentRare()) < 3) {
        PlayBranchLoop();
        SetMainStep(eMainStep::PlayLoop_Wait);
        return;
    }
    // The top rarity skips its summoner's line and goes on to its full picture.
    ScreenFade().FadeOut(Color::White(), 0);
    // The fade of zero length above gives the white screen this step expects, and BRANCH_LOOP_LV3
    // was already stopped on entering the skip.
    SetMainStep(eMainStep::PlayBranch_lv3_Wait_1);
}

// ---- Taps and the result list's buttons ----

void GachaPlayScene::OnClick() {
    switch (m_MainStep) {
    case eMainStep::PlayLoop_Wait:
        // A tap counts only after the card has opened completely; earlier ones are ignored. A
        // result with an item needs two taps, one to show the item and one to leave, and other
        // results need one.
        if (m_PlayLoopStep == ePlayLoopStep::Chara && m_UI->IsCompleteOpenShowChara()) {
            const Gacha::Result* result = CurrentGachaResult();
            if (result && result->m_ItemID != -1) {
                m_UI->OpenShowItem(result->m_ItemID);
                m_PlayLoopStep = ePlayLoopStep::Item;
            } else {
                SetMainStep(eMainStep::CurrentEnd);
            }
        } else if (m_PlayLoopStep == ePlayLoopStep::Item && m_UI->IsCompleteOpenShowItem()) {
            SetMainStep(eMainStep::CurrentEnd);
        }
        break;
    case eMainStep::TapToStart:
        Game().VoiceCtrl()->Request(VOICE_DORWEN_CUE_SHEET, VOICE_TAP_TO_START);
        m_UI->CloseWaitTouchGroup();
        // The skip button works from this tap on, so the first fade and the wait for the tap
        // cannot be skipped.
        m_UI->SetOnClickAllSkipButtonCallback(Bind(this, &GachaPlayScene::OnAllSkip));
        SetMainStep(eMainStep::PlayStart);
        break;
    default:
        // Relies on the order of eMainStep: the range covers the opening, the branches and the
        // summoner's cut-in. Taps in later steps change nothing here. The flag is only noted, and
        // ApplySkips acts on it in an update of the main steps.
        if (m_MainStep >= eMainStep::PlayStart && m_MainStep <= eMainStep::PlayBranch_lv3_Wait_0 &&
            !m_SingleGachaPlaySkipped && !m_AllGachaPlaySkipped) {
            m_SingleGachaPlaySkipped = true;
        }
        break;
    }
}

// Withdraws a single skip that is still pending and disconnects both the button and the taps, so
// nothing can interfere while the skip runs.
void GachaPlayScene::OnAllSkip() {
    m_SingleGachaPlaySkipped = false;
    m_AllGachaPlaySkipped = true;
    m_UI->SetOnClickAllSkipButtonCallback({});
    m_UI->OnClick -= Bind(this, &GachaPlayScene::OnClick);
}

void GachaPlayScene::OnCloseCharaFlavors() {
    // A close signal that arrives in another step must not throw the flow back to the result list.
    if (m_MainStep != eMainStep::Flavor_Wait) {
        return;
    }
    m_UI->OnCloseCharaFlavors -= Bind(this, &GachaPlayScene::OnCloseCharaFlavors);
    SetMainStep(eMainStep::Result);
}

// Settles the draw before the list may close. There are three ways: the tutorial has its own
// request, a draw marked by GetPlayedDrawPointGacha closes at once, and others are first fixed by
// a request.
void GachaPlayScene::OnClickCloseResult() {
    if (IsTutorialGachaAfterPlay()) {
        Game().TutorialMng()->Request_UpdateAfterTutorialGacha(Bind(this, [this] { m_UI->CloseResult(); }));
        return;
    }
    if (Game().GetGacha()->GetPlayedDrawPointGacha()) {
        m_UI->CloseResult();
        return;
    }
    Game().GetGacha()->Request_GachaFix(Bind(this, [this](ResultCode code) {
        // On any other code the list stays open, so the player can press the button again.
        if (code == ResultCode::SUCCESS) {
            m_UI->CloseResult();
        }
    }));
}

void GachaPlayScene::OnClickRedraw() {
    // Without the draw's data neither the period nor the redraw item is known, so the button does
    // nothing.
    if (!m_GachaData) {
        return;
    }
    // The period is checked at the moment of the tap, against server time, as it may have ended
    // while the list stood open.
    if (m_GachaData->m_HasPeriod && !Game().IsInRangeServerTime(m_GachaData->m_StartAt, m_GachaData->m_EndAt)) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(ResultCode::GACHA_OUT_OF_PERIOD));
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const int itemID = m_GachaData->GachaReDrawItemID();
    const std::string& name = ItemListDB_Ext::GetParam(db.GetItemListDB(), itemID).m_Name;
    const int owned = UserDataManager::Current().GetItemNum(itemID);
    const int need = static_cast<int>(m_GachaResults.size());
    // Can be negative: with 7 items and 10 results it is -3, shown through GetNotEnoughString.
    // With 12 items it is 2, shown as an ordinary count.
    const int after = owned - need;
    const std::string ownedText = UIUtility::ItemHaveNumToString(owned);
    // One redraw item for each result.
    const bool isShort = owned < need;
    const std::string afterText =
        isShort ? UIUtility::GetNotEnoughString(std::to_string(after)) : UIUtility::ItemHaveNumToString(after);
    const std::string subText =
        db.GetTextCommon(eText_CommonDB::GachaRedrawWindowSubMessage, name, ownedText, afterText);
    const std::string& title = db.GetTextCommon(eText_CommonDB::GachaRedrawWindowTitle);
    // When items are short the window gets no decide handler, so a redraw cannot be requested from
    // it.
    if (isShort) {
        m_UI->OpenRedrawConfirmGroup(title, db.GetTextCommon(eText_CommonDB::GachaRedrawWindowMessageNotEnough, name),
                                     subText);
    } else {
        m_UI->OpenRedrawConfirmGroup(title, db.GetTextCommon(eText_CommonDB::GachaRedrawWindowMainMessage), subText,
                                     db.GetTextCommon(eText_CommonDB::GachaRedrawWindowWarning),
                                     Bind(this, &GachaPlayScene::OnClickDecide_RedrawConfirmGroup));
    }
}

void GachaPlayScene::OnClickDecide_RedrawConfirmGroup() {
    Game().GetGacha()->Request_GachaReDraw(Game().GetGacha()->GetPlayedGachaID(), Bind(this, [this](ResultCode code) {
                                               // After a failed request the list stays open with
                                               // the old results, and m_IsRePlayed keeps its value.
                                               if (code != ResultCode::SUCCESS) {
                                                   APIUtility::ShowErrorWindowOk(
                                                       ResultExtension::ToMessageString(code));
                                                   return;
                                               }
                                               // Must be set before CloseResult, because
                                               // OnCloseResult reads it to leave out the arousal,
                                               // and IsRePlayed tells the owner of the scene about
                                               // the redraw.
                                               m_IsRePlayed = true;
                                               m_UI->CloseResult();
                                           }));
}

// All ways of closing the list meet here, and the draw ends either directly or by way of the
// arousal step.
void GachaPlayScene::OnCloseResult() {
    if (m_MainStep != eMainStep::Result_Wait) {
        return;
    }
    m_UI->OnCloseResult -= Bind(this, &GachaPlayScene::OnCloseResult);
    // No arousal after a redraw: the redrawn results are presented first.
    if (!m_IsRePlayed && UserDataManager::Current().IsExistUserArousalResultData()) {
        m_ArousalLvUp = std::make_unique<ArousalLvUp>(m_UI->GetArousalPopupUI(), m_UI->GetArousalResultUI());
        // When Play returns false there is nothing to wait for, so the object is dropped and the
        // draw ends like one without arousal.
        if (m_ArousalLvUp->Play()) {
            SetMainStep(eMainStep::Arousal);
            return;
        }
        m_ArousalLvUp.reset();
    }
    SetMainStep(eMainStep::End);
}
