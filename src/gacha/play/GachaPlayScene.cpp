/*
 * Drives the presentation of a draw through three modes: preparing, the main presentation and
 * teardown. Prepare stores the draw and starts the first mode, Update advances one small step a
 * frame, and each mode keeps its own step variable, so slow work such as loading a bundle, a child
 * scene or pictures is polled instead of blocking. Preparing ends with the model, its clips and
 * the screen in place; the main steps use them, and teardown releases them in stages. The static
 * helpers turn rarity into a level and an animation, and pick the cut-in row for a card.
 */
#include "gacha/play/GachaPlayScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteManager.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "gacha/play/GachaPlayUI.h"
#include "gacha/tables/GachaCutInListDB.h"
#include "growth/arousal/ArousalLvUp.h"
#include "net/APIUtility.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"

namespace {

using eAnimType = GachaPlayScene::eAnimType;

GameSystem& Game() {
    return *GameSystem::Inst();
}

FadeManager& ScreenFade() {
    return *Game().FadeMng();
}

const std::string& UISceneName() {
    return SceneDefine::GetSceneInfo(eChildSceneID::GachaPlayUI).m_SceneName;
}

} // namespace

// SetupModel looks the clips up by these names and hands them on under the same indexes, so the
// order here must stay in step with eAnimType.
const std::array<const char*, static_cast<size_t>(eAnimType::Num)> GachaPlayScene::ANIM_OBJECT_PATHS = {
    "CorvelAC_Gacha@start",
    "CorvelAC_Gacha@branch_lv1",
    "CorvelAC_Gacha@branch_lv1_loop",
    "CorvelAC_Gacha@branch_lv2",
    "CorvelAC_Gacha@branch_lv2_loop",
    "CorvelAC_Gacha@branch_lv3",
    "CorvelAC_Gacha@branch_lv3_cutin_loop",
    "CorvelAC_Gacha@branch_lv3_loop"};

GachaPlayScene::GachaPlayScene() : m_Loader(std::make_unique<ABResourceLoader>()) {
    // The list is indexed by eGachaSound, so its order and length must match that enum. GACHA_00
    // stands twice on purpose of the indexes: once for PLAY_START and once for PLAY_START_RIPPLE.
    // GACHA_03 comes last because FINISH_LOOP is the last sound of the enum.
    for (const eSoundSeListDB cue :
         {eSoundSeListDB::GACHA_00, eSoundSeListDB::GACHA_00, eSoundSeListDB::GACHA_01, eSoundSeListDB::GACHA_02,
          eSoundSeListDB::GACHA_05, eSoundSeListDB::GACHA_06, eSoundSeListDB::GACHA_07, eSoundSeListDB::GACHA_08,
          eSoundSeListDB::GACHA_09A, eSoundSeListDB::GACHA_09B, eSoundSeListDB::GACHA_10, eSoundSeListDB::GACHA_03}) {
        m_GachaSounds.emplace_back(cue, 0.0f);
    }
}

GachaPlayScene::~GachaPlayScene() {
    StopAllSounds();
}

int GachaPlayScene::RareToLv(eRare rare) {
    switch (rare) {
    case eRare::Star5: return 3;
    case eRare::Star4: return 2;
    default: return 1;
    }
}

// Goes through RareToLv, so both share one mapping: Star4 with isLoop gives level 2 and
// Branch_lv2_loop, while Star2 without it gives level 1 and Branch_lv1.
eAnimType GachaPlayScene::RareToAnimType(eRare rare, bool isLoop) {
    switch (RareToLv(rare)) {
    case 3: return isLoop ? eAnimType::Branch_lv3_loop : eAnimType::Branch_lv3;
    case 2: return isLoop ? eAnimType::Branch_lv2_loop : eAnimType::Branch_lv2;
    default: return isLoop ? eAnimType::Branch_lv1_loop : eAnimType::Branch_lv1;
    }
}

int GachaPlayScene::FlipCoin() {
    return Random::Range(0, 2);
}

