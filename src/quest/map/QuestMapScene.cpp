/*
 * Takes a quest map from bundle loading to a built node, one step per Update. Prepare arms the
 * steps, StartLoading requests the map's bundle and those of the characters in the chosen layout,
 * WaitLoading polls them, and Build instantiates the map, fills it through ConstructQuestMap and
 * gives the bundles back. The mode tells whether a map is in hand, and the prepare step tells how
 * far loading has come or that it failed. Destory undoes all of this and must run before another
 * map can be prepared.
 */
#include "quest/map/QuestMapScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Camera.h"
#include "quest/map/QuestMapSDChara.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/QuestMapResourceListDB.h"
#include "quest/tables/QuestMapSDPositionDB.h"
#include "system/GameSystem.h"

namespace {

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

/// The SD pictures' templates, by the character each shows; a later one of an id replaces an earlier one.
std::map<int, Handle<Node>> TemplatesByChara(const std::vector<Handle<Node>>& sdTemplates) {
    // An empty template, or one without the component, is left out, and ConstructQuestMap then
    // passes over slots that find no template.
    std::map<int, Handle<Node>> byChara;
    for (const Handle<Node>& sdTemplate : sdTemplates) {
        if (const auto sd = sdTemplate ? sdTemplate->GetComponent<QuestMapSDChara>() : Handle<QuestMapSDChara>()) {
            byChara[sd->CharaID()] = sdTemplate;
        }
    }
    return byChara;
}

/// The slots that all four of the layout's lists describe.
int SlotCount(const QuestMapSDPositionDB_Data& layout) {
    // Taking the shortest list keeps every index below the count valid in all four: lengths 5, 5,
    // 4 and 5 give 4 slots.
    return std::min(
        {Count(layout.m_LocatorIDs), Count(layout.m_CharaIDs), Count(layout.m_OffsetXs), Count(layout.m_OffsetYs)});
}

} // namespace

// Both are defaulted here, where the loader classes that the header only declares are complete
// types.
QuestMapScene::QuestMapScene() = default;
QuestMapScene::~QuestMapScene() = default;

std::string QuestMapScene::GetMapResourcePath(int mapID) {
    return fmt::format(MAP_RESOURCE_PATH_FORMAT, mapID);
}

std::string QuestMapScene::GetMapModelObjectPath(int mapID) {
    return fmt::format(MAP_MODEL_OBJECT_PATH_FORMAT, mapID);
}

std::string QuestMapScene::GetSDResourcePath(int charaID) {
    return fmt::format(SD_RESOURCE_PATH_FORMAT, charaID);
}

bool QuestMapScene::Prepare(int eventQuestType, const Handle<Node>& uiQuestMapObjTemplate) {
    // A failed load is refused too, because its mode is still Prepare. Destory has to come first,
    // then a new try is accepted.
    if (m_Mode != eMode::None && m_Mode != eMode::Destroy) {
        return false;
    }
    m_Loader = MakeRef<ABResourceLoader>(-1);
    m_EventQuestType = eventQuestType;
    m_uiQuestMapObjTemplate = uiQuestMapObjTemplate;
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::Prepare;
    return true;
}

void QuestMapScene::Update() {
    if (m_Mode != eMode::Prepare) {
        return;
    }
    m_Mode = Update_Prepare();
}

QuestMapScene::eMode QuestMapScene::Update_Prepare() {
    // The loader is driven on every call while the mode is Prepare, which includes the calls after
    // an error.
    m_Loader->Update();
    switch (m_PrepareStep) {
    case ePrepareStep::Prepare: StartLoading(); break;
    case ePrepareStep::Prepare_Wait: WaitLoading(); break;
    // Build sets End in an earlier call, so IsCompletePrepare turns true one Update before the
    // mode becomes UpdateMain.
    case ePrepareStep::End: return eMode::UpdateMain;
    default: break;
    }
    return eMode::Prepare;
}

void QuestMapScene::StartLoading() {
    m_MapLoadingHndl = m_Loader->Load(GetMapResourcePath(m_EventQuestType));
    // A character standing in two slots is requested twice, and UnloadBundles later gives back
    // each handle separately.
    for (const int charaID : CalcQuestMapSDPositionData(m_EventQuestType).m_CharaIDs) {
        if (charaID != -1) {
            m_SDLoadingHndls.push_back(m_Loader->Load(GetSDResourcePath(charaID)));
        }
    }
    m_PrepareStep = ePrepareStep::Prepare_Wait;
}

void QuestMapScene::WaitLoading() {
    // A load that gave no handle counts as failed. The handles already held stay in the members
    // until Destory unloads them.
    if (!m_MapLoadingHndl || m_MapLoadingHndl->IsError()) {
        m_PrepareStep = ePrepareStep::Prepare_Error;
        return;
    }
    if (!m_MapLoadingHndl->IsDone()) {
        return;
    }
    // One failed character fails the whole map. The scan stops at the first bundle still loading,
    // so an error further down the list is noticed only when those before it are done.
    for (const Ref<ABResourceObjectHandler>& sd : m_SDLoadingHndls) {
        if (!sd || sd->IsError()) {
            m_PrepareStep = ePrepareStep::Prepare_Error;
            return;
        }
        if (!sd->IsDone()) {
            return;
        }
    }
    // Building also waits until no effect load at all is in progress, not just those of this map.
    if (GameSystem::Inst()->EffectMng()->IsLoadingAny()) {
        return;
    }
    Build();
}

