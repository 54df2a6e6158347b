// Whom a command reaches.
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterHandler.h"

namespace BattleCommandParser {

void GetTakeCharaList(const BattleCommandData& command, CharaList& tgtCharaList, CharaList& myCharaList) {
    tgtCharaList.reset();
    myCharaList.reset();
    if (!command.SkillContentSets() || !command.Owner()) {
        return;
    }
    std::array<bool, ToInt(eSkillTargetType::Num)> used{};
    for (const SkillContentSet& set : *command.SkillContentSets()) {
        if (HasIndex(used, ToInt(set.m_Target))) {
            used[ToInt(set.m_Target)] = true;
        }
    }
    const CharacterBattle& battler = *command.Owner()->CharaBattle();
    const Ref<BattlePartyData>& own = battler.MyParty();
    const Ref<BattlePartyData>& tgt = battler.TgtParty();
    const auto single = [](const BattlePartyData& party, BattleDefine::eJoinMember join) {
        return std::vector<Handle<CharacterHandler>>{party.GetMember(join)};
    };
    if (tgt && own) {
        if (used[ToInt(eSkillTargetType::TgtAll)]) {
            tgtCharaList = tgt->GetJoinMembers(true);
        } else if (used[ToInt(eSkillTargetType::TgtSingle)]) {
            tgtCharaList = single(*tgt, own->SingleAtkTargetIndex());
        }
    }
    if (own) {
        if (used[ToInt(eSkillTargetType::MyAll)]) {
            myCharaList = own->GetJoinMembers(true);
        } else if (used[ToInt(eSkillTargetType::MySingle)]) {
            myCharaList = single(*own, own->SingleDefTargetIndex());
        }
    }
}

void OptimizeTargetIndex(const Handle<CharacterHandler>& charaHndl, eSkillTargetType targetType) {
    const CharacterBattle& battler = *charaHndl->CharaBattle();
    const Ref<BattlePartyData>& own = battler.MyParty();
    const Ref<BattlePartyData>& party = targetType == eSkillTargetType::TgtSingle  ? battler.TgtParty()
                                        : targetType == eSkillTargetType::MySingle ? own
                                                                                   : nullptr;
    if (!party || !own) {
        return;
    }
    const auto isStanding = [&](BattleDefine::eJoinMember join) {
        const Handle<CharacterHandler> member = party->GetMember(join);
        return member && !member->CharaBattle()->Param()->IsDead();
    };
    if (isStanding(own->GetSingleTargetIndex(targetType))) {
        return;
    }
    for (const auto join :
         {BattleDefine::eJoinMember::Join_1, BattleDefine::eJoinMember::Join_2, BattleDefine::eJoinMember::Join_3}) {
        if (isStanding(join)) {
            own->SetSingleTargetIndex(join, targetType);
            return;
        }
    }
}

} // namespace BattleCommandParser
