/*
 * Helpers for playing stories: they turn script values into positions and easings, build the
 * resource paths of pictures and scripts, and tell the player when a story cannot be read. Values
 * from a script that lie outside a table fall back to a default, so a bad script value does not
 * read past its end.
 */
#include "story/ADVUtility.h"

#include "data/master/DatabaseManager.h"
#include "net/APIUtility.h"
#include "story/tables/ADVListDB.h"
#include "system/scene/ReadFailures.h"

namespace {

struct ScriptFolder {
    eADVCategory category = eADVCategory::None;
    std::string_view folder;
    std::string_view prefix;
};

// Chara and Cross share a folder and differ only in the prefix. The size is fixed, so a new
// category needs a new row and a larger number.
constexpr std::array<ScriptFolder, 7> SCRIPT_FOLDERS = {{
    {eADVCategory::Story, "adv/script/story/", "story_"},
    {eADVCategory::Event, "adv/script/event/", "event_"},
    {eADVCategory::Chara, "adv/script/chara/", "charaevent_"},
    {eADVCategory::Cross, "adv/script/chara/", "crossevent_"},
    {eADVCategory::Weapon, "adv/script/weapon/", "weaponevent_"},
    {eADVCategory::Other, "adv/script/other/", "other_"},
    {eADVCategory::Writer, "adv/script/Writer/", "Writer_"},
}};

} // namespace

namespace ADVUtility {

bool IsCrossScenario(int advID) {
    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advID);
    // Counts the entries that are not None: two characters and one None give 3 - 1 = 2, which is a
    // cross story, while a single character is not.
    return Count(story.m_NamedType) - std::ranges::count(story.m_NamedType, eCharaNamedType::None) > 1;
}

bool IsStandPosition(eADVStandPosition standPos) {
    return HasIndex(ADVDefine::CHARA_POSITION, standPos);
}

Vector3 GetStandPosition(eADVStandPosition standPos) {
    // A script's position past the table stands in the middle rather than reading outside it.
    return {IsStandPosition(standPos) ? ADVDefine::CHARA_POSITION[ToInt(standPos)] : 0, 0, 0};
}

Ease GetEaseType(eADVCurveType easeType) {
    // Indexed by the value of eADVCurveType, so the order must follow that enum. A value of 4
    // gives InCubic, and 7 lies past the end and gives Linear.
    constexpr Ease EASES[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,
                              Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};
    return HasIndex(EASES, easeType) ? EASES[ToInt(easeType)] : Ease::Linear;
}

bool IsEmptyADVCharaID(std::string_view advCharaID) {
    // Scripts can mark an absent character in two ways, and both have to be recognised. An empty
    // string is not one of them.
    return advCharaID == "-1" || advCharaID == ADVDefine::NOTHING;
}

std::string GetADVStandPicResourcePath(std::string_view resourceBaseName, int poseId) {
    // The base name serves as folder and as file prefix, in lower case: "Hero" with pose 2 gives
    // adv/standpic/hero/hero_standpic_2.cuast.
    return Format("adv/standpic/{0}/{0}_standpic_{1}.cuast", Strings::ToLower(resourceBaseName), poseId);
}

std::string GetADVFaceResourcePath(std::string_view resourceBaseName, int facePatternID, std::string_view faceName) {
    return Format("adv/standpic/{0}/{0}_face_{1}_{2}.cuast", Strings::ToLower(resourceBaseName), facePatternID,
                  Strings::ToLower(faceName));
}

std::string GetADVBackGroundPath(std::string_view filename) {
    return Format("adv/background/{0}.cuast", Strings::ToLower(filename));
}

std::string GetADVSpritePath(std::string_view filename) {
    return Format("adv/advsprite/{0}.cuast", Strings::ToLower(filename));
}

// Builds the path of the script and that of its text, which lie in the same folder. Story with the
// name "001" for both gives adv/script/story/advscript_story_001.cuast and
// adv/script/story/advscripttext_story_001.cuast. Unlike the picture paths, the names keep their
// case.
ADVScriptPaths GetScriptPaths(eADVCategory category, std::string_view scriptName, std::string_view textDBName) {
    const ScriptFolder place =
        FindFirst(SCRIPT_FOLDERS, [&](const ScriptFolder& known) { return known.category == category; });
    return {Format("{0}advscript_{1}{2}.cuast", place.folder, place.prefix, scriptName),
            Format("{0}advscripttext_{1}{2}.cuast", place.folder, place.prefix, textDBName)};
}

} // namespace ADVUtility

void ADVUtility::ShowReadFailure(const Cause& cause) {
    // A lack of files is logged and explained to the player; other causes show only the general
    // error.
    if (cause.IsShortOfFiles()) {
        Log::Warning("A story cannot be read: {}", cause.Said());
        APIUtility::ShowErrorWindowTitle(nullptr, "読み込みエラー",
                                         fmt::format("{}、\n読み込めませんでした。", SHORT_OF_FILES_REASON));
    } else {
        APIUtility::ShowErrorWindowTitle(nullptr, APIUtility::GENERAL_ERROR);
    }
}
