#include "system/scene/SceneLoader.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "platform/scene/Scene.h"
#include "system/GameSystem.h"
#include "system/scene/ReadFailures.h"
#include "ui/framework/CommonMessageWindow.h"

using CorvelResource::Option;
using SceneDefine::GetSceneInfo;

FIELDS(SceneLoader);

namespace {

std::string BundleOf(const char* folder, const SceneDefine::SceneInfo& scene) {
    return folder + scene.m_SceneName + CorvelResourceManager::AB_EXTENSION;
}

/// Whether the content has the scene at all, installed or not.
bool IsPacked(const char* folder, const SceneDefine::SceneInfo& scene) {
    if (Scenes::CanLoad(scene.m_SceneName))
        return true;
    if (!scene.m_IsAssetBundle)
        return false;
    const std::string file = CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(BundleOf(folder, scene)));
    return !AssetBundleManager::isReady() || AssetBundleManager::GetBundleVersionParam(file, false);
}

constexpr const char* LOAD_ERROR_TITLE = "読み込みエラー";
/// With the reason in its hole.
constexpr const char* SHORT_OF_FILES = "{}、\n読み込めませんでした。\nOKでもう一度読み込みます。";
constexpr const char* UNREADABLE = "データを読み込めませんでした。\nOKでもう一度読み込みます。";

} // namespace

void SceneLoader::TransitSceneAsync(eSceneID id) {
    CorvelResourceManager::Discard(m_MainSceneHandler);
    m_MainSceneOp = nullptr;
    m_MainSceneID = id;
    const SceneDefine::SceneInfo& scene = GetSceneInfo(id);
    if (!IsPacked(SceneDefine::SCENE_DIR, scene)) {
        // A scene that the content lacks altogether is the program's fault, not the network's: retrying it every
        // frame behind the curtain would never end and hide it. A listed bundle that fails to load is retried.
        Log::Error("the {} scene is not installed", scene.m_SceneName);
    } else if (scene.m_IsAssetBundle) {
        m_MainSceneHandler = CorvelResourceManager::LoadHandler(BundleOf(SceneDefine::SCENE_DIR, scene),
                                                                scene.m_SceneName, {Option::Scene});
    } else {
        m_MainSceneOp = Scenes::Load(scene.m_SceneName);
    }
}

void SceneLoader::ForceTransitTitleScene() {
    // The screens of the child scenes go at once, while the main scene that drives them lives on until the title
    // replaces it: it is put to rest first, so that none of its states reaches for a screen that has gone.
    for (const Handle<Node>& root : Scenes::Active()->Roots()) {
        root->SetActive(false);
    }
    for (OperationInfo& slot : m_ChildList) {
        CorvelResourceManager::Discard(slot.m_SceneHandler);
        if (const auto operation = std::exchange(slot.m_Op, nullptr))
            operation->Cancel();
    }
    TransitSceneAsync(eSceneID::Title);
}

bool SceneLoader::HasChildScene(eChildSceneID id) const {
    return IsPacked(SceneDefine::CHILD_SCENE_DIR, GetSceneInfo(id));
}

void SceneLoader::AdditiveChildSceneAsync(eChildSceneID id, bool allowSceneActivation) {
    const SceneDefine::SceneInfo& scene = GetSceneInfo(id);
    OperationInfo& slot = SlotOf(id) = {};
    if (scene.m_IsAssetBundle) {
        slot.m_SceneHandler = CorvelResourceManager::LoadHandler(
            BundleOf(SceneDefine::CHILD_SCENE_DIR, scene), scene.m_SceneName,
            {Option::SceneAdditive, allowSceneActivation ? Option::None : Option::SceneActivationFalse});
        return;
    }
    slot.m_Op = Scenes::Load(scene.m_SceneName, SceneMode::Additive);
    if (slot.m_Op)
        slot.m_Op->SetAllowActivation(allowSceneActivation);
}

bool SceneLoader::IsCompleteAdditiveChildScene(eChildSceneID id) const {
    const OperationInfo& slot = m_ChildList.at(ToInt(id));
    if (slot.m_SceneHandler)
        return slot.m_SceneHandler->IsDone() && !slot.m_SceneHandler->IsError();
    return slot.m_Op && !slot.m_Op->IsFailed() &&
           (slot.m_Op->AllowActivation() ? slot.m_Op->IsDone() : slot.m_Op->IsBuilt());
}

