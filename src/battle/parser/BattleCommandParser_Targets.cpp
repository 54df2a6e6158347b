// Whom a command reaches.
#include "battle/battler/CharacterBattle.h"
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

} // namespace BattleCommandParser
