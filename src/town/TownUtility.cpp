/*
 * Answers questions about town objects from the master tables, such as their model paths, whether
 * they can be moved and what a level costs, and picks the town's music. Two further helpers search
 * a node tree and set its drawing order. Nothing is stored here, but GetTownBgmID moves the marked
 * time that the rest of the town reads.
 */
#include "town/TownUtility.h"

#include "assets/sound/tables/SoundHomeBgmListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectBuildSubCodeDB.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"

namespace TownUtility {

using Condition = TownDefine::eTownLevelUpConditionCategory;

// Field 3 at time 1 gives "Template/Town/Field/BG_town_03_1". An area's path ends in 0 whatever
// the time, and a category without a model of its own gets the select point.
std::string GetModelResourcePath(eResCategory category, int objID, int time) {
    const std::string root = "Template/";
    if (category == eResCategory::Field) {
        return root + Format("Town/Field/BG_town_{0:00}_{1}", objID, time);
    }
    if (category == eResCategory::Area || category == eResCategory::AreaFree) {
        return root + Format("Town/Area/AREA_{0:000000}_{1}", objID, 0);
    }
    return root + (IsModelResourcePath(category, objID) ? Format("Town/Building/BLD_{0:000000}_{1}", objID, time)
                                                        : "Town/Option/AreaSelectPoint");
}

std::string GetResourceNoName(int objID, int level, int /*times*/) {
    // The level is written from 0: object 12 at level 3 gives "001202".
    return Format("{0:0000}{1:00}", objID, level - 1);
}

bool IsModelResourcePath(eResCategory category, int /*objID*/) {
    using enum eResCategory;
    // Area and AreaFree are not in this list although they have models; GetModelResourcePath deals
    // with them before it asks.
    return Contains(std::array{Field, Room, Buf, MenuBuf, Content}, category);
}

eTownObjectCategory GetResourceCategory(int objID) {
    return UserTownUtil::GetTownResouceData(objID).m_Category;
}

bool IsRemovableObj(int objID) {
    using enum eTownObjectCategory;
    return Contains(std::array{Item, Money, Buf}, GetResourceCategory(objID));
}

bool IsMovableObj(int objID) {
    // Contents can be moved but not removed.
    return IsRemovableObj(objID) || GetResourceCategory(objID) == eTownObjectCategory::Contents;
}

int GetBuildObjNum(int townObjID) {
    return UserTownUtil::GetTownObjBuildNum(townObjID);
}

int CalcAreaToContentID(int objID) {
    const TownObjectListDB& objects = DatabaseManager::Current().TownObjListDB();
    const eTitleType work = TownObjectListDB_Ext::GetParam(objects, objID).m_TitleType;
    // The first Contents row with the same title type wins; without one the id is returned
    // unchanged.
    const TownObjectListDB_Param* content = objects.FindIf([&](const TownObjectListDB_Param& row) {
        return row.m_Category == eTownObjectCategory::Contents && row.m_TitleType == work;
    });
    return content ? content->m_ID : objID;
}

int GetObjectModelLinkLevel(const UserTownData::BuildObjectData& building, int objID) {
    constexpr int SAME_MODEL_AT_EVERY_LEVEL = 1;
    // The lowest bit of m_Arg fixes the result at 1. Otherwise a building at level 2 gives 3,
    // which GetResourceNoName, taking one off, would write as 02.
    return UserTownUtil::GetTownResouceData(objID).m_Arg & SAME_MODEL_AT_EVERY_LEVEL ? 1 : building.m_Lv + 1;
}

int GetTownObjectLevelUpConfirm(int objID, int targetLv, Condition category) {
    const auto& level =
        TownObjectLevelUpDB_Ext::GetParamByObjID(DatabaseManager::Current().TownObjLvUpDB(), objID, targetLv);
    switch (category) {
    case Condition::Gold:
        // The price of gold is the only one that can grow with the town; the others come straight
        // from the row of the target level.
        return level.m_GoldAmount + CalcUsePlayerResource(category, level.m_TownUseFunc, level.m_TownActionStepKey);
    case Condition::Mirelo: return level.m_MireloPoint;
    case Condition::UserLv: return level.m_UserLv;
    case Condition::BuildTime: return level.m_BuildTime;
    }
    return 0;
}

int CalcUsePlayerResource(Condition category, int funckey, int subkey) {
    if (funckey != UserTownUtil::USES_STEP_KEY || category != Condition::Gold) {
        return 0;
    }
    // The surcharge row is found by adding the count of built areas to the subkey: subkey 100 with
    // 3 areas looks for id 103. Without such a row there is no surcharge.
    const int step = subkey + UserTownUtil::GetAreaBuildNum();
    const auto* surcharge = DatabaseManager::Current().TownObjBuildSubDB().FindIf(
        [step](const TownObjectBuildSubCodeDB_Param& row) { return row.m_ID == step && row.m_ExtentionScriptID == 0; });
    // The amount of gold stands in the column m_ExtentionFunKey.
    return surcharge ? surcharge->m_ExtentionFunKey : 0;
}

eSoundBgmListDB GetTownBgmID(ePlayBGMState state) {
    constexpr int MORNING = 6, AFTERNOON = 13, EVENING = 18;
    // The mark is moved to the present first, so the hour is right even if nothing has marked the
    // time yet. Readers later in the same frame see the new mark.
    ScheduleTimeUtil::SetMarkingTime();
    const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
    const eSoundBgmListDB seasonal = SoundHomeBgmListDB_Ext::GetCueID(
        DatabaseManager::Current().GetSoundHomeBgmListDB(), GameSystem::Inst()->ServerTime(), state, hour);
    // A result of -1 means that the table has no track for this time, and the hour decides below.
    if (ToInt(seasonal) != -1) {
        return seasonal;
    }
    // The night runs over midnight, hence the "or": 18 to 5 plays track 3, 6 to 12 track 1 and 13
    // to 17 track 2.
    if (hour < MORNING || hour >= EVENING) {
        return eSoundBgmListDB::BGM_TOWN_3;
    }
    return hour < AFTERNOON ? eSoundBgmListDB::BGM_TOWN_1 : eSoundBgmListDB::BGM_TOWN_2;
}

// Searches depth first and gives null when nothing matches. Depth 0 tests only the target and 1
// its children too. A match deep under an earlier child comes before a later direct child.
Handle<Node> FindTransform(const Handle<Node>& target, std::string_view name, int depth) {
    Handle<Node> found = target->Name() == name ? target : nullptr;
    for (int i = 0; !found && depth > 0 && i < target->ChildCount(); ++i) {
        found = FindTransform(target->Child(i), name, depth - 1);
    }
    return found;
}

void SetRenderLayer(const Handle<Node>& node, int layer) {
    // All renderers below the node get the same order, so any differences between the parts of a
    // model are lost.
    for (const Handle<Renderer>& renderer : node->GetComponentsInChildren<Renderer>()) {
        renderer->SetSortingOrder(layer);
    }
    // A label or a count drawn by a world canvas sorts with the models around it.
    for (const Handle<Canvas>& canvas : node->GetComponentsInChildren<Canvas>()) {
        canvas->SetSortingOrder(layer);
    }
}

} // namespace TownUtility
