/*
 * Builds the chapter list of one part and runs the screen as a step machine that Update drives.
 * Setup must come before PlayIn: it fills m_List and the scroll with the same data and fixes the
 * indices of the chapter to celebrate and the one to open. From PlayIn the steps wait for
 * pictures, animate in, play the clear and the opening where asked, save the opening and settle in
 * Idle, the step that takes input. PlayOut leads through Out to End, which the owner polls for.
 * ChangeStep also sets visibility and input, so m_Step is not to be written directly.
 */
#include "quest/scene/chapter/QuestChapterSelectUI.h"

#include "assets/sprites/SpriteManager.h"
#include "net/convert/GeneralFlagAPI.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/chapter/ChapterOpenAnim.h"
#include "quest/scene/chapter/ChapterSelectScroll.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/effects/AeUIAnim.h"

FIELDS(QuestChapterSelectUI, m_Scroll, m_AnimArray, m_UIGroups, m_ClearAnim, m_OpenAnimAe, m_ChapterOpenAnim);
REQUIRED(QuestChapterSelectUI, m_Scroll);
METHODS(QuestChapterSelectUI, OnClickBackButtonCallBack);
ENUM(QuestChapterSelectUI::eStep, Hide, LoadWait, In, ClearAnim, ClearAnimWait, OpenAnimCheck, OpenAnimStart,
     OpenAnimWait, OpenAnimAe, OpenAnimAeWait, OpenAnimSaveCheck, OpenAnimSaveRequest, OpenAnimSaveWait, Idle, Out,
     End);
ENUM(QuestChapterSelectUI::eButton, None, Back, Chapter);
ENUM(QuestChapterSelectUI::eOpenAnimType, Ae, PixelCrash);

namespace {

using QuestDefine::eDifficulty;

// Seconds from the start of a celebration to the moment its picture changes underneath.
constexpr float CLEAR_SWAP_SEC = 1.5f;
constexpr float OPEN_SWAP_SEC = 1.4f;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

} // namespace

void QuestChapterSelectUI::OnCreate() {
    m_CanvasGroup = GetNode()->GetComponent<CanvasGroup>();
}

void QuestChapterSelectUI::OnDestroy() {
    Destroy();
    MenuUIBase::OnDestroy();
}

Ref<QuestChapterSelectUI::ChapterData> QuestChapterSelectUI::MakeData(int part, const ChapterSlots& chapter) const {
    const ::ChapterData& normal = *chapter[ToInt(eDifficulty::Normal)];
    auto data = MakeRef<ChapterData>();
    data->m_Part = part;
    data->m_ChapterID = normal.m_ChapterID;
    data->m_IsChapterClear = Quests().CheckChapterCleared(normal);
    data->m_IsComingSoon = normal.m_IsComingSoon;
    if (Quests().IsExistTrialAndCollect(normal)) {
        data->m_AdditionalItem = data->m_IsChapterClear;
        if (data->m_IsChapterClear) {
            // The two flags mark what to play next, so they are not both set. With neither quest
            // cleared the trial flag is on, with only the trial cleared the collect flag is on,
            // and with both cleared neither is. Before the chapter itself is cleared, both keep
            // their default of false.
            const bool isTrialCleared = Quests().IsClearQuest(normal.m_TrialQuestID);
            data->m_IsTrialClear = !isTrialCleared;
            data->m_IsCollectClear = isTrialCleared && !Quests().IsClearQuest(normal.m_CollectQuestID);
        }
    }
    // The ratios cover all difficulties, while the flags above come from the normal one alone.
    for (int d = 0; d < QuestDefine::DIFFICULTY_NUM; ++d) {
        data->m_ClearPercents[d] = Quests().CalcChapterClearRatio(normal.m_ChapterID, static_cast<eDifficulty>(d));
    }
    return data;
}

