/*
 * Hands out clones of template objects that come from one loaded asset, and keeps track of those
 * in use. Initialize starts the load, the call-back sets up the templates, and from then on
 * GetNextObjectInCache can clone them. A clone belongs to this class until FreeObjectInCache or
 * Destroy ends it; it is the table entry that is used again, not the object.
 */
#include "town/world/TownResourceObjectData.h"

#include "assets/ObjectResourceManager.h"
#include "assets/bundles/CorvelResource.h"
#include "platform/assets/LayoutAsset.h"

FIELDS(TownObjectDataBase, m_List);

namespace {

constexpr int CACHE_STEP = 4;

} // namespace

TownResourceObjectData::~TownResourceObjectData() {
    Destroy();
}

void TownResourceObjectData::Initialize(const std::string& path) {
    m_Objects.assign(CACHE_STEP, {});
    m_CacheSize = CACHE_STEP;
    m_Handle = ObjectResourceManager::CreateHandle(path, Bind(this, &TownResourceObjectData::CallbackResObj));
}

void TownResourceObjectData::CallbackResObj(const Ref<CorvelResource::Handler>& handle) {
    m_Handle = handle;
    if (!handle || !handle->IsDone() || handle->IsError()) {
        return;
    }
    const Ref<LayoutAsset> asset = handle->GetAsset<LayoutAsset>();
    if (!asset) {
        return;
    }
    m_ListRoot = asset->Instantiate();
    // The templates only serve to be cloned, so their root stays hidden; each clone is switched on
    // by itself.
    m_ListRoot->SetActive(false);
    m_ListRoot->KeepAcrossScenes();
    m_ObjectList = m_ListRoot->GetComponentInChildren<TownObjectDataBase>(Inactive::Include);
}

Handle<Node> TownResourceObjectData::GetNextObjectInCache(int index) {
    // A take before the templates have arrived gives nothing; the caller asks again later.
    if (!m_ObjectList || index < 0 || index >= Count(m_ObjectList->m_List) || !m_ObjectList->m_List[index]) {
        return {};
    }
    auto free = std::ranges::find(m_Objects, false, &TCacheObjectState::m_Active);
    // All entries taken: a table of 4 grows to 8 and the new clone goes to index 4.
    if (free == m_Objects.end()) {
        const size_t first = m_Objects.size();
        m_Objects.resize(first + CACHE_STEP);
        m_CacheSize = Count(m_Objects);
        free = m_Objects.begin() + static_cast<ptrdiff_t>(first);
    }
    const Handle<Node> object = m_ObjectList->m_List[index]->Clone();
    object->SetActive(true);
    free->m_Object = object;
    free->m_Active = true;
    return object;
}

void TownResourceObjectData::FreeObjectInCache(const Handle<Node>& object) {
    if (!object) {
        return;
    }
    const auto held = std::ranges::find(m_Objects, object, &TCacheObjectState::m_Object);
    // An object that is not held here is left as it is, so a second release does nothing.
    if (held == m_Objects.end()) {
        return;
    }
    held->m_Active = false;
    held->m_Object = {};
    object->Destroy();
}

int TownResourceObjectData::ActiveNum() const {
    return static_cast<int>(std::ranges::count(m_Objects, true, &TCacheObjectState::m_Active));
}

void TownResourceObjectData::Destroy() {
    // Clones go first, then the templates, then the asset behind them. Each part is cleared or
    // checked, so the destructor can run this again after an explicit call.
    for (TCacheObjectState& entry : m_Objects) {
        if (entry.m_Object) {
            entry.m_Object->Destroy();
        }
    }
    m_Objects.clear();
    m_CacheSize = 0;
    if (m_ListRoot) {
        std::exchange(m_ListRoot, {})->Destroy();
    }
    m_ObjectList = {};
    if (m_Handle) {
        ObjectResourceManager::ReleaseHandle(std::exchange(m_Handle, nullptr));
    }
}
