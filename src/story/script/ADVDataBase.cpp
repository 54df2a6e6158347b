/*
 * Loads the tables that stories share and later unloads them, both by polling. Prepare has to come
 * first, since UpdatePrepare works on the loader and handler it creates. Talkers can be resolved
 * by display name once the character table has been taken.
 */
#include "story/script/ADVDataBase.h"

#include "assets/ABResourceLoader.h"
#include "story/ADVUtility.h"

void ADVDataBase::Prepare(bool isFailureTold) {
    m_IsFailureTold = isFailureTold;
    m_Why = {};
    m_Loader = MakeRef<ABResourceLoader>();
    m_ResourceHandler = m_Loader->Load(RESOURCE_PATH);
}

bool ADVDataBase::UpdatePrepare() {
    // Either outcome is final, so later calls only repeat the answer and a failure is shown once.
    if (m_IsDoneLoad || m_IsError) {
        return m_IsDoneLoad;
    }
    m_Loader->Update();
    if (!m_ResourceHandler->IsDone()) {
        return false;
    }
    // A bundle that lacks one of the four tables fails as one that did not load: every story reads all four, and
    // none could be played without it.
    m_IsDoneLoad = TakeTables();
    if (!m_IsDoneLoad) {
        // The reason is copied before the handler that holds it is released.
        m_Why = m_ResourceHandler->Why();
        if (m_IsFailureTold)
            ADVUtility::ShowReadFailure(m_Why);
        m_ResourceHandler = nullptr;
        m_IsError = true;
    }
    return m_IsDoneLoad;
}

bool ADVDataBase::TakeTables() {
    const auto take = [this]<class T>(Ref<T>& table, eADVDatabase which) {
        const Ref<T> loaded = m_ResourceHandler->FindObj(OBJ_NAME[ToInt(which)], true).template As<T>();
        // A table that is not found leaves the present one in place, so the member does not become
        // null.
        table = loaded ? loaded : table;
        return static_cast<bool>(loaded);
    };
    return take(m_CharaList, eADVDatabase::CharaList) && take(m_EmotionList, eADVDatabase::EmotionList) &&
           take(m_MotionList, eADVDatabase::MotionList) && take(m_TextTagArgList, eADVDatabase::TextTagArg);
}

void ADVDataBase::Destroy() {
    // Empty tables take the place of the loaded ones before the unloading starts, so later reads
    // still have an object.
    m_CharaList = MakeRef<ADVCharacterListDB>();
    m_EmotionList = MakeRef<ADVEmotionListDB>();
    m_MotionList = MakeRef<ADVMotionListDB>();
    m_TextTagArgList = MakeRef<ADVTextTagArgDB>();
    if (m_Loader) {
        m_Loader->UnloadAll();
    }
}

bool ADVDataBase::UpdateDestroy() {
    if (m_Loader && !m_Loader->IsCompleteUnloadAll()) {
        m_Loader->Update();
    }
    return !m_Loader || m_Loader->IsCompleteUnloadAll();
}

ADVTalker ADVDataBase::ParseTalker(const std::string& charaName) const {
    // "Guard$c01" gives the name Guard and the ID c01. Without a mark the text is looked up as an
    // ID, and if that has no display name, the text itself is shown without an ID.
    if (const size_t mark = charaName.find('$'); mark != std::string::npos) {
        return {charaName.substr(mark + 1), charaName.substr(0, mark)};
    }
    const std::string& displayName = m_CharaList->Get(charaName).m_DisplayName;
    return displayName.empty() ? ADVTalker{std::nullopt, charaName} : ADVTalker{charaName, displayName};
}
