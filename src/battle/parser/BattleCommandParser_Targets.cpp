// Whom a command reaches.
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterHandler.h"

namespace BattleCommandParser {

namespace {

// One content set with this target type is enough. A command without content sets reaches nobody.
bool Uses(const BattleCommandData& command, eSkillTargetType type) {
    return command.SkillContentSets() &&
           std::ranges::any_of(*command.SkillContentSets(),
                               [type](const SkillContentSet& set) { return set.m_Target == type; });
}

// Gives null for an empty handle or a character without a battler, so callers test the pointer
// once instead of checking both.
const CharacterBattle* BattlerOf(const Handle<CharacterHandler>& executor) {
    return executor && executor->CharaBattle() ? &*executor->CharaBattle() : nullptr;
}

} // namespace

CharaList GetTgtAllCharaHndlsFromCommand(const Handle<CharacterHandler>& executor, const BattleCommandData& command) {
    const CharacterBattle* battler = BattlerOf(executor);
    // No value means the command does not aim at the whole opposing party; an empty list would
    // mean that it does but found no members.
    if (!battler || !battler->TgtParty() || !Uses(command, eSkillTargetType::TgtAll)) {
        return std::nullopt;
    }
    return battler->TgtParty()->GetJoinMembers(true);
}

Handle<CharacterHandler> GetTgtSingleCharaHndlFromCommand(const Handle<CharacterHandler>& executor,
                                                          const BattleCommandData& command) {
    const CharacterBattle* battler = BattlerOf(executor);
    if (!battler || !battler->TgtParty() || !battler->MyParty() || !Uses(command, eSkillTargetType::TgtSingle)) {
        return nullptr;
    }
    // The chosen index is kept on the executor's own party, while the member it points to belongs
    // to the opposing one.
    return battler->TgtParty()->GetMember(battler->MyParty()->SingleAtkTargetIndex());
}

CharaList GetMyAllCharaHndlsFromCommand(const Handle<CharacterHandler>& executor, const BattleCommandData& command,
                                        bool isIncludeExecutor) {
    const CharacterBattle* battler = BattlerOf(executor);
    if (!battler || !battler->MyParty() || !Uses(command, eSkillTargetType::MyAll)) {
        return std::nullopt;
    }
    std::vector<Handle<CharacterHandler>> members = battler->MyParty()->GetJoinMembers(true);
    if (!isIncludeExecutor) {
        // Compares lifelines, so the executor is recognised even when the list holds a different
        // handle to it.
        std::erase_if(members,
                      [&](const Handle<CharacterHandler>& m) { return m.GetLifeline() == executor.GetLifeline(); });
    }
    return members;
}

Handle<CharacterHandler> GetMySingleCharaHndlFromCommand(const Handle<CharacterHandler>& executor,
                                                         const BattleCommandData& command) {
    const CharacterBattle* battler = BattlerOf(executor);
    if (!battler || !battler->MyParty() || !Uses(command, eSkillTargetType::MySingle)) {
        return nullptr;
    }
    // Uses the party's separate index for targets on its own side, so choosing an ally does not
    // disturb the attack target.
    return battler->MyParty()->GetMember(battler->MyParty()->SingleDefTargetIndex());
}

void GetTakeCharaList(const BattleCommandData& command, CharaList& tgtCharaList, CharaList& myCharaList) {
    const Handle<CharacterHandler>& executor = command.Owner();
    tgtCharaList = GetTgtAllCharaHndlsFromCommand(executor, command);
    // The single target is consulted only when the command does not reach the whole party, so a
    // command with both types yields the full list. The one entry can be an empty handle, which
    // readers of the list must allow for.
    if (!tgtCharaList && Uses(command, eSkillTargetType::TgtSingle) && BattlerOf(executor)) {
        tgtCharaList = std::vector{GetTgtSingleCharaHndlFromCommand(executor, command)};
    }
    // The executor counts among its own side here.
    myCharaList = GetMyAllCharaHndlsFromCommand(executor, command, true);
    if (!myCharaList && Uses(command, eSkillTargetType::MySingle) && BattlerOf(executor)) {
        myCharaList = std::vector{GetMySingleCharaHndlFromCommand(executor, command)};
    }
}

void OptimizeTargetIndex(const Handle<CharacterHandler>& charaHndl, eSkillTargetType targetType) {
    const CharacterBattle& battler = *charaHndl->CharaBattle();
    const Ref<BattlePartyData>& own = battler.MyParty();
    // Other target types have no single index to correct, so they give no party and the function
    // returns early.
    const Ref<BattlePartyData>& party = targetType == eSkillTargetType::TgtSingle  ? battler.TgtParty()
                                        : targetType == eSkillTargetType::MySingle ? own
                                                                                   : nullptr;
    if (!party || !own) {
        return;
    }
    // An empty slot and a dead member are treated alike: neither can stay as the target.
    const auto isStanding = [&](BattleDefine::eJoinMember join) {
        const Handle<CharacterHandler> member = party->GetMember(join);
        return member && !member->CharaBattle()->Param()->IsDead();
    };
    // A choice that is still valid is kept, so the player's selection does not jump.
    if (isStanding(own->GetSingleTargetIndex(targetType))) {
        return;
    }
    // Takes the first standing member in slot order: if Join_1 has fallen and Join_2 stands,
    // Join_2 is chosen. When nobody stands the index stays as it was.
    for (const auto join :
         {BattleDefine::eJoinMember::Join_1, BattleDefine::eJoinMember::Join_2, BattleDefine::eJoinMember::Join_3}) {
        if (isStanding(join)) {
            own->SetSingleTargetIndex(join, targetType);
            return;
        }
    }
}

} // namespace BattleCommandParser