void QuestChapterSelectUI::Setup(int chapterID, bool playClearAnim, bool playOpenAnim) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_IsPlayOpenAnim = playOpenAnim;
    if (m_ChapterOpenAnim) {
        m_ChapterOpenAnim->Initialize();
    }
    m_Scroll->Setup();
    const Ref<::ChapterData> selected = Quests().GetChapterData(chapterID, eDifficulty::Normal);
    m_Part = selected ? selected->m_Part : QuestDefine::PART_1;

    int startIdx = 0;
    for (const ChapterSlots& chapter : Quests().GetChapterList(m_Part)) {
        // MakeData dereferences the normal difficulty, so a chapter without one ends the list.
        if (!chapter[ToInt(eDifficulty::Normal)]) {
            break;
        }
        const Ref<ChapterData> data = MakeData(m_Part, chapter);
        if (data->m_ChapterID == chapterID) {
            startIdx = Count(m_List);
        }
        // The scroll gets the same object at the same index. Flags changed and pictures loaded
        // through m_List therefore reach the panels, and indices can be passed between the two.
        m_List.push_back(data);
        m_Scroll->AddItem(data);
        // The list ends with the first chapter that is still to be cleared.
        if (!data->m_IsChapterClear && !QuestManager::QuestGetAllApiTypeIsDebugFullOpen()) {
            break;
        }
    }
    m_Scroll->OnClickChapterButton().Add(Bind(this, &QuestChapterSelectUI::OnClickChapterButton));

    const int count = Count(m_List);
    if (playOpenAnim) {
        if (m_ChapterOpenAnim) {
            m_ChapterOpenAnim->SetUpFirst();
        }
        // The chapter to open is the last one listed, and the strip starts on the one before it so
        // that it can glide over. With five chapters, it starts at 3 and opens 4.
        m_OpenChapterIdx = count - 1;
        startIdx = count - 2;
    }
    if (playClearAnim && m_Part != QuestDefine::PART_1) {
        // The cleared chapter comes just before the one being opened, or is the last when none
        // opens: of five chapters, 3 or 4. With too few chapters the index falls outside the list
        // and no clear is prepared.
        const int clearIdx = playOpenAnim ? count - 2 : count - 1;
        if (HasIndex(m_List, clearIdx)) {
            // The labels are held back here and come on in UpdateClearAnimWait, together with the
            // new picture.
            m_List[clearIdx]->m_AdditionalItem = false;
            m_List[clearIdx]->m_IsTrialClear = false;
            m_ClearChapterIdx = clearIdx;
            startIdx = clearIdx;
        }
    }
    m_Scroll->SetCurrentIdx(startIdx, true);
    // Only the pictures around the start are loaded up front, and they are what UpdateLoadWait
    // waits for. UpdateIdle fetches others as the strip moves.
    for (const int idx : m_Scroll->GetShowIdxList(startIdx)) {
        if (game->SpriteMng()->IsPossibleLoadQuestChapterIcon()) {
            m_List[idx]->LoadSprite();
        }
        // Without a clear to celebrate the index is -1 and matches nothing. Otherwise the strip
        // starts on that chapter, so it is within this window.
        if (idx == m_ClearChapterIdx) {
            m_List[idx]->LoadOverlaySprite();
            m_IsPlayClearAnim = true;
        }
    }
}

bool QuestChapterSelectUI::IsPlayChapterAnim() const {
    return m_IsPlayOpenAnim || m_ClearAnim;
}

void QuestChapterSelectUI::OnClickChapterButton(int chapterID) {
    // Both values are set before the event goes out, because the listener reads the chapter id
    // from here. The screen does not close itself on this path: the listener calls PlayOut.
    m_SelectButton = eButton::Chapter;
    m_SelectChapterId = chapterID;
    m_OnClickChapter();
}

void QuestChapterSelectUI::OnClickBackButtonCallBack() {
    m_SelectButton = eButton::Back;
    // Back carries no chapter and raises no event. The owner learns of it from SelectButton once
    // the screen has ended.
    m_SelectChapterId = -1;
    PlayOut();
}

void QuestChapterSelectUI::PlayOut() {
    // The step changes first, which switches input off before anything starts to move.
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimArray) {
        anim->PlayOut();
    }
    for (const auto& group : m_UIGroups) {
        group->Close();
    }
}

void QuestChapterSelectUI::SetEnableInput(bool isEnable) {
    MenuUIBase::SetEnableInput(isEnable);
    for (const auto& group : m_UIGroups) {
        group->SetEnableInput(isEnable);
    }
}

void QuestChapterSelectUI::Destroy() {
    // This can run twice, once from the owner before it unloads the scene and again from
    // OnDestroy.
    if (m_Scroll) {
        m_Scroll->Destroy();
    }
    m_SeRequest_Open1.Stop();
    m_SeRequest_Clear2.Stop();
    m_SeRequest_Open2.Stop();
}

void QuestChapterSelectUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide:
        GetNode()->SetActive(false);
        SetEnableInput(false);
        break;
    // Only a decision is made in this step, so visibility and input stay as the step before left
    // them.
    case eStep::OpenAnimCheck: break;
    case eStep::Idle:
        GetNode()->SetActive(true);
        SetEnableInput(true);
        break;
    case eStep::End: SetEnableInput(false); break;
    // Every step in between, from loading to leaving, is visible but takes no input.
    default:
        GetNode()->SetActive(true);
        SetEnableInput(false);
        break;
    }
}

