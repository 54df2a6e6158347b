#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"
#include "story/StoryEnums.h"

/// One pose of a story character.
struct ADVCharacterListDB_Data {
    RECORD(ADVCharacterListDB_Data);

    static constexpr int NO_FACE_PATTERN = -1;

    int m_PoseID = 0;
    std::string m_PoseName;
    float m_OffsetX = 0;
    float m_OffsetY = 0;
    /// Not 0: the pose has no picture of its own.
    int8_t m_DummyStandPic = 0;
    int m_FacePattern = 0;
    float m_FacePivotX = 0;
    float m_FacePivotY = 0;
    float m_FacePicX = 0;
    float m_FacePicY = 0;
    eADVCharaListPicType m_FaceReferenceImageType{};
    float m_FaceX = 0;
    float m_FaceY = 0;
    float m_EmoOffsetX = 0;
    float m_EmoOffsetY = 0;
    float m_FootOffsetX = 0;
    float m_FootOffsetY = 0;
};

struct ADVCharacterListDB_Param {
    RECORD(ADVCharacterListDB_Param);

    std::string m_ADVCharaID;
    std::string m_ResourceBaseName;
    std::string m_DisplayName;
    /// `None` for somebody without a card, whose voices are in m_CueSheet.
    eCharaNamedType m_NamedType{};
    std::string m_CueSheet;
    /// The first is the default pose.
    std::vector<ADVCharacterListDB_Data> m_Datas;
};

/// Who appears in stories.
class ADVCharacterListDB : public IndexedTable<ADVCharacterListDB_Param, &ADVCharacterListDB_Param::m_ADVCharaID> {
    RECORD(ADVCharacterListDB, Asset);
};

namespace ADVCharacterListDB_Ext {

const ADVCharacterListDB_Param& GetParam(const ADVCharacterListDB& db, const std::string& ADVCharaID);
/// The pose whose bundles a script row needs: the last of that name, and the default pose for no name. A name that no
/// pose has gives picture 0 without faces.
ADVCharacterListDB_Data GetNeededPose(const ADVCharacterListDB_Param& chara, const std::string& poseName);

} // namespace ADVCharacterListDB_Ext