// The coin is a parameter, so a caller can pass a fixed result and get a predictable row.
int GachaPlayScene::FindCutInRow(int charaID, const std::function<int()>& flipCoin) {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto& rows = db.GetGachaCutInListDB().m_Params;
    // The later return of row 0 needs at least one row, so an empty table has to leave here.
    if (rows.empty()) {
        return -1;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row can list several cards, as in "12;34". An entry that does not parse as a number is
        // passed over, and the rest of the row still counts.
        for (const std::string& entry : Strings::Split(rows[i].m_CharaID, ';')) {
            if (const std::optional<int> id = Strings::ParseInt(entry); id && *id == charaID) {
                return static_cast<int>(i);
            }
        }
    }
    if (flipCoin() == 0) {
        // A card missing from the character table has no title to compare, so it falls through to
        // row 0, as does a title that no row carries.
        if (const auto* chara = CharacterListDB_Ext::GetParamNullable(db.CharaListDB(), charaID)) {
            const eTitleType title = NamedListDB_Ext::GetTitleType(db.GetNamedListDB(), chara->m_NamedType);
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].m_TitleType == title) {
                    return static_cast<int>(i);
                }
            }
        }
    }
    return 0;
}

bool GachaPlayScene::Prepare(const std::vector<Gacha::Result>& gachaResults,
                             const std::vector<Gacha::BonusItem>& gachaBonusItems,
                             const Ref<Gacha::GachaData>& gachaData, const Handle<Camera>& camera) {
    // Nothing sets the mode back to None afterwards, so one object presents one draw and a second
    // call is refused without touching the stored lists.
    if (m_Mode != eMode::None) {
        return false;
    }
    // Copies: a redraw refills the model's lists while these are still shown.
    m_GachaResults = gachaResults;
    m_GachaBonusItems = gachaBonusItems;
    m_GachaData = gachaData;
    m_Camera = camera;
    ChangeMode(eMode::Prepare);
    return true;
}

// Succeeds only while preparing stands at End. That lasts until the next Update, which enters the
// main mode by itself.
bool GachaPlayScene::Play() {
    if (!IsCompletePrepare()) {
        return false;
    }
    ChangeMode(eMode::UpdateMain);
    return true;
}

// Refused until the main steps have reached End, so teardown cannot pull the model or the screen
// away from a running presentation.
bool GachaPlayScene::Destory() {
    if (!IsCompletePlay()) {
        return false;
    }
    ChangeMode(eMode::Destroy);
    return true;
}

const Gacha::Result* GachaPlayScene::CurrentGachaResult() const {
    // The index equals the list's size once the last card is done or everything was skipped, so
    // callers must expect null. The pointer leads into m_GachaResults and holds only as long as
    // that list is unchanged.
    if (m_PlayIndex < 0 || m_PlayIndex >= static_cast<int>(m_GachaResults.size())) {
        return nullptr;
    }
    return &m_GachaResults[m_PlayIndex];
}

// Rewinds only the step of the mode being entered. The other step variables keep their last value,
// which is why the completion checks test the mode together with the step.
void GachaPlayScene::ChangeMode(eMode mode) {
    m_Mode = mode;
    switch (mode) {
    case eMode::Prepare: m_PrepareStep = ePrepareStep::First; break;
    case eMode::UpdateMain: m_MainStep = eMainStep::First; break;
    case eMode::Destroy: m_DestroyStep = eDestroyStep::First; break;
    case eMode::None: break;
    }
}

void GachaPlayScene::Update() {
    // The timer advances before the steps run, so a step that reads it sees the time of this
    // frame.
    m_Timer.Update(Time::Delta());
    switch (m_Mode) {
    case eMode::Prepare:
        // The step End asks for the main mode here; the first main step then runs in the next
        // Update.
        if (const eMode next = UpdatePrepare(); next != m_Mode) {
            ChangeMode(next);
        }
        break;
    case eMode::UpdateMain: UpdateMainSteps(); break;
    case eMode::Destroy: UpdateDestroy(); break;
    case eMode::None: break;
    }
}

// Changes the step and does what has to happen once on entry. Assigning m_MainStep directly would
// leave out these effects.
void GachaPlayScene::SetMainStep(eMainStep step) {
    m_MainStep = step;
    switch (step) {
    // Each card opens its loop with the character; the item, if there is one, follows on a tap.
    case eMainStep::PlayLoop_Wait: m_PlayLoopStep = ePlayLoopStep::Chara; break;
    case eMainStep::Flavor:
    case eMainStep::Result:
        // From the introductions on there is nothing left to skip, so the button loses its
        // handler, whichever way the step was reached.
        if (m_UI) {
            m_UI->SetOnClickAllSkipButtonCallback({});
        }
        break;
    case eMainStep::AllSkip_0:
    case eMainStep::SingleSkip_0: StopAllSounds(); break;
    default: break;
    }
}

void GachaPlayScene::StopAllSounds() {
    for (GachaSound& sound : m_GachaSounds) {
        sound.Stop();
    }
}

