/*
 * Queues requests about the characters on the field and sends them one at a time, writing the
 * answers back to the stored entries and the characters on the map. StackSendCmd adds a key to a
 * waiting command or appends a new command, and PlaySend hands the script to the runner. UpFunc
 * then sends the first command, waits until its answer clears m_Active, runs its callback and
 * drops it. The keys are checked against the field when a command is sent, as a character can
 * leave while it waits. A second, separate module fetches the ids of all party members and removes
 * them in one request.
 */
#include "town/field/net/FldComPartyScript.h"

#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "net/convert/Converters.h"
#include "net/endpoints/FieldPartyAPI.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldBuildMap.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/net/FieldNetUtil.h"
#include "town/field/net/IFldNetComManager.h"

using Command = FldComPartyScript::StackScriptCommand;
using eCmd = FldComPartyScript::eCmd;

using FieldNetUtil::CopyPlayer, FieldNetUtil::ShowConnecting;

namespace {

// Looked up afresh on each use, and dereferenced without a test: the current user's field data
// must exist before a command is sent or an answer applied.
UserFieldCharaData& Field() {
    return *UserDataManager::Current().UserFieldChara();
}

/// The keys whose characters still live on the field: one that left since it was stacked has nothing to send.
std::vector<int64_t> LivingKeys(const std::vector<int64_t>& keys) {
    // The order of the keys is kept, because AddMemberCom later pairs the answer's ids with the
    // keys by position.
    std::vector<int64_t> living;
    for (const int64_t key : keys) {
        if (Field().GetRoomInChara(key)) {
            living.push_back(key);
        } else {
            Log::Warning("Field character {} has left before its command was sent", key);
        }
    }
    return living;
}

/// Gathers keys, in the order given, repeats and all.
class KeyListCommand : public Command {
public:
    void AddCode(int64_t keyCode) override { m_KeyCode.push_back(keyCode); }
    // Lets FindComCode put further keys of the same kind into this command, so that many
    // characters share one request.
    bool IsAddCode() const override { return true; }

protected:
    /// Marks the command sent and gives the keys to send. With every character gone there is nothing to send: the
    /// command is done at once, so that no empty request goes out (an empty addition would still lock the members
    /// for the hour).
    std::vector<int64_t> TakeLivingKeys() {
        std::vector<int64_t> living = LivingKeys(m_KeyCode);
        // Set before the caller sends, so that an answer which clears it cannot be overwritten
        // afterwards. With no keys left it is false, and the next UpFunc moves on to the callback.
        m_Active = !living.empty();
        return living;
    }

