/*
 * Keeps a fixed pool of background layers and loads their pictures shortly before the rows that
 * show them. AddLoad queues the rows and LoadFirst starts the first few loads. Visible then takes
 * one more entry from the queue when it has replaced a layer's picture or the window has room.
 * Before a row runs, IsDoneLoaded tells whether its picture is ready. Visible looks the picture up
 * by file name in the window, so it has to be loaded there before it can show.
 */
#include "story/stage/ADVBackGroundManager.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "story/stage/ADVBackGround.h"
#include "system/GameSystem.h"

FIELDS(ADVBackGroundManager, m_ShakeBGParent, m_Template);
REQUIRED(ADVBackGroundManager, m_ShakeBGParent, m_Template);

namespace {

bool IsLoading(const ADVBackGroundManager::SpriteHandlerFileNamePair& load) {
    return static_cast<bool>(load.m_Handler->Hndl());
}

} // namespace

void ADVBackGroundManager::Setup() {
    while (Count(m_Insts) < BG_MAX) {
        const auto layer = m_Insts.emplace_back(Instantiate(m_Template, m_ShakeBGParent));
        layer->GetNode()->SetName("Layer");
        layer->Initialize();
    }
}

void ADVBackGroundManager::Destroy() {
    // Emptying m_Insts first leaves a second call, such as the one from OnDestroy, no layers to
    // visit, and lets Setup build a new pool.
    for (const auto& layer : std::exchange(m_Insts, {})) {
        if (layer) {
            layer->Destroy();
            layer->SetEnableRender(false);
        }
    }
    m_LoadParamList.clear();
    m_SpriteHandlerFileNamePairs.clear();
}

void ADVBackGroundManager::LoadFirst() {
    while (Count(m_SpriteHandlerFileNamePairs) < FIRSTLOAD && !m_LoadParamList.empty()) {
        LoadRecently();
    }
}

void ADVBackGroundManager::LoadRecently() {
    if (m_LoadParamList.empty()) {
        return;
    }
    SpriteHandlerFileNamePair& load = m_SpriteHandlerFileNamePairs.emplace_back();
    load.m_FileName = m_LoadParamList.front().m_FileName;
    load.m_UseIdx = m_LoadParamList.front().m_UseIdx;
    load.m_Handler.Hold(GameSystem::Inst()->SpriteMng()->LoadAsyncADVBackGround(load.m_FileName));
    m_LoadParamList.pop_front();
    // The newest load is already held when the oldest entry goes, so the window has five entries
    // for a moment and then four again.
    if (Count(m_SpriteHandlerFileNamePairs) > LOAD_MAX) {
        m_SpriteHandlerFileNamePairs.pop_front();
    }
}

bool ADVBackGroundManager::IsDonePrepare() const {
    return std::ranges::none_of(m_SpriteHandlerFileNamePairs, IsLoading);
}

// More than a query: the window only moves on when a layer is shown, so after four layers have each shown a picture
// without replacing one, the next row's picture would never start, and its layer would stay empty. The row that is
// about to run starts its own picture if looking ahead has not; for any other row this only asks.
bool ADVBackGroundManager::IsDoneLoaded(int cmdIdx) {
    if (!m_LoadParamList.empty() && m_LoadParamList.front().m_UseIdx == cmdIdx) {
        LoadRecently();
    }
    // A row without an entry in the window counts as ready.
    return std::ranges::none_of(m_SpriteHandlerFileNamePairs,
                                [&](const auto& load) { return load.m_UseIdx == cmdIdx && IsLoading(load); });
}

void ADVBackGroundManager::Visible(uint32_t id, const std::string& fileName) {
    Handle<ADVBackGround> layer = GetActiveMatchIdInstance(id);
    // Remembered now, because Initialize empties the layer and the test at the end could no longer
    // tell.
    const bool isReplacement = static_cast<bool>(layer);
    if (!isReplacement) {
        layer = FindFirst(m_Insts, [](const auto& candidate) { return candidate->IsEmpty(); });
    }
    // With all layers in use and a new id, nothing is shown and the window stays put.
    if (!layer) {
        return;
    }
    layer->SetID(id);
    layer->Initialize();
    const auto load = std::ranges::find(m_SpriteHandlerFileNamePairs, fileName, &SpriteHandlerFileNamePair::m_FileName);
    if (load == m_SpriteHandlerFileNamePairs.end() || !load->m_Handler.IsAvailable()) {
        return;
    }
    layer->SetSprite(load->m_Handler->Obj());
    layer->SetEnableRender(true);
    layer->FitHeight();
    SortLayers();
    if (isReplacement || Count(m_SpriteHandlerFileNamePairs) < LOAD_MAX) {
        // Comes last, because adding to the deque invalidates the iterator held in load.
        LoadRecently();
    }
}

void ADVBackGroundManager::SortLayers() {
    // Sorts a copy, so m_Insts keeps its order, and moves each layer to the end in turn: ids 3, 1,
    // 2 become siblings 1, 2, 3, with 3 in front.
    auto backToFront = m_Insts;
    std::ranges::stable_sort(backToFront, {}, [](const auto& layer) { return layer->ID(); });
    for (const auto& layer : backToFront) {
        layer->GetNode()->SetAsLastSibling();
    }
}

Handle<ADVBackGround> ADVBackGroundManager::GetActiveMatchIdInstance(uint32_t id) const {
    return FindFirst(m_Insts, [&](const auto& layer) { return !layer->IsEmpty() && layer->ID() == id; });
}

bool ADVBackGroundManager::IsAny(int id, bool (ADVBackGround::*isBusy)() const) const {
    return std::ranges::any_of(m_Insts, [&](const auto& layer) {
        return (id == -1 || layer->ID() == static_cast<uint32_t>(id)) && (*layer.*isBusy)();
    });
}

bool ADVBackGroundManager::IsMoving(int id) const {
    return IsAny(id, &ADVBackGround::IsMoving);
}

bool ADVBackGroundManager::IsScale(int id) const {
    return IsAny(id, &ADVBackGround::IsScale);
}

void ADVBackGroundManager::SetDirty() {
    for (const auto& layer : m_Insts) {
        layer->SetDirty();
    }
}
