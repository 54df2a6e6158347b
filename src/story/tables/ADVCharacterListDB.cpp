/*
 * Names the record fields of characters and their poses, and looks up a character's row or the
 * pose that a script row asks for.
 */
#include "story/tables/ADVCharacterListDB.h"

FIELDS(ADVCharacterListDB_Data, m_PoseID, m_PoseName, m_OffsetX, m_OffsetY, m_DummyStandPic, m_FacePattern,
       m_FacePivotX, m_FacePivotY, m_FacePicX, m_FacePicY, m_FaceReferenceImageType, m_FaceX, m_FaceY, m_EmoOffsetX,
       m_EmoOffsetY, m_FootOffsetX, m_FootOffsetY);
FIELDS(ADVCharacterListDB_Param, m_ADVCharaID, m_ResourceBaseName, m_DisplayName, m_NamedType, m_CueSheet, m_Datas);
FIELDS(ADVCharacterListDB, m_Params);

namespace ADVCharacterListDB_Ext {

const ADVCharacterListDB_Param& GetParam(const ADVCharacterListDB& db, const std::string& ADVCharaID) {
    return db.Get(ADVCharaID);
}

ADVCharacterListDB_Data GetNeededPose(const ADVCharacterListDB_Param& chara, const std::string& poseName) {
    ADVCharacterListDB_Data needed;
    // With no name and no poses, the name simply stays empty.
    needed.m_PoseName = poseName.empty() && !chara.m_Datas.empty() ? chara.m_Datas.front().m_PoseName : poseName;
    // Has to be set by hand, because a fresh record holds pattern 0, which would count as having
    // faces.
    needed.m_FacePattern = ADVCharacterListDB_Data::NO_FACE_PATTERN;
    for (const ADVCharacterListDB_Data& pose : chara.m_Datas) {
        if (pose.m_PoseName == needed.m_PoseName) {
            // The copied row has the same name, so the comparison still holds for the rows after
            // it.
            needed = pose;
        }
    }
    return needed;
}

} // namespace ADVCharacterListDB_Ext