// Runs once WaitLoading has found every handle present and done, which is why the handles are used
// here without a test. A missing template and a template without a QuestMapHandler both end in the
// failure branch.
void QuestMapScene::Build() {
    const auto layout = m_MapLoadingHndl->FindObj(GetMapModelObjectPath(m_EventQuestType), true).As<LayoutAsset>();
    if (layout) {
        m_QuestMapGO = layout->Instantiate();
        m_QuestMapGO->SetPosition(MAP_POSITION);
        m_QuestMapGO->SetEulerAngles({0, 180, 0});
        m_QuestMapHndl = m_QuestMapGO->GetComponent<QuestMapHandler>();
    }
    if (!m_QuestMapHndl) {
        // A bundle without the map's template cannot be shown: the caller treats it as a failed load.
        Log::Warning("the bundle {} holds no map {}", GetMapResourcePath(m_EventQuestType),
                     GetMapModelObjectPath(m_EventQuestType));
        // The node exists at this point when the template was instantiated but carries no
        // QuestMapHandler.
        if (m_QuestMapGO) {
            m_QuestMapGO->Destroy();
        }
        m_QuestMapGO = {};
        UnloadBundles();
        m_PrepareStep = ePrepareStep::Prepare_Error;
        return;
    }
    std::vector<Handle<Node>> sdTemplates;
    for (const Ref<ABResourceObjectHandler>& sd : m_SDLoadingHndls) {
        // A bundle without a matching object is no error: the map is built without that template.
        if (const auto found = sd->FindObjContains(SD_MODEL_OBJECT_PATH_FOR_FIND).As<LayoutAsset>()) {
            sdTemplates.push_back(found->Root());
        }
    }
    ConstructQuestMap(m_EventQuestType, m_uiQuestMapObjTemplate, sdTemplates);
    // The templates come from objects found in the bundles, so these are unloaded only after
    // ConstructQuestMap has used them.
    UnloadBundles();
    m_PrepareStep = ePrepareStep::End;
}

void QuestMapScene::UnloadBundles() {
    if (m_MapLoadingHndl) {
        // The member is emptied as the handle is passed on, so the second call, from Destory after
        // a finished Build, does not unload it again.
        m_Loader->Unload(std::exchange(m_MapLoadingHndl, nullptr));
    }
    for (const Ref<ABResourceObjectHandler>& sd : m_SDLoadingHndls) {
        if (sd) {
            m_Loader->Unload(sd);
        }
    }
    m_SDLoadingHndls.clear();
}

// Works at any stage, even before Prepare or twice in a row, since each part is tested before it
// is released. The bundles go while the loader still exists. The prepare step is not reset, so it
// keeps its last value until the next Prepare.
bool QuestMapScene::Destory() {
    m_uiQuestMapObjTemplate = {};
    if (m_QuestMapHndl) {
        m_QuestMapHndl->Destroy();
    }
    m_QuestMapHndl = {};
    if (m_QuestMapGO) {
        m_QuestMapGO->Destroy();
    }
    m_QuestMapGO = {};
    if (m_Loader) {
        UnloadBundles();
    }
    m_Loader = nullptr;
    if (const auto game = GameSystem::Inst()) {
        game->EffectMng()->UnloadSingleEffect(QuestMapHandler::APPEAR_EFFECT_ID);
    }
    m_EventQuestType = -1;
    m_Mode = eMode::Destroy;
    return true;
}

// Searches groups and events from the back, so "latest" means last in the lists, not last played.
// With quests 1 to 5 in order, 1 to 3 cleared and rows for 2 and 5, quest 5 is skipped as
// uncleared, 3 has no row, and the row of 2 is returned.
QuestMapSDPositionDB_Data QuestMapScene::CalcQuestMapSDPositionData(int mapID) {
    const QuestMapSDPositionDB_Param& param =
        QuestMapSDPositionDB_Ext::GetParam(DatabaseManager::Current().GetQuestMapSDPositionDB(), mapID);
    if (param.m_Datas.empty()) {
        return {};
    }
    const std::vector<Ref<EventGroupData>> groups = Quests().GetEventGroupDatasFromEventType(mapID);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (auto event = (*group)->m_EventDatas.rbegin(); event != (*group)->m_EventDatas.rend(); ++event) {
            const Ref<QuestData> quest = Quests().GetQuestData((*event)->m_QuestID);
            if (!quest || !quest->IsCleared()) {
                continue;
            }
            if (const int index = QuestMapSDPositionDB_Ext::FindIndexByQuestID(param, quest->m_Param.m_ID);
                index >= 0) {
                return param.m_Datas[index];
            }
        }
    }
    // The default layout is the row whose quest id is -1.
    const int byDefault = QuestMapSDPositionDB_Ext::FindIndexByQuestID(param, -1);
    return byDefault < 0 ? QuestMapSDPositionDB_Data() : param.m_Datas[byDefault];
}