    std::vector<int64_t> m_KeyCode;
};

// Sends the members as they stand when the command's turn comes, not as they stood when the key
// was stacked, because each record is built here from the current entry.
class ChangeStateCom : public KeyListCommand {
public:
    void MakeSendCom(FldComPartyScript& script) override {
        const std::vector<int64_t> keys = TakeLivingKeys();
        if (keys.empty()) {
            return;
        }
        const auto handle = MakeRef<FieldPartyAPISetAll>();
        handle->fieldPartyMembers = std::vector<Ref<WWWTypes::PlayerFieldPartyMember>>();
        for (const int64_t key : keys) {
            handle->fieldPartyMembers.push_back(Field().CreateRoomInChara(key));
        }
        Send(script, handle, Bind(this, &KeyListCommand::OnDone), true);
    }
};

class ChangeScheduleCom : public KeyListCommand {
public:
    void MakeSendCom(FldComPartyScript& script) override {
        const std::vector<int64_t> keys = TakeLivingKeys();
        if (keys.empty()) {
            return;
        }
        const auto handle = MakeRef<FieldPartyAPIChangeScheduleAll>();
        handle->changeScheduleMembers = std::vector<Ref<WWWTypes::ChangeScheduleMember>>();
        for (const int64_t key : keys) {
            handle->changeScheduleMembers.push_back(Field().CreateRoomInCharaSchedule(key));
        }
        Send(script, handle, Bind(this, &KeyListCommand::OnDone), true);
    }
};

// The answer holds only ids, in the order of the request, so the keys that really went out are
// kept in m_Sent. With keys 5, 7 and 9 stacked and 7 gone, m_Sent is 5 and 9, and the second id
// belongs to 9. Pairing with m_KeyCode instead would give it to 7.
class AddMemberCom : public KeyListCommand {
public:
    void MakeSendCom(FldComPartyScript& script) override {
        m_Sent = TakeLivingKeys();
        if (m_Sent.empty()) {
            return;
        }
        // Shown only after the test for empty keys, since the early return above has no answer
        // that would hide it again. The request itself is sent with openUI false, so this command
        // shows and hides the indicator itself.
        ShowConnecting(true);
        const auto handle = MakeRef<FieldPartyAPIAddAll>();
        handle->fieldPartyMembers = std::vector<Ref<WWWTypes::PlayerFieldPartyMember>>();
        for (const int64_t key : m_Sent) {
            handle->fieldPartyMembers.push_back(Field().CreateRoomInChara(key));
        }
        Send(script, handle,
             Bind(this,
                  [this](const Ref<INetComHandle>& done) {
                      const auto response = done->GetResponse<FieldPartyMemberResponseTypes::AddAll>();
                      const auto& ids = response->managedPartyMemberIds;
                      // Bounded by both lists: with three keys sent and two ids answered, the
                      // third entry keeps the id it had.
                      for (int i = 0; i < std::min<int>(Count(m_Sent), static_cast<int>(ids.size())); ++i) {
                          // Looked up again, because the character may have left between the
                          // request and its answer.
                          if (const auto entry = Field().GetRoomInChara(m_Sent[i])) {
                              entry->SetServerManageID(ids[i]);
                          }
                      }
                      m_Active = false;
                      ShowConnecting(false);
                  }),
             false);
    }

private:
    std::vector<int64_t> m_Sent;
};

class RemoveMemberCom : public KeyListCommand {
public:
    void MakeSendCom(FldComPartyScript& script) override {
        ShowConnecting(true);
        m_Active = true;
        const auto handle = MakeRef<FieldPartyAPIRemoveAll>();
        // The keys of this command are the server's party member ids, not character ids as in the
        // adding commands. They cannot be looked up with GetRoomInChara, so they go out without
        // the check for living characters.
        handle->managedPartyMemberIds = m_KeyCode;
        Send(script, handle,
             Bind(this,
                  [this](const Ref<INetComHandle>&) {
                      m_Active = false;
                      ShowConnecting(false);
                  }),
             false);
    }
};

class GetScheduleCom : public KeyListCommand {
public:
    void MakeSendCom(FldComPartyScript& script) override {
        m_Active = true;
        const auto handle = MakeRef<FieldPartyAPIGetScheduleAll>();
        // Sent without the living check: an answer for a character that is no longer on the map
        // finds no match in ApplyScheduleMembers and is passed over.
        handle->managedCharacterIds = m_KeyCode;
        Send(script, handle,
             Bind(this,
                  [this](const Ref<INetComHandle>& done) {
                      FldComPartyScript::ApplyScheduleMembers(
                          done->GetResponse<ScheduleResponseTypes::Schedulegetall>()->members, false);
                      m_Active = false;
                  }),
             // The field asks for the schedules of its residents as it goes, behind the player's back: no connecting
             // indicator, which would stand over the screen's buttons all the while.
             false);
    }
};

// Unlike AddMemberCom, this needs no list of sent keys: each member in the answer names its
// character, and ApplyScheduleMembers matches on that and takes over the server id as well.
class AddMemberNewCom : public KeyListCommand {
public:
    void MakeSendCom(FldComPartyScript& script) override {
        const std::vector<int64_t> keys = TakeLivingKeys();
        if (keys.empty()) {
            return;
        }
        ShowConnecting(true);
        const auto handle = MakeRef<FieldPartyAPIAddAllNew>();
        handle->members = std::vector<Ref<WWWTypes::ScheduleMemberParam>>();
        for (const int64_t key : keys) {
            handle->members.push_back(Field().CreateRoomInChara2(key));
        }
        Send(script, handle,
             Bind(this,
                  [this](const Ref<INetComHandle>& done) {
                      const auto response = done->GetResponse<ScheduleResponseTypes::Scheduleaddall>();
                      if (const auto game = GameSystem::Inst()) {
                          game->SetLastAddMemberServerTime(response->serverTime);
                      }
                      FldComPartyScript::ApplyScheduleMembers(response->members, true);
                      m_Active = false;
                      ShowConnecting(false);
                  }),
             false);
    }
};

/// One character's collection; the tally of its answer replaces the script's.
class TouchItemCom : public Command {
public:
    TouchItemCom() = default;

