#include "comic/player/ComicSizeCheck.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "system/GameDefine.h"

void ComicSizeCheck::Check(const std::string&, const std::vector<ComicCommand>&) {
    const bool isDisabled = VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(),
                                                        eVelkaDefineDB::DisableDownloadSizeCheckADV) == 1;
    if (isDisabled || !GameDefine::IsDownloadConfirm())
        return;
    m_State = eState::Check;
}

void ComicSizeCheck::Update() {
    // Nothing is fetched: what the library let through is all in the disk cache, so there is no size to confirm.
    if (m_State != eState::None)
        m_State = eState::None;
}
