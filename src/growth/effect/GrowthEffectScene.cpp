/*
 * Takes a growth effect from its bundle to the screen and through its end. Prepare starts the
 * work, and Update then loads the bundle and any extras, builds the model, finds its handler and
 * connects the callbacks. A derived Play sets up its own data and calls BeginPlay, after which
 * Update watches the sounds, the touches and the fade. The base class fixes the order, and the
 * derived scenes fill in hooks for loading, playing and skipping. Destroy returns the scene to its
 * unprepared state, so another play needs Prepare again.
 */
#include "growth/effect/GrowthEffectScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundUtility.h"
#include "assets/sound/VoiceController.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/player/UserCharacterData.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "growth/CharaDetailUI.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Sprite.h"
#include "system/GameSystem.h"

// Shared.

bool GrowthEffectScene::Prepare(const Handle<Node>& parentTransform, Vector3 position) {
    m_ParentTransform = parentTransform;
    m_Position = position;
    // Destroy drops the loader, so a later Prepare needs a new one; one that is still there is
    // kept.
    if (!m_Loader) {
        m_Loader = MakeRef<ABResourceLoader>();
    }
    OnPrepare();
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::Prepare;
    // Loading has not begun at this point. A failure shows in a later Update as Prepare_Error, not
    // in this result.
    return true;
}

void GrowthEffectScene::Update() {
    // The loader runs only while preparing. After Destroy the mode matches neither branch, so the
    // null loader is not touched.
    if (m_Mode == eMode::Prepare) {
        m_Loader->Update();
        if (m_PrepareStep == ePrepareStep::Prepare) {
            UpdatePrepare();
        } else if (m_PrepareStep == ePrepareStep::Prepare_Wait) {
            UpdatePrepareWait();
        }
    } else if (m_Mode == eMode::UpdateMain) {
        UpdateMain();
    }
}

void GrowthEffectScene::UpdatePrepare() {
    // A model or a load that is already there is used again. The extras below are requested on
    // each Prepare all the same, since they can differ from play to play.
    if (!m_EffectGO && !m_LoadingHndl) {
        m_LoadingHndl = m_Loader->Load(ResourcePath());
    }
    OnStartLoading();
    m_PrepareStep = ePrepareStep::Prepare_Wait;
}

void GrowthEffectScene::UpdatePrepareWait() {
    // Comes before the waiting check on purpose: that one dereferences the load handle and, in the
    // evolution, both cards, which this one has found to be present.
    if ((!m_EffectGO && (!m_LoadingHndl || m_LoadingHndl->IsError())) || IsMissingExtra()) {
        m_PrepareStep = ePrepareStep::Prepare_Error;
        return;
    }
    if ((!m_EffectGO && !m_LoadingHndl->IsDone()) || IsLoadingExtra() ||
        GameSystem::Inst()->SoundMng()->IsLoadingCueSheets()) {
        return;
    }
    // The model is built once until Destroy; a repeated Prepare only connects the handler again.
    const bool isFirst = !m_IsDonePrepareFirst;
    if (isFirst) {
        CreateModel();
        m_IsDonePrepareFirst = true;
    }
    // A bundle without a handler still counts as prepared. Playing then shows no handler
    // animation, and Skip ends it at the first touch.
    if (Handler()) {
        ConnectHandler(isFirst);
    }
    m_PrepareStep = ePrepareStep::End;
}

void GrowthEffectScene::CreateModel() {
    if (m_LoadingHndl) {
        if (const auto layout = m_LoadingHndl->FindObj(ObjectPath(), false).As<LayoutAsset>()) {
            m_EffectGO = layout->Instantiate(m_ParentTransform);
            m_EffectGO->SetPosition(m_Position);
            m_EffectGO->SetEulerAngles({0, 180, 0});
            // The handler sits on the model, under the mesh root that the standalone effect also finds.
            TakeHandler(m_EffectGO);
        }
        // Unload only after TakeHandler, because the limit break looks up its clips through this
        // same load handle.
        m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
    }
}

void GrowthEffectScene::BeginPlay(Ref<UserCharacterData> userCharacterData) {
    if (Handler()) {
        PlayHandler();
    }
    m_UserCharacterData = std::move(userCharacterData);
    // Discards a touch made while loading, which would otherwise skip the effect in its first
    // frame.
    m_DetectTouch = false;
    // -1 stands for no voice requested yet in this play.
    m_RequestVoiceID = -1;
    m_Mode = eMode::UpdateMain;
    m_MainStep = eMainStep::Play;
}