    // Holds a single key, so a further call replaces the one before.
    void AddCode(int64_t keyCode) override { m_KeyCode = keyCode; }

    void MakeSendCom(FldComPartyScript& script) override {
        // Held weakly, because the answer may arrive after the script has gone.
        m_parent = RefTo(&script);
        m_Active = true;
        const auto entry = Field().GetRoomInChara(m_KeyCode);
        if (!entry) {
            Log::Warning("Field character {} has left before its item was collected", m_KeyCode);
            // No request goes out, so no answer would clear the flag; left set, it would keep the
            // script waiting at this command.
            m_Active = false;
            return;
        }
        // The two endpoints differ in what they are told: this one gets the result number, an
        // amount and the flags from the entry, while the other gets only the member id.
        if (!m_IsNew) {
            const auto handle = MakeRef<FieldPartyAPIItemUp>();
            handle->managedPartyMemberId = entry->ServerManageID();
            handle->touchItemResultNo = entry->TouchItemResultNo();
            handle->amount = 1;
            handle->flag = entry->Flags();
            Send(script, handle,
                 Bind(this,
                      [this](const Ref<INetComHandle>& done) {
                          const auto response = done->GetResponse<FieldPartyMemberResponseTypes::Itemup>();
                          Collected(response->player, response->itemSummary, response->managedNamedTypes);
                          m_Active = false;
                      }),
                 true);
            return;
        }
        if (entry->m_TouchItemSp) {
            ShowConnecting(true);
            FieldMapManager::SetEnableInputTownUI(false);
        }
        const auto handle = MakeRef<FieldPartyAPIItemUpNew>();
        handle->managedPartyMemberId = entry->ServerManageID();
        Send(script, handle,
             Bind(this,
                  [this](const Ref<INetComHandle>& done) {
                      const auto response = done->GetResponse<ScheduleResponseTypes::Schedulereapdrop>();
                      Collected(response->player, response->itemSummary, response->managedNamedTypes);
                      ShowConnecting(false);
                      m_Active = false;
                  }),
             true);
    }

private:
    void Collected(const Ref<WWWTypes::Player>& player, const WWWTypes::Records<WWWTypes::PlayerItemSummary>& items,
                   const WWWTypes::Records<WWWTypes::PlayerNamedType>& named) {
        // Without the script there is nobody to read the tally, but the player in the answer is
        // still taken over below. The tally comes first: a calculation that compares with the held
        // player would find it already changed after CopyPlayer.
        if (const auto script = m_parent.Lock()) {
            ComItemUpState& tally = script->NewUpItemState();
            tally.CalcPlayerDataNewParam(player);
            tally.CalcPlayerItemNewParam(items);
            tally.CalcNamedFriendShipNewParam(named);
        }
        CopyPlayer(player);
    }

protected:
    // The way for a derived command to choose the other endpoint; the choice is fixed at
    // construction and the rest of the collection is shared.
    explicit TouchItemCom(bool isNew) : m_IsNew(isNew) {}

private:
    bool m_IsNew = false;
    int64_t m_KeyCode = -1;
    Weak<FldComPartyScript> m_parent;
};

/// The same collection through the schedule's own endpoint.
class TouchItemNewCom : public TouchItemCom {
public:
    TouchItemNewCom() : TouchItemCom(true) {}
};

/// Sends nothing; its callback marks a point between the commands around it.
class DummyEventCom : public Command {};

// Gives null for a kind that has no command here, and StackSendCmd then stacks nothing.
Ref<Command> MakeCommand(eCmd calc) {
    switch (calc) {
    case eCmd::ChangeState: return MakeRef<ChangeStateCom>();
    case eCmd::ChangeSchedule: return MakeRef<ChangeScheduleCom>();
    case eCmd::AddMember: return MakeRef<AddMemberCom>();
    case eCmd::RemoveMember: return MakeRef<RemoveMemberCom>();
    case eCmd::TouchItem: return MakeRef<TouchItemCom>();
    case eCmd::GetSchedule: return MakeRef<GetScheduleCom>();
    case eCmd::TouchItemNew: return MakeRef<TouchItemNewCom>();
    case eCmd::AddMemberNew: return MakeRef<AddMemberNewCom>();
    case eCmd::CallEvt: return MakeRef<DummyEventCom>();
    default: return nullptr;
    }
}

/// The day of a schedule text, or none when it cannot be read or has no first day.
Ref<UserScheduleData::Play> ReadSchedule(const std::optional<std::string>& text, int64_t manageID) {
    const auto play = text ? Base64Json::Read<UserScheduleData::Play>(*text) : nullptr;
    // The first day is tested here because ApplyMember dereferences it without a test of its own.
    if (!play || !play->m_DayListUp[0]) {
        Log::Warning("The schedule of character {} cannot be read; the one it had is kept", manageID);
        return nullptr;
    }
    return play;
}

// Brings one character up to date in two places: the stored entry, which later requests are built
// from, and the character on the map, which plays the schedule. A character without an entry is
// left untouched.
void ApplyMember(FieldObjHandleChara& chara, const WWWTypes::ScheduleMember& member, bool takeServerID) {
    const auto entry = Field().GetRoomInChara(chara.m_ManageID);
    if (!entry) {
        return;
    }
    if (takeServerID) {
        entry->SetServerManageID(member.managedPartyMemberId);
    }
    // A schedule that cannot be read would leave the character with no day; the old one plays on.
    if (const auto play = ReadSchedule(member.scheduleTable, chara.m_ManageID)) {
        entry->m_Schedule = play;
        chara.SetScheduleList(*play);
        UserScheduleData::ListPack& day = *play->m_DayListUp[0];
        // The entry to play is chosen by the schedule's own change time, not by a clock read here.
        // It is brought to seconds, then to a time of day, before IndexAt looks it up.
        const int dayTime = ScheduleTimeUtil::GetDayTimeSec(day.m_ChangeStateTime / DayClock::BASE_TIME_SEC);
        // A negative index means that no entry fits that time; the new schedule is still set, but
        // no entry is started.
        if (const int index = day.IndexAt(dayTime); index >= 0) {
            chara.ForceChangePlayIdx(index);
            // Playing the tag may gather requests for the map. They are carried out only if there
            // are some and the map still exists.
            FieldBuildMapReq requests;
            chara.PlaySceheduleTag2(requests, day.m_Table[index]);
            if (requests.IsRequest() && FieldMapManager::Inst()) {
                FieldMapManager::Inst()->GetBuildMap()->PlayRequest2(requests, 0);
            }
            chara.UpScheduleParamerter();
        }
    }
    // Done even when the schedule could not be read: the flags of the answer hold regardless of
    // its schedule text.
    entry->SetFlags(member.flag);
    entry->CheckDefaultScheduleUp(0);
}

} // namespace

