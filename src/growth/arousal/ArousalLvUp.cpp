/*
 * Shows the results of an arousal: first a pop-up with all of them, then a full effect for those
 * that qualify, one after another. ArousalLvUp is a state machine driven by Update, which returns
 * true once it has ended; it walks the player's result list by index and reuses one
 * ArousalLvUpEffectScene. The scene loads the card picture, plays the effect, opens the result
 * panel at the whiteout and fades when the panel asks for it. All ways out pass through PreEnd,
 * which destroys the scene, asks for the mission update and may open the offer window.
 */
#include "growth/arousal/ArousalLvUp.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferUtility.h"
#include "goals/mission/MissionManager.h"
#include "growth/arousal/ArousalPopupUI.h"
#include "platform/render/Sprite.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"

// The effect.

bool ArousalLvUpEffectScene::Prepare(Ref<UserArousalResultData> result, const Handle<Node>& parent, Vector3 position) {
    // Stored before the base class starts preparing, because OnStartLoading takes the card to load
    // from it.
    m_Data = std::move(result);
    return GrowthEffectScene::Prepare(parent, position);
}

void ArousalLvUpEffectScene::TakeHandler(const Handle<Node>& effect) {
    m_EffectHndl = effect->GetComponent<ArousalLvUpEffectHandler>();
}

void ArousalLvUpEffectScene::OnStartLoading() {
    if (m_Data) {
        m_SpriteHndl_CharaIllust = GameSystem::Inst()->SpriteMng()->LoadAsyncCharaCard(m_Data->CharaID());
    }
}

bool ArousalLvUpEffectScene::IsLoadingExtra() const {
    return !m_SpriteHndl_CharaIllust->IsAvailable();
}

void ArousalLvUpEffectScene::ConnectHandler(bool isFirst) {
    // The whiteout callback is bound on the first connection alone. The texture is set again each
    // time, since the scene is reused and every result brings its own card.
    if (isFirst) {
        m_EffectHndl->OnWhiteout = Bind(this, &ArousalLvUpEffectScene::OnWhiteout);
    }
    m_EffectHndl->ApplyTexture(m_SpriteHndl_CharaIllust->Obj()->GetTexture());
    m_EffectHndl->SetUI(m_uiArousalResult);
}

void ArousalLvUpEffectScene::Play() {
    m_SeRequest.Play();
    BeginPlay(nullptr);
    // A bundle without the handler never flashes: open the result screen at once, or nothing could end the effect.
    if (!m_EffectHndl) {
        OnWhiteout();
    }
}

void ArousalLvUpEffectScene::PlayHandler() {
    m_EffectHndl->Play(eAnimType::Effect);
}

void ArousalLvUpEffectScene::OnWhiteout() {
    if (m_uiArousalResult && m_Data) {
        // The panel gets Fadeout as its callback, so it is the panel that ends the effect.
        m_uiArousalResult->Open(*m_Data, Bind(this, &ArousalLvUpEffectScene::Fadeout), nullptr);
    }
}

void ArousalLvUpEffectScene::Fadeout() {
    // Ignores repeated calls: the first one that gets through moves the step to Play_Wait, and
    // later ones stop here.
    if (m_MainStep != eMainStep::Play) {
        return;
    }
    // While the opening animation runs the request is dropped, not remembered; it has to come
    // again once the effect loops. Without a handler there is no animation to wait for.
    if (m_EffectHndl && m_EffectHndl->CurrentAnimType() != eAnimType::Loop) {
        return;
    }
    if (m_EffectHndl) {
        m_EffectHndl->Fade(1, 0, FADE_OUT_SEC);
    }
    if (m_uiArousalResult) {
        m_uiArousalResult->Close();
    }
    m_MainStep = eMainStep::Play_Wait;
}

void ArousalLvUpEffectScene::ReleaseCard() {
    // The field is emptied before the unloading, so the scene does not keep a handle that it has
    // given back.
    GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHndl_CharaIllust, nullptr));
}

void ArousalLvUpEffectScene::OnDestroy() {
    if (m_uiArousalResult) {
        // The panel was handed in from outside and may still be open with a callback bound to this
        // scene, so it is stopped before the scene lets go of it.
        m_uiArousalResult->Abort();
    }
    m_uiArousalResult = nullptr;
    ReleaseCard();
    m_EffectHndl = nullptr;
    m_Data = nullptr;
}

// The sequence.

ArousalLvUp::ArousalLvUp(Handle<ArousalPopupUI> popupUI, Handle<ArousalResultUI> resultUI)
    : m_uiArousalPopup(std::move(popupUI)), m_uiArousalResult(std::move(resultUI)) {}

// Covers a sequence dropped midway. After a normal end UpdatePreEnd has already destroyed and
// reset the scene.
ArousalLvUp::~ArousalLvUp() {
    if (m_EffectScene) {
        m_EffectScene->Destroy();
    }
}

const std::vector<Ref<UserArousalResultData>>& ArousalLvUp::Datas() const {
    return UserDataManager::Current().UserArousalResultDatas();
}

