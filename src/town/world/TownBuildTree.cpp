/*
 * Keeps the build points of a town sorted by id and finds them by point or by the object standing
 * there. Beside the tree are the lookups in the build point table, which work once the table is
 * loaded, and the per-area list of touch plots and locators. The level label reads its building
 * from the user's town data at each refresh, and the blinking mark drives its colour from a timer.
 * Removing a point goes through its package and the builder's event queue, while destroying the
 * tree releases everything directly.
 */
#include "town/world/TownBuildTree.h"

#include "data/player/UserDataManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuilder.h"

FIELDS(TownBuildPointDB_Param, m_Group, m_AttachType, m_ActiveNum, m_MakeID, m_ObjOffsetX, m_ObjOffsetY, m_AccessKey,
       m_Layer, m_WakeUpKey);
FIELDS(TownBuildPointDB, m_Params);
FIELDS(TownHitNodeState);
FIELDS(TownBuildLvInfo, m_txtLvInfo);
FIELDS(TownBlinkingMark, m_Sprite, m_Arrow, m_Index, m_OrderInLayer);
FIELDS(TownBuildPoint, m_Collider);
ENUM(TownBuildAnime::eType, FadeIn, FadeOut);
FIELDS(TownBuildAnime::AnimeTools, m_Type, m_Anime);
FIELDS(TownBuildAnime, m_Table);

// The package ends its handlers before it is destroyed itself. Both handles are cleared, so a
// second call does nothing. The node in m_Object is let go here, not destroyed.
void TownBuildLinkPoint::Release() {
    if (m_Pakage) {
        m_Pakage->Release();
        m_Pakage->DestroyComponent();
    }
    m_Object = {};
    m_Pakage = {};
}

// A point without a layout entry keeps the management id it came with. The list is sorted again
// after each insertion, and points with equal ids stay in the order they were added.
void TownBuildTree::AddBuildPoint(const Ref<TownBuildLinkPoint>& node) {
    if (const auto entry = UserTownUtil::GetTownPointToBuildData(node->m_AccessID)) {
        node->m_AccessMngID = entry->m_ManageID;
    }
    m_List.push_back(node);
    std::ranges::stable_sort(m_List, [](const auto& a, const auto& b) { return CompToBuildPoint(a, b) < 0; });
}

int TownBuildTree::CompToBuildPoint(const Ref<TownBuildLinkPoint>& a, const Ref<TownBuildLinkPoint>& b) {
    return a->m_AccessID > b->m_AccessID ? 1 : a->m_AccessID < b->m_AccessID ? -1 : 0;
}

Ref<TownBuildLinkPoint> TownBuildTree::GetBuildPointTreeNode(int point) const {
    return FindFirst(m_List, [&](const Ref<TownBuildLinkPoint>& node) { return node->m_AccessID == point; });
}

// This lookup can write: when no point carries the management id, the point found by its id takes
// it over. With id 70 and point 5, a point already holding 70 wins; otherwise point 5 is returned
// and holds 70 from then on. Passing -1 with a point clears that point's id.
Ref<TownBuildLinkPoint> TownBuildTree::GetBuildMngIDTreeNode(int64_t manageID, int point) const {
    // Points without an object hold -1, so searching for it would return the first free point
    // instead of the one asked for.
    if (manageID != -1) {
        if (auto node = FindFirst(m_List, [&](const auto& each) { return each->m_AccessMngID == manageID; })) {
            return node;
        }
    }
    if (point == -1) {
        return nullptr;
    }
    auto node = GetBuildPointTreeNode(point);
    if (node) {
        node->m_AccessMngID = manageID;
    }
    return node;
}

