/*
 * Supplies screens with element colours and their display order, and with character data for
 * previews, card looks and voices. Colours and order come from UIDefine, a preview card is built
 * from its row in the character table, and the rest is read from the player's data at each call.
 */
#include "ui/framework/UIUtility.h"

#include "assets/sound/VoiceController.h"
#include "character/CharacterUtility.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"
#include "ui/framework/UIDefine.h"

namespace UIUtility {

Color GetIconColor(eElementType element) {
    switch (element) {
    case eElementType::None: return UIDefine::NONE_ELEMENT_COLOR;
    case eElementType::Fire: return UIDefine::FIRE_COLOR;
    case eElementType::Water: return UIDefine::WATER_COLOR;
    case eElementType::Earth: return UIDefine::EARTH_COLOR;
    case eElementType::Wind: return UIDefine::WIND_COLOR;
    case eElementType::Moon: return UIDefine::MOON_COLOR;
    case eElementType::Sun: return UIDefine::SUN_COLOR;
    default: return Color::White();
    }
}

int ElementEnumToSortIdx(eElementType element) {
    return IndexOf(UIDefine::ELEMENT_SORT, element);
}

eElementType ElementSortIdxToEnum(int sortIdx) {
    // An index outside the order, such as the -1 of an element that is not listed, gives None.
    return HasIndex(UIDefine::ELEMENT_SORT, sortIdx) ? UIDefine::ELEMENT_SORT[sortIdx] : eElementType::None;
}

Ref<UserCharacterData> CreateUserCharacterDefaultData(int charaID) {
    const auto& row = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    // Unique and class skills are built alike: both take the row's one skill limit and differ only
    // in skill and experience table.
    const auto newSkill = [&](int skillID, int8_t expTableID) {
        return MakeRef<SkillLearnData>(skillID, 1, row.m_SkillLimitLv, 0, expTableID, true);
    };
    const auto data = MakeRef<UserCharacterData>();
    // A reference into the new card, so everything set through it below is part of what is
    // returned.
    CharacterParam& param = *data->Param();
    param.SetUniqueSkillLearnDatas({newSkill(row.m_CharaSkillID, row.m_CharaSkillExpTableID)});
    for (size_t i = 0; i < row.m_ClassSkillIDs.size(); ++i) {
        // The two lists run in parallel: skill i uses experience table i. If the second list is
        // shorter, at() throws.
        param.ClassSkillLearnDatas().push_back(newSkill(row.m_ClassSkillIDs[i], row.m_ClassSkillExpTableIDs.at(i)));
    }
    CharacterUtility::SetupCharacterParam(param, -1, charaID, charaID, row.m_InitLv, row.m_InitLimitLv, 0, 0, 0, 0);
    return data;
}

int GetViewCharaID(int rawCharaID) {
    const auto owned = UserDataManager::Current().GetUserCharaDataByCharaID(rawCharaID);
    return owned ? owned->Param()->ViewCharaID() : rawCharaID;
}

void PlayVoiceFromFavoriteChara(eSoundVoiceListDB voice) {
    const UserDataManager& player = UserDataManager::Current();
    std::vector<eCharaNamedType> persons;
    for (const int64_t mngID : player.UserFavoriteData()->GetManageedCharacterIDs()) {
        // A slot holding -1 is passed over without a look-up, and so is an id for which no
        // character is found.
        if (const auto favorite = mngID == -1 ? nullptr : player.GetUserCharaData(mngID)) {
            // Two favourites of the same named type enter it twice, which gives that type two
            // places in the draw.
            persons.push_back(favorite->Param()->NamedType());
        }
    }
    // Without a usable favourite there is nothing to draw from, and no voice is requested.
    if (!persons.empty()) {
        GameSystem::Inst()->VoiceCtrl()->Request(persons[Random::Range(0, Count(persons))], voice, {}, {}, true);
    }
}

} // namespace UIUtility