// Moves on first and tests afterwards, so the current result is not found twice. With effects at 0
// and 2 of three results, it goes from 0 past 1 to 2, and then to 3, the count, which means that
// none is left. The bound is tested before the list is read.
void ArousalLvUp::NextPlayIndex() {
    const int count = static_cast<int>(Datas().size());
    while (m_EffectPlayIndex < count) {
        ++m_EffectPlayIndex;
        if (m_EffectPlayIndex >= count || HasEffect(*Datas()[m_EffectPlayIndex])) {
            break;
        }
    }
}

bool ArousalLvUp::HasEffect(const UserArousalResultData& result) {
    // The result panel shows the held card's stats; a level-up of a card the player does not hold would play a card
    // that nothing can tap away, so it is left in the pop-up alone.
    return result.IsLvUp() && UserDataManager::Current().GetUserCharaDataByCharaID(result.CharaID()) != nullptr;
}

bool ArousalLvUp::Play() {
    NextPlayIndex();
    // With no results the pop-up is skipped, but the closing work in PreEnd still runs.
    m_Step = Datas().empty() ? eStep::PreEnd : eStep::PopUp;
    return true;
}

bool ArousalLvUp::Update() {
    if (m_EffectScene) {
        // The scene moves first, so the steps below see its state of this same frame.
        // SubOffer_Wait has no case here: the window's callback ends it.
        m_EffectScene->Update();
    }
    switch (m_Step) {
    case eStep::PopUp:
        m_uiArousalPopup->Open(Datas(), nullptr);
        m_Step = eStep::PopUp_Wait;
        break;
    case eStep::PopUp_Wait: UpdatePopUpWait(); break;
    case eStep::EffectPrepare: UpdateEffectPrepare(); break;
    case eStep::EffectPrepare_Wait: UpdateEffectPrepareWait(); break;
    case eStep::EffectPlay_Wait: UpdateEffectPlayWait(); break;
    case eStep::PreEnd: UpdatePreEnd(); break;
    default: break;
    }
    return m_Step == eStep::End;
}

void ArousalLvUp::UpdatePopUpWait() {
    if (!m_uiArousalPopup->IsOpen()) {
        m_Step = HasPlayIndex() ? eStep::EffectPrepare : eStep::PreEnd;
    }
}

void ArousalLvUp::UpdateEffectPrepare() {
    // The list may have been replaced since the index was found.
    if (!HasPlayIndex()) {
        m_Step = eStep::PreEnd;
        return;
    }
    if (!m_EffectScene) {
        m_EffectScene = std::make_unique<ArousalLvUpEffectScene>(m_uiArousalResult);
    }
    // When preparing fails, the sequence goes to its end and does not try the remaining results.
    m_Step = m_EffectScene->Prepare(Datas()[m_EffectPlayIndex], {}, ArousalLvUpEffectScene::STAGE_POSITION)
                 ? eStep::EffectPrepare_Wait
                 : eStep::PreEnd;
}

void ArousalLvUp::UpdateEffectPrepareWait() {
    if (m_EffectScene->IsPrepareError()) {
        m_Step = eStep::PreEnd;
    } else if (m_EffectScene->IsCompletePrepare()) {
        m_EffectScene->Play();
        m_uiArousalResult->ShowSkipButton(Bind(this, &ArousalLvUp::OnAllSkip));
        m_Step = eStep::EffectPlay_Wait;
    }
}

void ArousalLvUp::UpdateEffectPlayWait() {
    // Tested before IsPlaying, so a skip cuts off the running effect and drops the ones after it.
    if (m_AllSkipped) {
        m_Step = eStep::PreEnd;
        return;
    }
    if (m_EffectScene->IsPlaying()) {
        return;
    }
    NextPlayIndex();
    m_Step = HasPlayIndex() ? eStep::EffectPrepare : eStep::PreEnd;
}

void ArousalLvUp::UpdatePreEnd() {
    // The effect is removed before the offer window can open.
    if (m_EffectScene) {
        m_EffectScene->Destroy();
        m_EffectScene.reset();
    }
    GameSystem& game = *GameSystem::Inst();
    game.MissionMng()->RequestAdditionalGetAll();
    const bool isOpen = game.GetCharaQuestUnlockWindow()->OpenSubOffer(OfferUtility::PopSubOfferNoticeCharaIDs(),
                                                                       Bind(this, &ArousalLvUp::SubOfferWaitFinished));
    // With no window opened there is nothing to call SubOfferWaitFinished, so the sequence must
    // end at once.
    m_Step = isOpen ? eStep::SubOffer_Wait : eStep::End;
}

// Just sets the flag; the next Update acts on it, so the scene is not destroyed from inside the
// button's callback.
void ArousalLvUp::OnAllSkip() {
    m_AllSkipped = true;
}

void ArousalLvUp::SubOfferWaitFinished(bool /*answer*/) {
    m_Step = eStep::End;
}