void Command::Send(FldComPartyScript& script, const Ref<INetComHandle>& handle,
                   Callback<const Ref<INetComHandle>&> onDone, bool openUI) {
    // The runner is asked for at each send because it may be gone; in that case the request is
    // dropped and onDone is not called.
    if (IFldNetComManager* runner = script.ScriptRunner()) {
        runner->SendCom(handle, std::move(onDone), openUI);
    }
}

// Walks the characters on the map rather than the answer, so members without a character there are
// skipped. If a character is listed twice, the first record counts. Without a map nothing is
// applied, not even to the stored entries.
void FldComPartyScript::ApplyScheduleMembers(const WWWTypes::Records<WWWTypes::ScheduleMember>& members,
                                             bool takeServerID) {
    FieldMapManager* field = FieldMapManager::Inst();
    if (!field) {
        return;
    }
    const auto present = WWWTypes::Present(members);
    for (int slot = 0; slot < field->GetCharaNum(); ++slot) {
        const Ref<FieldObjHandleChara> chara = field->GetCharaAt(slot);
        if (!chara) {
            continue;
        }
        const auto member =
            FindFirst(present, [&](const auto& m) { return m->managedCharacterId == chara->m_ManageID; });
        if (member) {
            ApplyMember(*chara, *member, takeServerID);
        }
    }
}

FldComPartyScript::FldComPartyScript() : IFldNetComModule(IFldNetComManager::Instance()) {}

// More than a search: the key is added to the command that is found. Null tells StackSendCmd that
// a new command is needed.
Ref<Command> FldComPartyScript::FindComCode(eCmd fcalc, int64_t fkeycode) {
    const auto found = FindFirst(
        m_Table, [fcalc](const auto& command) { return command->m_NextStep == fcalc && command->IsAddCode(); });
    if (found) {
        found->AddCode(fkeycode);
    }
    return found;
}