void GrowthEffectScene::UpdateMain() {
    for (SoundSeRequest* sound : SeRequests()) {
        sound->Update();
    }
    // Only a touch leads to Play_Wait, so the loop stays up until the player acts. The end of the
    // fade is handled before the touch, and a touch in that same frame finds the step at End and
    // does nothing.
    if (m_MainStep == eMainStep::Play_Wait && (!Handler() || !Handler()->IsFading())) {
        StopSounds();
        m_MainStep = eMainStep::End;
    }
    if (std::exchange(m_DetectTouch, false)) {
        Skip();
    }
}

// Gives a touch its meaning by progress: during the effect it jumps to the loop, during the loop
// it starts the fade, and during the fade it ends everything at once. One touch moves one stage,
// as UpdateMain clears the flag when it reads it.
void GrowthEffectScene::Skip() {
    if (m_MainStep == eMainStep::Play_Wait) {
        Destroy();
        m_MainStep = eMainStep::End;
        return;
    }
    if (m_MainStep != eMainStep::Play) {
        return;
    }
    // A bundle without the model's handler can be neither skipped nor faded: the touch ends the effect, or it would
    // never end.
    if (!Handler()) {
        StopSounds();
        m_MainStep = eMainStep::End;
        return;
    }
    if (Handler()->CurrentAnimType() == eAnimType::Effect) {
        StopSounds();
        SkipHandler();
        // The skip has jumped over the handler's own voice moment, so the voice is asked for here.
        PlayVoice();
    } else if (Handler()->CurrentAnimType() == eAnimType::Loop) {
        Handler()->Fade(1, 0, FADE_OUT_SEC);
        m_MainStep = eMainStep::Play_Wait;
    }
}

void GrowthEffectScene::StopSounds() {
    for (SoundSeRequest* sound : SeRequests()) {
        sound->Stop();
    }
}

void GrowthEffectScene::PlayVoice() {
    VoiceController& voice = *GameSystem::Inst()->VoiceCtrl();
    // Nothing is spoken without a character, nor while the voice of an earlier request in this
    // play is still running.
    if (!m_UserCharacterData || (m_RequestVoiceID != -1 && voice.IsPlaying(m_RequestVoiceID))) {
        return;
    }
    const CharacterParam& param = *m_UserCharacterData->Param();
    const auto [selector, label] = SoundUtility::GetCharaSelector(param.CharaID());
    m_RequestVoiceID = voice.Request(param.NamedType(), GetPlayInVoiceCueID(), selector, label);
}

// May run twice for one play: from Skip during the fade, and again from the sequence that owns the
// scene.
bool GrowthEffectScene::Destroy() {
    m_IsDonePrepareFirst = false;
    m_ParentTransform = nullptr;
    m_UserCharacterData = nullptr;
    for (SoundSeRequest* sound : SeRequests()) {
        sound->Destroy();
    }
    // The handler goes before OnDestroy, which clears the pointer to it, and before the node it
    // sits on. The evolution's handler also still has to reach the screen here to hide the levels.
    if (GrowthEffectHandler* handler = Handler()) {
        handler->Destroy();
    }
    OnDestroy();
    if (m_EffectGO) {
        std::exchange(m_EffectGO, nullptr)->Destroy();
    }
    m_LoadingHndl = nullptr;
    m_Loader = nullptr;
    m_Mode = eMode::Destroy;
    return true;
}

// Upgrade.

eSoundSeListDB UpgradeEffectScene::SeOf(int successLevel) {
    switch (successLevel) {
    case 1: return eSoundSeListDB::MIX_UPGRADE_1;
    case 2: return eSoundSeListDB::MIX_UPGRADE_2;
    // Grade 0 and any unknown grade share this sound.
    default: return eSoundSeListDB::MIX_UPGRADE_0;
    }
}

std::vector<SoundSeRequest*> UpgradeEffectScene::SeRequests() {
    // Empty until the first Play has made the request, so destroying a scene that was never played
    // finds no sound to release.
    return m_SeRequest ? std::vector<SoundSeRequest*>{&*m_SeRequest} : std::vector<SoundSeRequest*>{};
}

void UpgradeEffectScene::TakeHandler(const Handle<Node>& effect) {
    // Inactive nodes are searched too, so the handler is found even when its node is switched off.
    m_EffectHndl = effect->GetComponentInChildren<UpgradeEffectHandler>(Inactive::Include);
}