void QuestChapterSelectUI::Update() {
    // The sound requests are updated in every step, since a step that plays one hands over to the
    // next step in the same call.
    m_SeRequest_Open1.Update();
    m_SeRequest_Clear2.Update();
    m_SeRequest_Open2.Update();
    switch (m_Step) {
    case eStep::Hide:
    // The reply to the save request moves on from this step, not Update.
    case eStep::OpenAnimSaveWait:
    case eStep::End: break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::In: UpdateIn(); break;
    case eStep::ClearAnim:
        m_ClearAnim->Play();
        m_SeRequest_Clear2.Play();
        m_AeSpriteChangeSecCount = CLEAR_SWAP_SEC;
        ChangeStep(eStep::ClearAnimWait);
        break;
    case eStep::ClearAnimWait: UpdateClearAnimWait(); break;
    case eStep::OpenAnimCheck: UpdateOpenAnimCheck(); break;
    case eStep::OpenAnimStart: UpdateOpenAnimStart(); break;
    case eStep::OpenAnimWait: UpdateOpenAnimWait(); break;
    case eStep::OpenAnimAe: UpdateOpenAnimAe(); break;
    case eStep::OpenAnimAeWait: UpdateOpenAnimAeWait(); break;
    case eStep::OpenAnimSaveCheck:
        // A chapter that is still to come is not recorded as opened. This test also guarantees
        // that UpdateOpenAnimSaveRequest finds a chapter to save.
        ChangeStep(OpenChapter() && !OpenChapter()->m_IsComingSoon ? eStep::OpenAnimSaveRequest : eStep::Idle);
        break;
    case eStep::OpenAnimSaveRequest: UpdateOpenAnimSaveRequest(); break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::Out: UpdateOut(); break;
    }
}

bool QuestChapterSelectUI::AreAnimsDone(bool isIn) const {
    // An empty list counts as done, so a screen without animations or groups passes at once.
    return std::ranges::all_of(m_AnimArray, &AnimUIPlayer::IsEnd) &&
           std::ranges::all_of(
               m_UIGroups, [&](const auto& group) { return isIn ? group->IsDonePlayIn() : group->IsDonePlayOut(); });
}

void QuestChapterSelectUI::UpdateLoadWait() {
    if (m_Scroll->IsLoadingAny()) {
        return;
    }
    for (const auto& anim : m_AnimArray) {
        anim->PlayIn();
    }
    for (const auto& group : m_UIGroups) {
        group->Open();
    }
    ChangeStep(eStep::In);
}

void QuestChapterSelectUI::UpdateIn() {
    if (m_Scroll->GetExistChapterPanelNum() == 0) {
        return;
    }
    if (m_IsPlayOpenAnim && m_Part != QuestDefine::PART_1) {
        // Asked again each frame, because the scroll gives out its panels in its own Update and
        // may not have reached this index yet. The panel stays hidden until UpdateOpenAnimAeWait
        // reveals it under the effect.
        if (const Handle<ChapterPanel> panel = m_Scroll->GetChapterPanel(m_OpenChapterIdx)) {
            panel->GetNode()->SetActive(false);
        }
    }
    if (m_IsPlayOpenAnim && m_Part == QuestDefine::PART_1 && m_ChapterOpenAnim &&
        !m_ChapterOpenAnim->IsDoneSetTarget()) {
        // Also retried until the panel exists and the animation has its target. The input block
        // set here is lifted in UpdateOpenAnimStart.
        if (const Handle<ChapterPanel> panel = m_Scroll->GetChapterPanel(m_OpenChapterIdx)) {
            m_ChapterOpenAnim->SetChapterPanelObj(panel);
            UIInputBlock::Global()->SetBlockObj(GetNode(), true);
        }
    }
    if (!AreAnimsDone(true)) {
        return;
    }
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(true);
    }
    // The clear goes before the opening. Both ways meet in OpenAnimCheck, which decides whether an
    // opening follows.
    ChangeStep(m_IsPlayClearAnim && m_ClearAnim ? eStep::ClearAnim : eStep::OpenAnimCheck);
}

void QuestChapterSelectUI::SwapPictures() {
    for (const auto& data : m_List) {
        // A panel shows the overlay for as long as it exists, so all overlays have to go before
        // the panels are refreshed.
        data->UnloadOverlaySprite();
    }
    m_Scroll->ForceUpdateSprite();
}

void QuestChapterSelectUI::UpdateClearAnimWait() {
    m_AeSpriteChangeSecCount -= Time::Delta();
    const bool isPlaying = m_ClearAnim->IsPlaying();
    // Whichever comes first, the end of the countdown or of the animation, triggers the swap, so a
    // short animation cannot skip it. After the countdown it repeats each frame until the
    // animation stops.
    if (m_AeSpriteChangeSecCount <= 0 || !isPlaying) {
        SwapPictures();
        m_Scroll->ActiveAdditionalItem(m_ClearChapterIdx);
    }
    if (!isPlaying) {
        ChangeStep(eStep::OpenAnimCheck);
    }
}