void TownBuildTree::DeletePoint(int point) {
    const auto found = std::ranges::find(m_List, point, &TownBuildLinkPoint::m_AccessID);
    if (found == m_List.end()) {
        return;
    }
    // This reference keeps the point alive after the erase; the queued command then holds it until
    // the package is done.
    const Ref<TownBuildLinkPoint> node = *found;
    m_List.erase(found);
    if (node->m_Pakage) {
        node->m_Pakage->StackReq(TownBuildPakage::eStep::DestroyQue, {});
        // A disabled component gets no Update, and the package needs one to work off the request
        // just stacked.
        node->m_Pakage->SetEnabled(true);
        if (m_Builder) {
            m_Builder->EventRequest(MakeRef<TownPakageDestroy>(node));
        }
    }
}

// Unlike DeletePoint, this queues nothing: the handlers end within the call.
void TownBuildTree::Destroy() {
    for (const auto& node : m_List) {
        node->Release();
    }
    m_List.clear();
}

namespace {

PerRun<Ref<TownBuildPointUtil>> ms_BuildPointDB;

} // namespace

void TownBuildPointUtil::DatabaseSetUp() {
    LoadFieldTable(*ms_BuildPointDB, "Template/Town/Option/TownBuildPointDB");
}

// False before loading has started as well as while it is running.
bool TownBuildPointUtil::IsSetUp() {
    return *ms_BuildPointDB && (*ms_BuildPointDB)->IsDone();
}

void TownBuildPointUtil::DatabaseRelease() {
    ReleaseFieldTable(*ms_BuildPointDB);
}

Ref<TownBuildPointDB> TownBuildPointUtil::GetDatabase() {
    return *ms_BuildPointDB ? (*ms_BuildPointDB)->FieldTable::GetDatabase() : nullptr;
}

// Compares names row by row. A table that is not loaded also gives -1, so that result alone does
// not prove the name is absent.
int TownBuildPointUtil::SearchBuildPointDB(std::string_view name) {
    const auto db = GetDatabase();
    if (!db) {
        return -1;
    }
    for (int i = 0; i < Count(db->m_Params); ++i) {
        if (db->m_Params[i].m_MakeID == name) {
            return i;
        }
    }
    return -1;
}

// Needs the loaded table and a valid row index; a -1 from SearchBuildPointDB has to be handled
// before calling this.
void TownBuildPointUtil::GetBuildPointDB(TownBuildPointDB_Param& row, int index) {
    row = GetDatabase()->m_Params.at(index);
}

// An offset of 0 means "keep the node's own value", so a row cannot move a node to exactly 0. With
// offsets 0 and 12 and layer 30, a node at (5, 7, 1) goes to (5, 12, 30).
void TownBuildPointUtil::RepointBuildKey(const TownBuildPointDB_Param& row, const Handle<Node>& node) {
    const Vector3 at = node->LocalPosition();
    node->SetLocalPosition({row.m_ObjOffsetX != 0 ? row.m_ObjOffsetX : at.x,
                            row.m_ObjOffsetY != 0 ? row.m_ObjOffsetY : at.y, static_cast<float>(row.m_Layer)});
}

// Makes empty slots and starts the count of filled ones at 0; the locators are dropped too.
void TownHitNodeState::CreateHitTable(int max) {
    m_Table.assign(max, {});
    m_TableNum = 0;
    m_LocTable.clear();
}

void TownHitNodeState::AddHitNode(const Handle<Node>& model, const Handle<Node>& node, eTownOption type, int key) {
    // The caller sizes the table; one more entry than that is kept rather than written past the end.
    if (m_TableNum >= Count(m_Table)) {
        m_Table.emplace_back();
    }
    m_Table[m_TableNum++] = {model, node, type, key};
}

void TownHitNodeState::AddLocNode(const Handle<Node>& node, eTownOption type, int key) {
    m_LocTable.push_back({node, type, key});
}

Handle<Node> TownHitNodeState::GetHitNode(int key) const {
    // The search stops at the filled slots, because an unused slot has key 0 and would match a
    // search for that key.
    for (int i = 0; i < m_TableNum; ++i) {
        if (m_Table[i].m_HitKey == key) {
            return m_Table[i].m_Model;
        }
    }
    return {};
}

