/*
 * Loads the child scene that holds the companion and passes calls on to its screen once that is
 * found. LoadIfExistUISetting starts the load and Update carries it on: Loading waits for the
 * scene, Setup looks for its menu component, and Idle means that m_UI is set. Requests made before
 * then are not kept, so a PlayIn or PlayVoice has to be made again after loading.
 */
#include "quest/scene/QuestEventAdditiveUIScene.h"

#include "quest/model/QuestManager.h"
#include "quest/scene/QuestEventAdditiveUI.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

constexpr eChildSceneID CHILD_SCENE = eChildSceneID::QuestEventAdditiveUI;

bool IsCue(const std::string& cue) {
    return !cue.empty() && cue != QuestEventAdditiveUIScene::INVALID_CUENAME;
}

} // namespace

std::vector<std::pair<int, std::string>>
QuestEventAdditiveUIScene::VoicesOf(const EventQuestUISettingDB_Param& setting) {
    std::vector<std::pair<int, std::string>> voices;
    if (setting.m_CharaDispMode == eEventQuestUISettingCharaDispMode::Chara) {
        for (const std::string& cue : setting.m_VoiceCueNames) {
            if (IsCue(cue)) {
                voices.emplace_back(setting.m_CharaID, cue);
            }
        }
        return voices;
    }
    // The two hidden lists run side by side; one that is shorter ends the walk.
    const int count = std::min(Count(setting.m_HiddenVoiceCharaIDs), Count(setting.m_HiddenVoiceCues));
    for (int i = 0; i < count; ++i) {
        const int charaID = setting.m_HiddenVoiceCharaIDs[i];
        // A skipped entry still uses up its index, so the characters and cues after it stay
        // paired.
        if (charaID == -1 || !IsCue(setting.m_HiddenVoiceCues[i])) {
            continue;
        }
        // For character 7, an entry "a,-1,b" yields (7, a) and (7, b), as the part "-1" means
        // none.
        for (const std::string& cue : Strings::Split(setting.m_HiddenVoiceCues[i], ',')) {
            if (IsCue(cue)) {
                voices.emplace_back(charaID, cue);
            }
        }
    }
    return voices;
}

bool QuestEventAdditiveUIScene::LoadIfExistUISetting(bool isOpenLoadingUI) {
    if (!GameSystem::Inst()->QuestMng()->GetSelectQuest().IsExistUISetting()) {
        return false;
    }
    // Only a call in step None starts a load. Later ones just answer true, and their
    // isOpenLoadingUI has no effect.
    if (m_Step == eStep::None) {
        SceneLoader::Inst()->AdditiveChildSceneAsync(CHILD_SCENE);
        m_WasOpenedLoadingUI = isOpenLoadingUI;
        if (isOpenLoadingUI) {
            GameSystem::Inst()->GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
        }
        m_Step = eStep::Loading;
    }
    return true;
}

void QuestEventAdditiveUIScene::Update() {
    switch (m_Step) {
    case eStep::Loading:
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(CHILD_SCENE)) {
            SceneLoader::Inst()->ActivationChildScene(CHILD_SCENE);
            m_Step = eStep::Setup;
        }
        break;
    case eStep::Setup:
        m_UI = UIUtility::GetMenuComponent<QuestEventAdditiveUI>(SceneDefine::GetSceneInfo(CHILD_SCENE).m_SceneName);
        // While the component is not found the step stays Setup, and the next Update looks again.
        if (m_UI) {
            if (std::exchange(m_WasOpenedLoadingUI, false)) {
                GameSystem::Inst()->GetLoadingUI()->Close();
            }
            m_Step = eStep::Idle;
        }
        break;
    case eStep::None:
    case eStep::Idle: break;
    }
}

void QuestEventAdditiveUIScene::Unload() {
    if (m_UI) {
        m_UI->Destroy();
        m_UI = nullptr;
        SceneLoader::Inst()->UnloadChildSceneAsync(CHILD_SCENE);
    }
    m_Step = eStep::None;
}

bool QuestEventAdditiveUIScene::IsPlayingAnim() const {
    // Hide and Idle are the resting steps, so this is true during In and Out.
    return m_UI && !m_UI->IsMenuEnd() && !m_UI->IsIdle();
}

bool QuestEventAdditiveUIScene::IsMenuEnd() const {
    // No screen counts as ended, so a caller waiting for the companion to leave is not held up
    // when none was loaded.
    return !m_UI || m_UI->IsMenuEnd();
}

int QuestEventAdditiveUIScene::GetDisplayCharaID() const {
    return m_UI ? m_UI->GetDisplayCharaID() : -1;
}

void QuestEventAdditiveUIScene::PlayIn(const EventQuestUISettingDB_Param* setting) {
    if (!m_UI) {
        return;
    }
    if (setting) {
        m_UI->Setup(setting);
    }
    m_UI->PlayIn();
}

void QuestEventAdditiveUIScene::PlayOut() {
    if (m_UI) {
        m_UI->PlayOut();
    }
}

bool QuestEventAdditiveUIScene::PlayOutOnCondition(const EventQuestUISettingDB_Param* nextSetting) {
    // A null next setting also answers false and leaves the companion on screen; a caller that
    // wants it gone then has to use PlayOut.
    if (!m_UI || !nextSetting || nextSetting->m_CharaID == m_UI->GetDisplayCharaID()) {
        return false;
    }
    m_UI->PlayOut();
    return true;
}

void QuestEventAdditiveUIScene::PlayVoice(bool useGroupSetting) {
    if (!m_UI) {
        return;
    }
    const EventQuestUISettingDB_Param* setting =
        GameSystem::Inst()->QuestMng()->GetSelectQuest().GetUISetting(useGroupSetting);
    if (!setting) {
        return;
    }
    const auto voices = VoicesOf(*setting);
    // Returning here leaves a line reserved earlier in place.
    if (voices.empty()) {
        return;
    }
    const auto& [charaID, cue] = voices[Random::Range(0, Count(voices))];
    m_UI->PlayVoice(charaID, cue);
}

void QuestEventAdditiveUIScene::StopVoice() {
    if (m_UI) {
        m_UI->StopVoice();
    }
}