void QuestChapterSelectUI::UpdateOpenAnimCheck() {
    if (!m_IsPlayOpenAnim) {
        ChangeStep(eStep::Idle);
        return;
    }
    // Each kind of opening needs its own animation, and the first part also needs the target panel
    // that UpdateIn sets. If that is lacking, the screen goes straight to Idle and no opening is
    // saved.
    if (m_Part != QuestDefine::PART_1 && m_OpenAnimAe) {
        ChangeStep(eStep::OpenAnimAe);
        return;
    }
    if (m_Part == QuestDefine::PART_1 && m_ChapterOpenAnim && m_ChapterOpenAnim->IsDoneSetTarget()) {
        ChangeStep(eStep::OpenAnimStart);
        return;
    }
    ChangeStep(eStep::Idle);
}

void QuestChapterSelectUI::UpdateOpenAnimStart() {
    m_ChapterOpenAnim->GetNode()->SetAsLastSibling();
    // Not immediate, so the strip glides to the new chapter while the animation plays.
    m_Scroll->SetCurrentIdx(m_OpenChapterIdx, false);
    m_ChapterOpenAnim->Play(OpenChapter() && !OpenChapter()->m_IsComingSoon);
    m_SeRequest_Open1.Play();
    UIInputBlock::Global()->SetBlockObj(GetNode(), false);
    ChangeStep(eStep::OpenAnimWait);
}

void QuestChapterSelectUI::UpdateOpenAnimWait() {
    if (!m_ChapterOpenAnim->IsPlaying()) {
        ChangeStep(eStep::OpenAnimSaveCheck);
    }
}

void QuestChapterSelectUI::UpdateOpenAnimAe() {
    m_Scroll->SetCurrentIdx(m_OpenChapterIdx, false);
    m_OpenAnimAe->Play();
    m_SeRequest_Open2.Play();
    m_AeSpriteChangeSecCount = OPEN_SWAP_SEC;
    ChangeStep(eStep::OpenAnimAeWait);
}

void QuestChapterSelectUI::UpdateOpenAnimAeWait() {
    const Handle<ChapterPanel> panel = m_Scroll->GetChapterPanel(m_OpenChapterIdx);
    if (panel) {
        // The strip is still gliding, so the effect is put back on the moving panel each frame.
        m_OpenAnimAe->GetNode()->SetPosition(panel->GetNode()->Position());
    }
    m_AeSpriteChangeSecCount -= Time::Delta();
    const bool isPlaying = m_OpenAnimAe->IsPlaying();
    if (m_AeSpriteChangeSecCount <= 0 || !isPlaying) {
        if (panel) {
            panel->GetNode()->SetActive(true);
        }
        m_Scroll->ForceUpdateSprite();
    }
    if (!isPlaying) {
        ChangeStep(eStep::OpenAnimSaveCheck);
    }
}

const QuestChapterSelectUI::ChapterData* QuestChapterSelectUI::OpenChapter() const {
    return HasIndex(m_List, m_OpenChapterIdx) ? m_List[m_OpenChapterIdx].Get() : nullptr;
}

void QuestChapterSelectUI::UpdateOpenAnimSaveRequest() {
    const int chapterID = OpenChapter()->m_ChapterID;
    Quests().SetPlayedOpenChapterId(m_Part, chapterID);
    // The step changes before the request is made. A reply that came at once would then still
    // leave the screen in Idle, not waiting.
    ChangeStep(eStep::OpenAnimSaveWait);
    // Held in a member until the reply arrives, whose callback lets it go.
    m_GeneralFlagAPI = MakeRef<GeneralFlagAPI>();
    m_GeneralFlagAPI->Request_GeneralFlagSave(m_Part == QuestDefine::PART_2
                                                  ? eGeneralFlagType::PlayedOpenChapterIdPart2
                                                  : eGeneralFlagType::PlayedOpenChapterIdPart1,
                                              ToText(chapterID), Bind(this, [this] {
                                                  m_GeneralFlagAPI = nullptr;
                                                  ChangeStep(eStep::Idle);
                                              }));
}

void QuestChapterSelectUI::UpdateIdle() {
    // The pictures follow the current index, and the check for a handler keeps a picture from
    // being loaded twice. With ten chapters, going from index 4 to 5 moves the window from 1-7 to
    // 2-8: 8 is loaded, and 1 is unloaded if its panel has not already given it back.
    const std::vector<int> shown = m_Scroll->GetShowIdxList();
    for (int idx = 0; idx < Count(m_List); ++idx) {
        ChapterData& data = *m_List[idx];
        const bool isShown = Contains(shown, idx);
        if (isShown && !data.IsEnableSpriteHandler()) {
            data.LoadSprite();
        } else if (!isShown && data.IsEnableSpriteHandler()) {
            data.UnloadSprite();
        }
    }
}

void QuestChapterSelectUI::UpdateOut() {
    if (AreAnimsDone(false)) {
        SetEnableInput(false);
        ChangeStep(eStep::End);
    }
}