// Needs m_QuestMapHndl to be set, as Build ensures. The map is set up and given its camera first,
// then gets one point per event group, then its characters.
void QuestMapScene::ConstructQuestMap(int mapID, const Handle<Node>& uiQuestMapObjTemplate,
                                      const std::vector<Handle<Node>>& sdTemplates) {
    QuestMapHandler& map = *m_QuestMapHndl;
    const std::vector<Ref<EventGroupData>> groups = Quests().GetEventGroupDatasFromEventType(mapID);
    const SelectQuest& sq = Quests().GetSelectQuest();
    map.Setup();
    map.AttachCamera(Camera::Main());
    const Vector2 rate = QuestMapHandler::GetScreenToOrthoRate();
    const QuestMapResourceListDB_Param& resources =
        QuestMapResourceListDB_Ext::GetParam(DatabaseManager::Current().GetQuestMapResourceListDB(), mapID);

    // Going backwards makes newIndex the last group with an uncleared main quest, or -1.
    // currentIndex stays at the last group unless the selected one is listed. With 4 groups,
    // uncleared main quests in 1 and 2, and group 0 selected, newIndex is 2 and currentIndex 0.
    int currentIndex = Count(groups) - 1;
    int newIndex = -1;
    for (int i = Count(groups) - 1; i >= 0; --i) {
        const bool hasUnclearedMain = std::ranges::any_of(groups[i]->m_EventDatas, [](const Ref<EventData>& event) {
            const Ref<QuestData> quest = Quests().GetQuestData(event->m_QuestID);
            return quest && quest->m_Param.m_IsMain == 1 && !quest->IsCleared();
        });
        if (hasUnclearedMain && newIndex < 0) {
            newIndex = i;
        }
        if (groups[i]->m_GroupID == sq.GroupID()) {
            currentIndex = i;
        }
    }

    for (int i = 0; i < Count(groups); ++i) {
        const EventGroupData& group = *groups[i];
        const int row = QuestMapResourceListDB_Ext::FindIndexByRefID(resources, group.m_GroupID);
        // A group without a row still gets a point, made from the row type's defaults with the
        // scale set to 1.
        const QuestMapResourceListDB_Data place =
            row < 0 ? QuestMapResourceListDB_Data{.m_MapObjectScale = 1} : resources.m_Datas[row];
        const auto state = Quests().IsExistReadGroupID(group.m_GroupID) ? QuestMapHandler::ePointState::Opened
                                                                        : QuestMapHandler::ePointState::ReserveOpen;
        // Counts main and other quests alike, unlike the search for newIndex. Of five events, two
        // cleared and one whose quest is not listed, the badge shows 2.
        const int badge = static_cast<int>(std::ranges::count_if(group.m_EventDatas, [](const Ref<EventData>& event) {
            const Ref<QuestData> quest = Quests().GetQuestData(event->m_QuestID);
            return quest && !quest->IsCleared();
        }));
        // The rate converts the model's offsets only; the collider's radius and offsets and the
        // name's offsets are passed on as the table gives them.
        map.AddPoint(state, group.m_GroupID, place.m_LocatorID, place.m_MapObjectID, place.m_MapObjectScale,
                     rate.x * place.m_MapObjectOffsetX, rate.y * place.m_MapObjectOffsetY, place.m_ColRadius,
                     {place.m_ColOffsetX, place.m_ColOffsetY, 0}, uiQuestMapObjTemplate, badge, i == newIndex,
                     i == currentIndex, group.m_MultilineGroupName, place.m_UINameOffsetX, place.m_UINameOffsetY);
    }

    // The layout is chosen afresh rather than kept from StartLoading. Should it differ by now, a
    // character that was not loaded has no template and its slot is skipped.
    const QuestMapSDPositionDB_Data layout = CalcQuestMapSDPositionData(mapID);
    if (!layout.m_CharaIDs.empty()) {
        const std::map<int, Handle<Node>> byChara = TemplatesByChara(sdTemplates);
        for (int i = 0; i < SlotCount(layout); ++i) {
            const auto found = byChara.find(layout.m_CharaIDs[i]);
            if (found == byChara.end()) {
                continue;
            }
            // One template can serve several slots, as the lookup does not use it up.
            map.AddSD(found->second, layout.m_CharaIDs[i], layout.m_LocatorIDs[i], QuestMapHandler::SD_SCALE,
                      rate.x * static_cast<float>(layout.m_OffsetXs[i]),
                      rate.y * static_cast<float>(layout.m_OffsetYs[i]));
        }
    }
    // Preparation does not wait for this effect: Build moves on to End directly afterwards.
    // Destory unloads it.
    GameSystem::Inst()->EffectMng()->LoadSingleEffect(QuestMapHandler::APPEAR_EFFECT_ID, false);
}