void UpgradeEffectScene::ConnectHandler(bool /*isFirst*/) {
    // Goes through PlayExpGauge and not straight to the owner's callback, so that the countdown
    // and a skip share one guard.
    m_EffectHndl->PlayExpGaugeCallback = Bind(this, &UpgradeEffectScene::PlayExpGauge);
    m_EffectHndl->PlayVoiceCallback = Bind(this, &GrowthEffectScene::PlayVoice);
}

void UpgradeEffectScene::Play(Ref<UserCharacterData> userCharacterData, int successLevel) {
    m_SuccessLevel = successLevel;
    if (m_SeRequest) {
        // The sound depends on the grade, so every play makes a new request; the old one is
        // released before it is replaced.
        m_SeRequest->Destroy();
    }
    m_SeRequest.emplace(SeOf(successLevel), SE_DELAY_SEC);
    m_SeRequest->Play();
    m_IsDonePlayExpGauge = false;
    BeginPlay(std::move(userCharacterData));
}

void UpgradeEffectScene::PlayHandler() {
    // Set before Play, which picks the picture of success from it.
    m_EffectHndl->SetSuccessLevel(m_SuccessLevel);
    m_EffectHndl->Play(eAnimType::Effect);
}

void UpgradeEffectScene::SkipHandler() {
    m_EffectHndl->Play(eAnimType::Loop);
    // Play(Loop) has just cancelled the countdown. A skip after 0.1 seconds starts the gauge here;
    // after 1 second the countdown has fired at 0.267 and the guard drops this call.
    PlayExpGauge();
}

void UpgradeEffectScene::PlayExpGauge() {
    if (!std::exchange(m_IsDonePlayExpGauge, true)) {
        m_PlayExpGaugeCallback();
    }
}

void UpgradeEffectScene::OnDestroy() {
    m_EffectHndl = nullptr;
    m_PlayExpGaugeCallback = nullptr;
}

// Limit break.

std::vector<SoundSeRequest*> LimitBreakEffectScene::SeRequests() {
    std::vector<SoundSeRequest*> requests;
    for (SoundSeRequest& request : m_SeRequest) {
        requests.push_back(&request);
    }
    return requests;
}

void LimitBreakEffectScene::TakeHandler(const Handle<Node>& effect) {
    m_EffectHndl = effect->GetComponentInChildren<LimitBreakEffectHandler>(Inactive::Include);
    if (!m_EffectHndl || !m_LoadingHndl) {
        return;
    }
    // Each part's clips are packed apart from the model, so that they move only that part while the others play on.
    using eAnimIndex = LimitBreakEffectHandler::eAnimIndex;
    using eAnimType = LimitBreakEffectHandler::eAnimType;
    for (int index = 0; index < ToInt(eAnimIndex::Max); ++index) {
        std::vector<Handle<CorvelAnimClipHolder>> holders;
        for (const eAnimType type : {eAnimType::Effect, eAnimType::Loop}) {
            // For Leaf_0 the names are "Mix_LimitBreak@effect_0" and "Mix_LimitBreak@loop_0". A
            // clip that is not in the bundle is left out and the part gets the rest.
            const std::string name =
                fmt::format(fmt::runtime(LimitBreakEffectHandler::FULL_CLIP_NAME_FORMAT),
                            LimitBreakEffectHandler::GetClipName(static_cast<eAnimIndex>(index), type));
            if (const Handle<CorvelAnimClipHolder> holder = FindClipHolderIn(*m_LoadingHndl, name, false)) {
                holders.push_back(holder);
            }
        }
        m_EffectHndl->AddPartClips(static_cast<eAnimIndex>(index), holders);
    }
}

void LimitBreakEffectScene::ConnectHandler(bool isFirst) {
    // The bindings last as long as the model, so a repeated Prepare has nothing to renew.
    if (isFirst) {
        m_EffectHndl->PlaySoundCallback = Bind(this, &LimitBreakEffectScene::PlaySound);
        m_EffectHndl->PlayVoiceCallback = Bind(this, &GrowthEffectScene::PlayVoice);
    }
}

void LimitBreakEffectScene::Play(Ref<UserCharacterData> userCharacterData, int beforeLevel, int afterLevel) {
    std::tie(m_BeforeLevel, m_AfterLevel) = LimitBreakEffectHandler::ClampLevels(beforeLevel, afterLevel);
    BeginPlay(std::move(userCharacterData));
}

