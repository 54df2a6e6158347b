#pragma once

#include "town/TownDefine.h"
#include "town/TownEnums.h"
#include "town/UserTownData.h"

enum class ePlayBGMState;
enum class eSoundBgmListDB;

namespace TownUtility {

enum class eResCategory { Field, Room, Area, Buf, AreaFree, BufFree, MenuBuf, Content, Chara, MenuChara };

/// `time` picks the day or night variant, which areas lack.
std::string GetModelResourcePath(eResCategory category, int objID, int time);
std::string GetResourceNoName(int objID, int level, int times);
bool IsModelResourcePath(eResCategory category, int objID);

// Build point ids; see TownDefine.
inline constexpr int AREA_MASK = 0xFFF;
constexpr int GetPointToBuildType(int point) {
    return point & TownDefine::TYPE_MASKID;
}
constexpr int GetBuildAreaID(int point) {
    return point & AREA_MASK;
}
constexpr eTownMenuType GetMenuPointEnum(int point) {
    return static_cast<eTownMenuType>(GetBuildAreaID(point));
}
constexpr int ChangeBuildAreaID(int point, int area) {
    return (point & ~AREA_MASK) | area;
}
constexpr int SyncFixKey(int base) {
    return base | TownDefine::AREA_BUFID;
}
constexpr int MakeBuildAreaID(int base, int sub) {
    return (sub & 0xFFFF) << 16 | GetBuildAreaID(base);
}
constexpr int MakeBuildPointID(int base, int sub) {
    return SyncFixKey(MakeBuildAreaID(base, sub));
}
constexpr int MakeBuildContentID(int base) {
    return GetBuildAreaID(base) | TownDefine::AREA_CONTENTID;
}
constexpr int MakeMenuPointID(int base) {
    return base | TownDefine::MENU_BUFID;
}

eTownObjectCategory GetResourceCategory(int objID);
bool IsRemovableObj(int objID);
bool IsMovableObj(int objID);
int GetBuildObjNum(int townObjID);
/// The content building of the object's work, which stands for the work's area; the object itself when there is none.
int CalcAreaToContentID(int objID);
int GetObjectModelLinkLevel(const UserTownData::BuildObjectData& building, int objID);
/// What reaching `targetLv` asks for: gold, points, a player level or seconds.
int GetTownObjectLevelUpConfirm(int objID, int targetLv, TownDefine::eTownLevelUpConditionCategory category);
/// The surcharge that grows with the areas owned.
int CalcUsePlayerResource(TownDefine::eTownLevelUpConditionCategory category, int funckey, int subkey);

eSoundBgmListDB GetTownBgmID(ePlayBGMState state);

/// Looks no more than `depth` levels down.
Handle<Node> FindTransform(const Handle<Node>& target, std::string_view name, int depth);
/// Sets the sorting order of every renderer under the node.
void SetRenderLayer(const Handle<Node>& node, int layer);

} // namespace TownUtility