// The pointer leads into the table itself, so it must not be kept across AddHitNode or
// CreateHitTable, which can move or replace the entries.
const TownHitNodeState::HitState* TownHitNodeState::GetHitType(eTownOption type) const {
    for (int i = 0; i < m_TableNum; ++i) {
        if (m_Table[i].m_Type == type) {
            return &m_Table[i];
        }
    }
    return nullptr;
}

void TownHitNodeState::SetHitActive(eTownOption type, bool active) const {
    for (int i = 0; i < m_TableNum; ++i) {
        if (m_Table[i].m_Type == type && m_Table[i].m_Model) {
            m_Table[i].m_Model->SetActive(active);
        }
    }
}

Handle<Node> TownHitNodeState::GetLocNode(int key) const {
    for (const LocState& loc : m_LocTable) {
        if (loc.m_Key == key) {
            return loc.m_Node;
        }
    }
    return {};
}

void TownBuildLvInfo::SetData(int64_t manageID, const Handle<TownBuilder>& builder) {
    m_mngID = manageID;
    m_Builder = builder;
    UpdateInfo();
}

// Without a valid id or an entry in the town data, the label keeps its last text and state.
void TownBuildLvInfo::UpdateInfo() {
    if (m_mngID < 0) {
        return;
    }
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    const auto entry = town ? town->GetBuildObjectDataAtBuildMngID(m_mngID) : nullptr;
    if (!entry) {
        return;
    }
    if (m_txtLvInfo) {
        m_txtLvInfo->SetText(
            Format("Lv. {0}/{1}", entry->m_Lv, UserTownUtil::GetTownResouceData(entry->m_ObjID).m_MaxLevel));
    }
    // A building at level 0 has no label. This step can hide the node but never shows it again;
    // that takes SetActive.
    if (entry->m_Lv == 0) {
        GetNode()->SetActive(false);
    }
}

void TownBuildLvInfo::SetActive(bool flag) {
    const bool shown = flag && m_Builder &&
                       m_Builder->buffLvInfoState() == LocalSaveData::eTownBuildLvInfoState::Show &&
                       GameSystem::Inst()->TutorialMng()->GetTownTutorialStep() == eTownTutorialStep::None;
    GetNode()->SetActive(shown);
    // Refreshing comes after the switch, so that a level 0 building is hidden again even when the
    // label was just shown.
    UpdateInfo();
}

void TownBuildLvInfo::DestoryRequest() {
    GetNode()->Destroy();
}

void TownBlinkingMark::SetEnable(bool flag) {
    if (m_Sprite) {
        m_Sprite->SetEnabled(flag);
    }
    if (m_Arrow) {
        m_Arrow->SetActive(flag);
    }
    m_Blinking = flag;
    // Starting from zero makes each blink begin at the brighter purple.
    m_Time = 0;
}

// 0 gives the brighter purple and 1 the darker one; 0.5 lies between them, with red and blue at
// 0.85.
void TownBlinkingMark::SetEnableColor(float value) {
    if (m_Sprite) {
        m_Sprite->GetMaterial()->SetMainColor(Lerp(Color{1, 0, 1, 1}, Color{0.7f, 0, 0.7f, 1}, value));
    }
}

void TownBlinkingMark::Update() {
    if (!m_Blinking) {
        return;
    }
    // A value from 0 to 1 and back in 0.75 s each way, without end.
    constexpr float PERIOD = 0.75f;
    // The remainder keeps the time below 1.5 s, one full cycle, so it does not grow while the mark
    // stays on.
    m_Time = std::fmod(m_Time + Time::Delta(), PERIOD * 2);
    // The second half mirrors the first: 0.3 s gives 0.3 / 0.75 = 0.4, and 1.2 s gives 2 - 1.6 =
    // 0.4.
    SetEnableColor(m_Time <= PERIOD ? m_Time / PERIOD : 2 - m_Time / PERIOD);
}
