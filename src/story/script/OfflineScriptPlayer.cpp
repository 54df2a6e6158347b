/*
 * Lists the resource files that a story needs, by scanning its script rows instead of playing
 * them. GetResourceList sends each row through a Listing, whose overrides turn names into paths
 * and pass them to Add, which keeps the list free of repeats. Stand pictures and faces are linked
 * by m_standPicPoseNum: GetStandPicFacePath fills it and GetFacePath reads it, so the order of the
 * rows affects which face is found.
 */
#include "story/script/OfflineScriptPlayer.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundCueListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/EffectListDB.h"
#include "engine/effects/EffectManager.h"
#include "story/script/ADVDataBase.h"
#include "story/script/ScriptScanner.h"
#include "system/GameSystem.h"

namespace {

constexpr std::string_view EMOTION_PACK = "ef_ADV_emo";

std::string GetSECueSheetName(const std::string& cueName) {
    return DatabaseManager::Current().GetSoundCueListDB().Get(cueName).m_CueSheetName;
}

// With a named type the sound manager gives the voice sheet; None takes the sheet from the
// character's own row.
std::string GetCueSheetByADVCharaID(const std::string& advCharaID, const ADVDataBase& DB) {
    const ADVCharacterListDB_Param& chara = DB.CharaList().Get(advCharaID);
    return chara.m_NamedType == eCharaNamedType::None
               ? chara.m_CueSheet
               : GameSystem::Inst()->SoundMng()->GetVoiceCueSheet(chara.m_NamedType);
}

} // namespace

class OfflineScriptPlayer::Listing : public ScriptScanner {
public:
    Listing(OfflineScriptPlayer& owner, const ADVDataBase& DB) : ScriptScanner(owner.TextDB(), DB), m_Owner(owner) {}

    void SetResourceListFromCommand(const ScriptData_Param& script) {
        for (const ScriptData_FuncParam& row : script.FuncParam) {
            Scan(ADVCommand(row));
        }
    }

private:
    void NeedSE(const std::string& cueName) override {
        m_Owner.Add(GetSECueSheetName(cueName), eAdvResourceType::Sound_cbk);
    }
    void NeedVoice(const std::string& charaID) override {
        m_Owner.Add(GetCueSheetByADVCharaID(charaID, Tables()), eAdvResourceType::Sound_both);
    }
    void NeedStandPic(const std::string& charaID, const std::string& poseName) override {
        for (const std::string& path : m_Owner.GetStandPicFacePath(charaID, Tables(), poseName)) {
            m_Owner.Add(path);
        }
    }
    void NeedFace(const std::string& charaID, int face) override {
        // A face without a path arrives as an empty string, which Add drops.
        m_Owner.Add(m_Owner.GetFacePath(charaID, static_cast<eADVFace>(face), Tables()).value_or(""));
    }
    void NeedEffect(const std::string& effectID) override {
        if (const EffectListDB_Param* row = DatabaseManager::Current().GetEffectListDB().Find(effectID)) {
            // An unknown effect adds nothing. With an empty pack name, the effect's ID serves as
            // the name of the pack.
            AddEffectPack(row->m_PackName.empty() ? effectID : row->m_PackName);
        }
    }
    // One pack serves every emotion, so the ID is ignored and Add drops the repeats.
    void NeedEmotion(const std::string&) override { AddEffectPack(EMOTION_PACK); }
    void NeedSprite(int, const std::string& fileName) override { m_Owner.Add(ADVUtility::GetADVSpritePath(fileName)); }
    void NeedBackGround(const std::string& fileName) override {
        m_Owner.Add(ADVUtility::GetADVBackGroundPath(fileName));
    }
    void SetCaptionSprite(const std::string& fileName) override {
        // An empty name has to stop here, since Add tests the finished path and not the name.
        if (!fileName.empty()) {
            m_Owner.Add(ADVUtility::GetADVSpritePath(fileName));
        }
    }
    void AddEffectPack(std::string_view name) { m_Owner.Add(EffectManager::GetSingleEffectResourcePath(name)); }

    OfflineScriptPlayer& m_Owner;
};

const std::vector<OfflineScriptPlayer::ADVResourceData>& OfflineScriptPlayer::GetResourceList(const ADVDataBase& DB) {
    // The scan runs once, and later calls return the same list whatever DB they bring. The tables
    // must therefore be loaded before the first call.
    if (!std::exchange(m_IsListed, true)) {
        Listing listing(*this, DB);
        for (const ScriptData_Param& section : ScriptDB().m_Params) {
            listing.SetResourceListFromCommand(section);
        }
    }
    return m_advResourceList;
}

// A path keeps the type of its first request; a later request with another type changes nothing.
void OfflineScriptPlayer::Add(std::string path, eAdvResourceType type) {
    const auto isSame = [&](const ADVResourceData& listed) { return listed.path == path; };
    if (!path.empty() && FindIndex(m_advResourceList, isSame) < 0) {
        m_advResourceList.push_back({std::move(path), type});
    }
}

std::vector<std::string> OfflineScriptPlayer::GetStandPicFacePath(const std::string& charaID, const ADVDataBase& DB,
                                                                  const std::string& poseName) {
    const ADVCharacterListDB_Param* chara = DB.CharaList().Find(charaID);
    if (!chara || chara->m_Datas.empty() || ADVUtility::IsEmptyADVCharaID(charaID)) {
        return {};
    }
    const std::string& base = chara->m_ResourceBaseName;
    const ADVCharacterListDB_Data pose = ADVCharacterListDB_Ext::GetNeededPose(*chara, poseName);
    std::vector<std::string> paths;
    if (!pose.m_DummyStandPic) {
        paths.push_back(ADVUtility::GetADVStandPicResourcePath(base, pose.m_PoseID));
        // Holds the highest listed pose number plus one for a base name: pose 2 gives 3, and a
        // later pose 0 leaves it at 3. A dummy pose has no picture to list and does not count.
        m_standPicPoseNum[base] = std::max(m_standPicPoseNum[base], pose.m_PoseID + 1);
    }
    if (pose.m_FacePattern != ADVCharacterListDB_Data::NO_FACE_PATTERN) {
        paths.push_back(ADVUtility::GetADVFaceResourcePath(base, pose.m_FacePattern, EnumName(eADVFace::Default)));
    }
    return paths;
}

std::optional<std::string> OfflineScriptPlayer::GetFacePath(const std::string& charaID, eADVFace face,
                                                            const ADVDataBase& DB) const {
    const ADVCharacterListDB_Param& chara = DB.CharaList().Get(charaID);
    const auto listed = m_standPicPoseNum.find(chara.m_ResourceBaseName);
    const int poseNum = listed == m_standPicPoseNum.end() ? 1 : listed->second;
    // The lowest pose number that the character has decides. With a count of 3 and no pose 0, pose
    // 1 is taken; if that has no face pattern, there is no path and pose 2 is not tried. Before a
    // picture is listed, just pose 0 is looked at.
    for (int poseID = 0; poseID < poseNum; ++poseID) {
        const auto pose = std::ranges::find(chara.m_Datas, poseID, &ADVCharacterListDB_Data::m_PoseID);
        if (pose == chara.m_Datas.end()) {
            continue;
        }
        if (pose->m_FacePattern == ADVCharacterListDB_Data::NO_FACE_PATTERN) {
            break;
        }
        return ADVUtility::GetADVFaceResourcePath(chara.m_ResourceBaseName, pose->m_FacePattern, EnumName(face));
    }
    return std::nullopt;
}