void SceneLoader::ActivationChildScene(eChildSceneID id) {
    OperationInfo& slot = SlotOf(id);
    if (slot.m_SceneHandler && slot.m_SceneHandler->asyncOperation())
        slot.m_SceneHandler->asyncOperation()->SetAllowActivation(true);
    else if (slot.m_Op && !slot.m_Op->AllowActivation())
        std::exchange(slot.m_Op, nullptr)->SetAllowActivation(true);
}

void SceneLoader::UnloadChildSceneAsync(eChildSceneID id) {
    OperationInfo& slot = SlotOf(id);
    if (auto handler = slot.m_SceneHandler) {
        CorvelResourceManager::Discard(handler);
        return;
    }
    if (slot.m_Op)
        slot.m_Op->Cancel();
    // Every slot exists from the start, and an activated scene's slot forgets its operation, so a slot never used
    // looks like one whose scene is up: both ask by name, which for a scene that is not loaded does nothing.
    slot.m_Op = Scenes::Unload(GetSceneInfo(id).m_SceneName);
}

bool SceneLoader::IsCompleteUnloadChildScene(eChildSceneID id) {
    OperationInfo& slot = SlotOf(id);
    if ((slot.m_SceneHandler && !slot.m_SceneHandler->IsUnloadDone()) || (slot.m_Op && !slot.m_Op->IsDone()))
        return false;
    slot = {};
    return true;
}

Handle<Scene> SceneLoader::GetScene(eSceneID id) const {
    return Scenes::Find(GetSceneInfo(id).m_SceneName);
}

Handle<Scene> SceneLoader::GetChildScene(eChildSceneID id) const {
    return Scenes::Find(GetSceneInfo(id).m_SceneName);
}

void SceneLoader::Update() {
    RetryIfFailed(m_MainSceneHandler);
    ReportIfFailed(m_MainSceneOp);
    for (const OperationInfo& slot : m_ChildList) {
        RetryIfFailed(slot.m_SceneHandler);
        ReportIfFailed(slot.m_Op);
    }
}

// A bundle that fails is retried every frame, as it may be on its way; a scene built into the game that fails was there
// and could not be read, and retried every frame it would keep the loading screen up for good without a word, as at a
// low limit of open files. It ends in the load error with the cause, as the game's other failed loads do, and the
// player's OK retries it.
void SceneLoader::ReportIfFailed(const Ref<SceneOperation>& operation) {
    if (operation && operation->IsFailed())
        ShowLoadError(operation->Why());
}

void SceneLoader::ShowLoadError(const Cause& cause) {
    if (std::exchange(m_IsShowingLoadError, true))
        return;
    const std::string words =
        cause.IsShortOfFiles() ? fmt::format(fmt::runtime(SHORT_OF_FILES), SHORT_OF_FILES_REASON) : UNREADABLE;
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, LOAD_ERROR_TITLE, words, "",
                                             Bind(this, [this](int) {
                                                 m_IsShowingLoadError = false;
                                                 RetryFailed();
                                             }));
}

void SceneLoader::RetryFailed() {
    RetryBundle(m_MainSceneHandler);
    for (const OperationInfo& slot : m_ChildList)
        RetryBundle(slot.m_SceneHandler);
    RetryFailedBuiltIn();
}

void SceneLoader::RetryFailedBuiltIn() {
    if (m_MainSceneOp && m_MainSceneOp->IsFailed())
        TransitSceneAsync(m_MainSceneID);
    for (size_t id = 0; id < m_ChildList.size(); ++id) {
        const Ref<SceneOperation> operation = m_ChildList[id].m_Op;
        if (operation && operation->IsFailed())
            AdditiveChildSceneAsync(static_cast<eChildSceneID>(id), operation->AllowActivation());
    }
}

void SceneLoader::RetryIfFailed(const Ref<CorvelResource::Handler>& handler) {
    // While the load error is up, its OK retries.
    if (!handler || !handler->IsError() || m_IsShowingLoadError)
        return;
    // Retried silently, a bundle that is there but cannot be opened for want of files would keep the loading screen up
    // for good without a word, as a scene built into the game would: it ends in the same load error, whose OK retries.
    if (const Cause& cause = handler->Why(); cause.IsShortOfFiles()) {
        Log::Warning("Cannot load the scene {}: {}", handler->resourceName(), cause.Said());
        ShowLoadError(cause);
        return;
    }
    if (m_Reported.insert(handler->resourceName()).second)
        Log::Warning("Cannot load the scene {}; trying until it is installed", handler->resourceName());
    RetryBundle(handler);
}

void SceneLoader::RetryBundle(const Ref<CorvelResource::Handler>& handler) {
    if (!handler || !handler->IsError())
        return;
    AssetBundleManager::RestartManifestUpdate();
    CorvelResourceManager::RetryHandler(handler);
}