GachaPlayScene::eMode GachaPlayScene::UpdatePrepare() {
    // The loader is pumped in every frame of preparing, as m_LoadingHndl is polled for its result
    // in PrepareWait.
    m_Loader->Update();
    switch (m_PrepareStep) {
    case ePrepareStep::First: PrepareFirst(); break;
    case ePrepareStep::Prepare: PrepareLoad(); break;
    case ePrepareStep::Prepare_Wait: PrepareWait(); break;
    case ePrepareStep::UIPrepare: PrepareUI(); break;
    case ePrepareStep::UIPrepare_Wait: PrepareUIWait(); break;
    case ePrepareStep::Setup: PrepareSetup(); break;
    case ePrepareStep::CharaIllustDownload: PrepareDownload(); break;
    case ePrepareStep::CharaIllustDownloadWait: PrepareDownloadWait(); break;
    case ePrepareStep::End: return eMode::UpdateMain;
    case ePrepareStep::PrepareError: PrepareFailed(); break;
    case ePrepareStep::PrepareError_Wait:
    case ePrepareStep::None: break;
    }
    return eMode::Prepare;
}

// Stays in this step until the game system is available, and clears the screen fade before loading
// starts.
void GachaPlayScene::PrepareFirst() {
    if (Game().IsAvailable()) {
        ScreenFade().SetFadeRatio(0);
        SetPrepareStep(ePrepareStep::Prepare);
    }
}

void GachaPlayScene::PrepareLoad() {
    SoundManager& sound = *Game().SoundMng();
    m_IsPreparedBgm = sound.PrepareBGM(eSoundBgmListDB::BGM_GACHAPLAY, 1);
    m_LoadedCueSheet = sound.LoadCueSheet(eSoundCueSheetDB::Gacha);
    m_LoadingHndl = m_Loader->Load(RESOURCE_PATH);
    // The screen loads its arousal screens at once, in the frame that sets it up: read on a worker while the model
    // and the screen load, they cost that frame no read of the disk.
    m_ArousalScreensRead = GachaPlayUI::ReadArousalScreensAhead();
    SetPrepareStep(ePrepareStep::Prepare_Wait);
}

void GachaPlayScene::PrepareWait() {
    const SoundManager& sound = *Game().SoundMng();
    // Music that could not start (its sheet not loaded) is not waited for: the draw plays without it, as the title
    // does, instead of staying behind the loading screen for ever.
    if ((m_IsPreparedBgm && !sound.IsCompletePrepareBGM()) || sound.IsLoadingCueSheets()) {
        return;
    }
    // A missing handle counts as a failed load. Past this check the handle is not null, which
    // SetupModel relies on when it dereferences it.
    if (!m_LoadingHndl || m_LoadingHndl->IsError()) {
        SetPrepareStep(ePrepareStep::PrepareError);
    } else if (m_LoadingHndl->IsDone()) {
        SetPrepareStep(ePrepareStep::UIPrepare);
    }
}

void GachaPlayScene::PrepareUI() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(eChildSceneID::GachaPlayUI, true);
    SetPrepareStep(ePrepareStep::UIPrepare_Wait);
}

void GachaPlayScene::PrepareUIWait() {
    const auto isRead = [](const Ref<ResourcePrefetch>& read) { return read->IsDone(); };
    // Both the child scene and the reads started in PrepareLoad must be done before activation, so
    // that Setup finds the layouts already read.
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(eChildSceneID::GachaPlayUI) &&
        std::ranges::all_of(m_ArousalScreensRead, isRead)) {
        SceneLoader::Inst()->ActivationChildScene(eChildSceneID::GachaPlayUI);
        SetPrepareStep(ePrepareStep::Setup);
    }
}

void GachaPlayScene::PrepareSetup() {
    m_UI = UIUtility::GetMenuComponent<GachaPlayUI>(UISceneName());
    // The step is not advanced while the screen's component cannot be found, so the search repeats
    // in the next frame. The main steps therefore use m_UI without a check.
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    // The layouts stay loaded, as the originals of what the screen built.
    m_ArousalScreensRead.clear();
    SetupModel();
    SetPrepareStep(ePrepareStep::CharaIllustDownload);
}

