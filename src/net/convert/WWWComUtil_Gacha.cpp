/*
 * Walks the gachas of an answer and queues those with a movie name whose id is not in the local
 * played list.
 */
#include "net/convert/WWWComUtil.h"

#include "data/save/LocalSaveData.h"
#include "net/endpoints/GachaEndpoints.h"
#include "system/GameSystem.h"

void WWWComUtil::SetPlayedGachaAdvertiseList(const GachaResponseTypes::GetAll& response) {
    const std::vector<int>& played = LocalSaveData::Inst()->playedGachaAdvertiseList();
    for (const auto& entry : WWWTypes::Present(response.gachas)) {
        const Ref<WWWTypes::Gacha>& gacha = entry->gacha;
        // The null test comes first, as the other two read through the gacha.
        if (gacha && !gacha->mvName.empty() && !Contains(played, gacha->id)) {
            GameSystem::Inst()->AddUnplayedGachaAdvertise(
                MakeRef<GameSystem::UnplayedGachaAdvertise>(gacha->id, gacha->mvName, gacha->startAt, gacha->endAt));
        }
    }
}