// The same test as in FindComCode, but without adding a key.
bool FldComPartyScript::IsExistComCode(eCmd fcalc) const {
    return std::ranges::any_of(
        m_Table, [fcalc](const auto& command) { return command->m_NextStep == fcalc && command->IsAddCode(); });
}

// Keys of one kind gather in the first command of that kind, which can move a key ahead of
// commands stacked before it. Stacking AddMember 5, RemoveMember 80 and AddMember 7 gives two
// commands: AddMember with 5 and 7, then RemoveMember with 80. A caller that needs strict order
// between kinds must allow for this.
void FldComPartyScript::StackSendCmd(eCmd fcalc, int64_t fkeycode, CallBack pcallback) {
    // A key that joins a waiting command leaves its own pcallback unused; the callback given when
    // that command was made is the one that runs.
    if (FindComCode(fcalc, fkeycode)) {
        return;
    }
    const Ref<Command> made = MakeCommand(fcalc);
    if (!made) {
        return;
    }
    // FindComCode matches on this value, so without it later keys would not find the command.
    made->m_NextStep = fcalc;
    made->AddCode(fkeycode);
    made->m_Callback = std::move(pcallback);
    m_Table.push_back(made);
}

void FldComPartyScript::PlaySend() {
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

// Takes one step a call and returns false only once it has ended. A single command that is done at
// once needs four calls: the first sends it, the second runs its callback and drops it, the third
// finds the table empty, and the fourth returns false.
bool FldComPartyScript::UpFunc() {
    switch (m_Step) {
    case eStep::Check:
        if (m_Table.empty()) {
            m_Step = eStep::End;
            return true;
        }
        m_Step = eStep::ComCheck;
        // Registered before sending, so that the callback is in place when the next step finds the
        // command done.
        EntryCallback(m_Table.front()->m_Callback);
        m_Table.front()->MakeSendCom(*this);
        return true;
    case eStep::ComCheck:
        if (m_Table.front()->m_Active) {
            return true;
        }
        // The command is still first while its callback runs.
        m_Callback(RefTo(this));
        // StackSendCmd appends only at the end, so the first command is still the finished one
        // even if the callback has stacked more.
        m_Table.erase(m_Table.begin());
        m_Step = eStep::Check;
        return true;
    case eStep::ComEnd: return true;
    case eStep::End: return false;
    }
    return false;
}

FldPartyComAllDelete::FldPartyComAllDelete() : IFldNetComModule(IFldNetComManager::Instance()) {}

void FldPartyComAllDelete::PlaySend() {
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

// Alternates between sending and waiting: the sending steps run here, and the answers move the
// waiting steps on. The member ids come from the server rather than the local entries, so members
// unknown to this device are removed too.
bool FldPartyComAllDelete::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        // Set before sending, since the answer sets DeleteUp; the other way round, an answer that
        // came during SendCom would be overwritten and the removal never sent.
        m_Step = eStep::WaitCheck;
        if (Runner()) {
            Runner()->SendCom(MakeRef<FieldPartyAPIGetAll>(),
                              Bind(this,
                                   [this](const Ref<INetComHandle>& done) {
                                       // The answer only stores the ids and changes the step; the
                                       // removal goes out from the next UpFunc.
                                       m_Table.clear();
                                       const auto response = done->GetResponse<FieldPartyMemberResponseTypes::GetAll>();
                                       for (const auto& member : WWWTypes::Present(response->fieldPartyMembers)) {
                                           m_Table.push_back(member->managedPartyMemberId);
                                       }
                                       m_Step = eStep::DeleteUp;
                                   }),
                              false);
        }
        return true;
    case eStep::DeleteUp: {
        // Moved on before sending for the same reason as in GetState, and so that the next call
        // does not send the removal again.
        m_Step = eStep::SetUpCheck;
        const auto handle = MakeRef<FieldPartyAPIRemoveAll>();
        handle->managedPartyMemberIds = m_Table;
        ++m_DelStep;
        if (Runner()) {
            Runner()->SendCom(handle, Bind(this, [this](const Ref<INetComHandle>&) { m_Step = eStep::End; }), false);
        }
        return true;
    }
    case eStep::End: return false;
    // The waiting steps land here and keep the module running until an answer changes the step.
    default: return true;
    }
}
