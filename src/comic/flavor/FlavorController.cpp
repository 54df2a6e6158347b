/*
 * Shows a flavor text on a cloned interface and tells the caller when it has ended. Play gets the
 * interface from a given node or from a loaded template, and Update then carries it on: m_state
 * holds the phase, and m_prepareStep the stage within Prepare. The loading display opened by Play
 * closes when the player's resources are in or when the flavor is abandoned. Both outcomes lead to
 * Finish, which calls the end callback and removes the player.
 */
#include "comic/flavor/FlavorController.h"

#include "assets/ABResourceLoader.h"
#include "comic/flavor/FlavorPlayer.h"
#include "platform/assets/LayoutAsset.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

LoadingUI& Loading() {
    return *GameSystem::Inst()->GetLoadingUI();
}

} // namespace

FlavorController::FlavorController()
    : TEMPLATE_PATH(TEMPLATE_PATH_DEFAULT), m_Loader(std::make_unique<ABResourceLoader>()) {}

FlavorController::~FlavorController() {
    // A screen that goes while its flavor plays takes the flavor with it.
    if (m_Player)
        m_Player->GetNode()->Destroy();
}

void FlavorController::Play(eFlavorConditionType type, int conditionId, Callback<> callback, const Handle<Node>& obj,
                            const Handle<Node>& parent) {
    // Without a parent, the one from an earlier call stays in use.
    if (parent)
        m_Parent = parent;
    m_EndCallback = std::move(callback);
    m_Type = type;
    m_ConditionId = conditionId;
    m_state = eState::Prepare;
    Loading().Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    if (obj) {
        if (!MakePlayer(obj))
            Abandon("its interface has no player");
        return;
    }
    m_ResObjHandler = m_Loader->Load(TEMPLATE_PATH);
    m_prepareStep = ePrepareStep::LoadTemplate;
}

void FlavorController::Update() {
    m_Loader->Update();
    switch (m_state) {
    case eState::Prepare: UpdatePrepare(); break;
    case eState::PlayFlavor:
        if (m_Player->IsFinished())
            m_state = eState::Finished;
        break;
    case eState::Finished: Finish(); break;
    case eState::Stay: break;
    }
}

void FlavorController::UpdatePrepare() {
    switch (m_prepareStep) {
    case ePrepareStep::LoadTemplate: UpdateLoadTemplate(); break;
    case ePrepareStep::LoadFlavorResource:
        if (m_Player->IsPrepare())
            break;
        // The field is emptied before the call, so one callback runs once.
        std::exchange(m_LoadedCallback, {})();
        Loading().Close();
        m_prepareStep = ePrepareStep::Loaded;
        break;
    case ePrepareStep::Loaded:
        if (m_Player->IsReady2Play()) {
            m_Player->Play();
            m_state = eState::PlayFlavor;
        }
        break;
    case ePrepareStep::Stay: break;
    }
}

void FlavorController::UpdateLoadTemplate() {
    if (!m_ResObjHandler) {
        // The loader takes nothing while an earlier release is pending: ask again.
        m_ResObjHandler = m_Loader->Load(TEMPLATE_PATH);
        return;
    }
    if (!m_ResObjHandler->IsDone())
        return;
    const Ref<LayoutAsset> layout =
        m_ResObjHandler->Objs().empty() ? nullptr : m_ResObjHandler->Objs().front().As<LayoutAsset>();
    if (m_ResObjHandler->IsError() || !layout) {
        Abandon("its interface did not load");
        return;
    }
    const bool isMade = MakePlayer(layout->Root());
    // Only after the clone is made, since the template's nodes come from the bundle being
    // released.
    m_Loader->UnloadAll();
    m_ResObjHandler = nullptr;
    if (!isMade)
        Abandon("its interface has no player");
}

bool FlavorController::MakePlayer(const Handle<Node>& templateRoot) {
    const Handle<Node> made = templateRoot->Clone(m_Parent);
    // A template kept in a screen is usually hidden there.
    made->SetActive(true);
    m_Player = made->GetComponent<FlavorPlayer>();
    if (!m_Player) {
        made->Destroy();
        return false;
    }
    // Set before Setup, because a refused Setup leads to Abandon, whose Stay has to be the last
    // value written. The result is still true then: false means that no player was found, and
    // would make the caller abandon a second time with the wrong reason.
    m_prepareStep = ePrepareStep::LoadFlavorResource;
    if (!m_Player->Setup(m_Type, m_ConditionId))
        Abandon("nobody says it");
    return true;
}

void FlavorController::Abandon(std::string_view why) {
    Log::Warning("The flavor text of condition {} {} cannot be shown: {}", ToInt(m_Type), m_ConditionId, why);
    Loading().Close();
    // Finished rather than Stay, so that the next Update runs Finish and the caller still gets its
    // end callback, and not from inside Play.
    m_state = eState::Finished;
    m_prepareStep = ePrepareStep::Stay;
}

void FlavorController::Finish() {
    std::exchange(m_EndCallback, {})();
    if (m_Player)
        m_Player->GetNode()->Destroy();
    m_Player = {};
    m_state = eState::Stay;
    m_prepareStep = ePrepareStep::Stay;
}
