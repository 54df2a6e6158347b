#pragma once

#include "character/CharacterEnums.h"
#include "goals/PresentType.h"

class Camera;
class CanvasScaler;
class CustomButton;
class UserCharacterData;
struct CharacterQuestListDB_Param;
struct RewardSet;
enum class eSoundVoiceListDB;

/// What every screen shares: how amounts, levels, rewards and times are written, the back key, and small look-ups.
namespace UIUtility {

// Markup

std::string GetIncreaseString(std::string_view text);
std::string GetDecreaseString(std::string_view text);
/// For a maximum that arousal has raised.
std::string GetArousalString(std::string_view text);
std::string GetBoldString(std::string_view text);
/// For a value at its display cap.
std::string GetCountStopString(std::string_view text);
std::string GetNotEnoughString(std::string_view text);

// Amounts, grouped by thousands. With `countStop`, one above its kind's cap shows the cap, in colour.

std::string ItemHaveNumToString(int value, bool countStop = true);
std::string ItemHaveNumToStringTradeSrc(int value, bool countStop = true);
std::string StaminaValueToString(int value, bool countStop = true);
/// With `checkMax`, stamina at or above the player's maximum is in colour too.
std::string StaminaValueToString(int64_t value, bool countStop, bool checkMax);
std::string DrawPointValueToString(int value, bool countStop = true);
std::string GemValueToString(int64_t value, bool countStop = true);
std::string GoldValueToString(int64_t value, bool countStop = true);
std::string ExpValueToString(int64_t value, bool countStop = true);
std::string EventPointValueToString(int64_t value, bool countStop = true);
/// Capped at the player's own limit.
std::string MPValueToString(int64_t value, bool countStop = true);
std::string StatusValueToString(int value);
std::string MoneyValueToString(int64_t value);

// Costs, red when the player cannot pay.

std::string GetNeedGoldString(int64_t amount);
std::string GetNeedMPString(int64_t amount);
std::string GetNeedGemString(int64_t amount);

// Levels. A difference in place of a styling gives Increase or Decrease by its sign.

enum class eLvColorChange { None, Increase, Decrease, Arousal, Bold, IncreaseBold };

std::string CharaCurrentLvValueToString(std::string_view lvText, eLvColorChange lvCol);
std::string CharaCurrentLvValueToString(int lv, eLvColorChange lvCol = eLvColorChange::None);
std::string CharaCurrentLvValueToString(int lv, int increase);
/// "12 / 80"
std::string CharaLvValueToString(int lv, int maxLv, eLvColorChange lvCol = eLvColorChange::None,
                                 eLvColorChange maxLvCol = eLvColorChange::None);
std::string CharaLvValueToString(int lv, int maxLv, int increase, int increaseMaxLv);
std::string CharaCostToString(int cost, int diff);

// Weapons and skills are written as characters are, from the same arguments.
std::string WeaponCurrentLvValueToString(int lv, auto... styling) {
    return CharaCurrentLvValueToString(lv, styling...);
}
std::string SkillCurrentLvValueToString(int lv, auto... styling) {
    return CharaCurrentLvValueToString(lv, styling...);
}
std::string WeaponLvValueToString(int lv, int maxLv, auto... stylings) {
    return CharaLvValueToString(lv, maxLv, stylings...);
}
std::string SkillLvValueToString(int lv, int maxLv, auto... stylings) {
    return CharaLvValueToString(lv, maxLv, stylings...);
}

int GetFriendListMax();
int GetMasterMaxLv();
/// What stands for the remaining experience at the highest rank.
std::string GetMasterMaxLvRemainString();
std::string GetCharaQuestUnlockString(const CharacterQuestListDB_Param& param);

// Rewards

/// Empty for a kind that has no name.
std::string GetPresentTypeToName(ePresentType presentType, int id);
std::string GetPresentValueToString(ePresentType presentType, int amount, bool countStop = true);
/// The name and, for all but characters, "x" and the amount.
std::string GetRewardSetText(const RewardSet& rewardSet);

// Times

std::string GetLastLoginString(DateTime lastTime);
/// The time left, in its largest unit; empty beyond 999 days.
std::string GetSpanString(TimeSpan span);
std::string GetMissionLimitSpanString(TimeSpan span);
/// No span means no deadline.
std::string GetTradeLimitSpanString(std::optional<TimeSpan> span);
std::string GetPremiumLimitSpanString(TimeSpan span);
std::string GetRegularPassSpanString(TimeSpan span);
std::string GetDayOfWeek(DayOfWeek dayOfWeek);
void GetRemainTimeToTimes(int& days, int& hours, int& minutes, int& seconds, int64_t totalSeconds);
std::string GetBuildTimeString(int64_t sec);

// The screen

/// False on the screen's edge too.
bool IsInsideScreen(Vector2 pos);
/// Whether a touch there belongs to the interface, and not to the world behind it. The screen's edge does.
bool CheckPointOverUI(Vector2 pos, int ignoreLayer = -1);
/// Whether that very node is among what lies at the point.
bool CheckPointerOverTarget(Vector2 pos, const Handle<Node>& obj);
/// In the scaler's units.
Vector2 GetScaledScreenSize(const Handle<CanvasScaler>& scaler);
Vector2 RawScreenPositionToScaledScreenPosition(const Handle<CanvasScaler>& scaler, Vector2 rawPos);
Rect CalcurateScreenSpaceRect(const Handle<Node>& rectTrans, const Handle<Camera>& camera);
/// Edges may touch.
bool ContainRect(const Rect& outer, const Rect& inner);

/// Gives the node a canvas of its own, so that it is drawn at another order than its parent.
void AttachCanvasForChangeRenderOrder(const Handle<Node>& obj, int sortOrder, bool addGraphicsRaycaster);
void DetachCanvasForChangeRenderOrder(const Handle<Node>& obj, bool removeGraphicsRaycaster);

// The back key

/// Call it once a frame: clicks the button if the key went down, no finger is on the screen, `checkFunc` agrees and
/// a touch could click the button too.
void UpdateAndroidBackKey(const Handle<CustomButton>& button, const std::function<bool()>& checkFunc = {});
/// Whether the key went down and the button, if one is given, could be clicked. The input block is not asked.
bool GetInputAndroidBackKey(const Handle<CustomButton>& button = {});

// Finding nodes

/// Walks depth first, using up the names of "A/B" in order. A name matched in a branch that fails stays used up.
Handle<Node> FindHrcTransform(const Handle<Node>& root, std::string_view path);
Handle<Node> FindKeyTransform(const Handle<Node>& node, const std::vector<std::string>& names, int count, int& index);
template <class T>
Handle<T> FindHrcObject(const Handle<Node>& root, std::string_view path) {
    const Handle<Node> found = FindHrcTransform(root, path);
    return found ? found->GetComponent<T>() : nullptr;
}
/// The root of a loaded screen, which bears its scene's name; empty while there is none.
template <class T>
Handle<T> GetMenuComponent(std::string_view menuName) {
    const Handle<Node> root = Node::FindInWorld(menuName);
    return root ? root->GetComponent<T>() : nullptr;
}

// Elements and characters

Color GetIconColor(eElementType element);
/// Between an element and its place in the display order; -1 and None stand for each other.
int ElementEnumToSortIdx(eElementType element);
eElementType ElementSortIdxToEnum(int sortIdx);

/// A card as it is when new, for previews: the player need not own it.
Ref<UserCharacterData> CreateUserCharacterDefaultData(int charaID);
/// The look that the player has chosen for an owned card; otherwise the id itself.
int GetViewCharaID(int rawCharaID);
void PlayVoiceFromFavoriteChara(eSoundVoiceListDB voice);

} // namespace UIUtility