void LimitBreakEffectScene::PlayHandler() {
    // The levels come first, because Play computes its timetable and the leaves shown at the start
    // from them.
    m_EffectHndl->SetLimitBreakLevel(m_BeforeLevel, m_AfterLevel);
    m_EffectHndl->Play();
}

void LimitBreakEffectScene::SkipHandler() {
    m_EffectHndl->Skip();
}

void LimitBreakEffectScene::PlaySound(eSEIndex seIndex) {
    // The requests are ordered by eSEIndex; a sound without an entry stays silent.
    if (HasIndex(m_SeRequest, ToInt(seIndex))) {
        m_SeRequest[ToInt(seIndex)].Play();
    }
}

// Evolution.

void EvolutionEffectScene::SetCharacterID(int before, int after) {
    m_CharacterIDBefore = before;
    m_CharacterIDAfter = after;
}

void EvolutionEffectScene::TakeHandler(const Handle<Node>& effect) {
    m_EffectHndl = effect->GetComponentInChildren<EvolutionEffectHandler>(Inactive::Include);
}

void EvolutionEffectScene::OnStartLoading() {
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    // Reads the IDs given to SetCharacterID, so they have to be set before the first Update that
    // prepares.
    m_CharacterIllustBefore = sprites.LoadAsyncCharaCard(m_CharacterIDBefore);
    m_CharacterIllustAfter = sprites.LoadAsyncCharaCard(m_CharacterIDAfter);
}

bool EvolutionEffectScene::IsMissingExtra() const {
    return !m_CharacterIllustBefore || !m_CharacterIllustAfter;
}

bool EvolutionEffectScene::IsLoadingExtra() const {
    return !m_CharacterIllustBefore->IsAvailable() || !m_CharacterIllustAfter->IsAvailable();
}

void EvolutionEffectScene::ConnectHandler(bool /*isFirst*/) {
    EvolutionEffectHandler& handler = *m_EffectHndl;
    // Without a screen only the model plays: there are no levels to show or fade and no card
    // behind to change.
    if (m_OwnerUI) {
        CharaDetailUI* owner = m_OwnerUI.Get();
        handler.DispUICallback = Bind(owner, &CharaDetailUI::DispEvolutionLevel);
        handler.UIFadeOutCallback = Bind(owner, &CharaDetailUI::EvolutionFadeOut);
        handler.UIFadeOutUpdateCallback = Bind(owner, &CharaDetailUI::EvolutionFadeOutUpdate);
        // Holds the handle instead of a raw pointer. If the screen goes away during the fade the
        // answer becomes true, and the effect can still end.
        handler.UIFadeOutIsFinish = [owner = m_OwnerUI] { return !owner || owner->EvolutionFadeOutIsFinish(); };
        handler.OnReplaceCardCallback = Bind(owner, &CharaDetailUI::ReplaceCardIllust);
    }
    handler.PlayVoiceCallback = Bind(this, &GrowthEffectScene::PlayVoice);
    // Runs only once both cards are available. It is done on each Prepare, so a model that is used
    // again gets the cards of the current character.
    handler.ApplyTexture(m_CharacterIllustBefore->Obj()->GetTexture(), m_CharacterIllustAfter->Obj()->GetTexture());
}

void EvolutionEffectScene::Play(Ref<UserCharacterData> userCharacterData) {
    m_SeRequest.Play();
    BeginPlay(std::move(userCharacterData));
}

void EvolutionEffectScene::PlayHandler() {
    m_EffectHndl->Play(eAnimType::Effect);
}

void EvolutionEffectScene::SkipHandler() {
    // A skip jumps past the moment in the clip where the card changes: change it here, or the screen behind would
    // keep showing the card as it was before it evolved.
    m_EffectHndl->OnReplaceCard();
    // The handler's own flag makes the call above harmless when the clip had already changed the
    // card before the touch.
    m_EffectHndl->Play(eAnimType::Loop);
}

void EvolutionEffectScene::ReleaseCards() {
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    // The member is null before the card is handed back, so the scene keeps no reference to a
    // released card.
    sprites.Unload(std::exchange(m_CharacterIllustBefore, nullptr));
    sprites.Unload(std::exchange(m_CharacterIllustAfter, nullptr));
}

void EvolutionEffectScene::OnDestroy() {
    m_EffectHndl = nullptr;
    m_OwnerUI = nullptr;
    ReleaseCards();
}