void GachaPlayScene::PrepareDownload() {
    // Without results there is no picture to fetch, and preparing is complete at once.
    if (m_GachaResults.empty()) {
        SetPrepareStep(ePrepareStep::End);
        return;
    }
    SpriteManager& sprites = *Game().SpriteMng();
    const CharacterListDB& charas = DatabaseManager::Current().CharaListDB();
    for (const Gacha::Result& result : m_GachaResults) {
        sprites.Download(SpriteManager::GetCharaIllustCardPath(result.m_CharaID));
        const auto* param = CharacterListDB_Ext::GetParamNullable(charas, result.m_CharaID);
        // The full picture is shown only for a Star5 card that did not come as an item, the same
        // condition that Main_PlayBranchLv3Wait1 applies. Other results need just the card
        // picture.
        if (result.m_ItemID == -1 && param && param->m_Rare == eRare::Star5) {
            sprites.Download(SpriteManager::GetCharaIllustFullPath(result.m_CharaID));
        }
    }
    SetPrepareStep(ePrepareStep::CharaIllustDownloadWait);
}

void GachaPlayScene::PrepareDownloadWait() {
    if (!Game().SpriteMng()->ExistDownloadOnly()) {
        SetPrepareStep(ePrepareStep::End);
    }
}

// Shows the window once and then parks in PrepareError_Wait, so the error is not raised again in
// each frame.
void GachaPlayScene::PrepareFailed() {
    APIUtility::ShowErrorWindowTitle(nullptr, APIUtility::GENERAL_ERROR);
    SetPrepareStep(ePrepareStep::PrepareError_Wait);
}

// Without a layout in the bundle the handler stays empty. The main steps check it before use, so
// the draw then runs with its screen and sounds but no model.
void GachaPlayScene::SetupModel() {
    std::vector<Handle<CorvelAnimClipHolder>> clips(ANIM_OBJECT_PATHS.size());
    if (const auto layout = m_LoadingHndl->FindObj(MODEL_OBJECT_PATH, false).As<LayoutAsset>()) {
        m_GachaObject = layout->Instantiate();
        m_GachaObjectHandler = m_GachaObject->AddComponent<GachaObjectHandler>();
        // The clips lie in the bundle beside the model, one object each.
        for (size_t i = 0; i < ANIM_OBJECT_PATHS.size(); ++i) {
            clips[i] = FindClipHolderIn(*m_LoadingHndl, ANIM_OBJECT_PATHS[i], false);
        }
    }
    if (m_GachaObjectHandler) {
        m_GachaObjectHandler->Setup(MODEL_OBJECT_PATH, clips);
        m_GachaObjectHandler->AttachCamera(m_Camera);
    }
    // Comes last because the model and the clips are looked up through the handle. The exchange
    // empties the member, so the teardown does not unload it a second time.
    m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
}

// Releases one stage a frame: sounds and bundle, then the handler before the node that carries it,
// then the screen and its scene. Only when the scene is gone are unused assets requested to
// unload, since until then it may still refer to them.
void GachaPlayScene::UpdateDestroy() {
    m_Loader->Update();
    switch (m_DestroyStep) {
    case eDestroyStep::First: m_DestroyStep = eDestroyStep::Transit_Wait; break;
    case eDestroyStep::Transit_Wait: m_DestroyStep = eDestroyStep::Destroy_0; break;
    case eDestroyStep::Destroy_0:
        StopAllSounds();
        Game().SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Gacha);
        if (m_LoadingHndl) {
            m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
        }
        m_DestroyStep = eDestroyStep::Destroy_1;
        break;
    case eDestroyStep::Destroy_1:
        if (m_GachaObjectHandler) {
            m_GachaObjectHandler->Destroy();
        }
        m_DestroyStep = eDestroyStep::Destroy_2;
        break;
    case eDestroyStep::Destroy_2:
        if (m_GachaObject) {
            m_GachaObject->Destroy();
        }
        m_DestroyStep = eDestroyStep::Destroy_3;
        break;
    case eDestroyStep::Destroy_3:
        if (m_UI) {
            m_UI->Destroy();
        }
        SceneLoader::Inst()->UnloadChildSceneAsync(eChildSceneID::GachaPlayUI);
        m_DestroyStep = eDestroyStep::Destroy_4;
        break;
    case eDestroyStep::Destroy_4:
        // Polled until the scene is unloaded; the request below is made once, because the step
        // moves on with it.
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(eChildSceneID::GachaPlayUI)) {
            Game().RequesetUnloadUnusedAssets();
            m_DestroyStep = eDestroyStep::Destroy_5;
        }
        break;
    case eDestroyStep::Destroy_5:
        if (Game().IsCompleteUnloadUnusedAssets()) {
            m_DestroyStep = eDestroyStep::End;
        }
        break;
    case eDestroyStep::None:
    case eDestroyStep::End: break;
    }
}
