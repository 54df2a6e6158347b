/*
 * Sets up each wave of a battle, moves the parties on and off the stage, answers whether a wave or
 * the battle is over, and keeps the draw order of the battlers. SetupWaveData comes first, since
 * placement and the clear checks use the wave index and the parties it prepares.
 * InitPlacementParty then puts the battlers in place, WaveInParty walks the player's side in, and
 * IsCompleteWaveInParty reports when the moves have ended. UpdateSort does its work only while a
 * sort is requested and hands over to SortCinematic during a cinematic scene.
 */
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/BattlePosLocator.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/together/BattleMireloJumpScene.h"
#include "battle/ui/BattleUI.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/render/Renderer.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/QuestListDB.h"
#include "system/GameSystem.h"

using eJoinMember = BattleDefine::eJoinMember;

namespace {

constexpr std::array FIELD_POSITIONS{eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3};
// Loops up to this number also visit the bench, unlike loops over FIELD_POSITIONS.
constexpr int ALL_POSITIONS = BattleDefine::PARTY_MEMBER_NUM_INC_FRIEND;
/// Where a battler that is not on the field waits: above the stage, out of view.
constexpr Vector3 BENCH_PLACE{0, 10, 0};
constexpr Vector3 GONE_PLACE{0, 999, 0};
constexpr int SAVE_TRIES = 3;
// Sent with null data by RequestSaveIfFailed, in place of a number of tries.
constexpr int RESEND_KEPT_SAVE = -1;

// An empty slot or a character without battle data counts as not alive, so callers may use
// CharaBattle() freely once this returns true.
bool IsAlive(const Handle<CharacterHandler>& chara) {
    return chara && chara->CharaBattle() && !chara->CharaBattle()->Param()->IsDead();
}

bool IsBench(int position) {
    return position >= ToInt(eJoinMember::Bench_1);
}

} // namespace

// Prepares data for a wave, without placing anyone. The order object is built once, from the gauge
// in the battle data, and only reset for later waves. It is then filled with the living field
// members of both parties; the bench does not take turns.
void BattleSystem::SetupWaveData(int waveIndex) {
    m_BSD->WaveIdx = waveIndex;
    m_IsAfterOrderSlide = false;
    PlayerParty()->WavePreProcess(waveIndex);
    EnemyParty()->WavePreProcess(waveIndex);
    if (m_Order) {
        m_Order->Reset();
    } else {
        m_Order = MakeRef<BattleOrder>(m_BSD->Gauge);
    }
    for (const Ref<BattlePartyData>& party : m_Parties) {
        for (const eJoinMember join : FIELD_POSITIONS) {
            const Handle<CharacterHandler> member = party->GetMember(join);
            if (IsAlive(member)) {
                m_Order->AddFrameData(BattleOrder::eFrameType::Chara, member,
                                      BattleCommandParser::CalcWaveStartOrderValue(member), nullptr);
            }
        }
    }
    // The frames were added party by party, so they need sorting before the order is used. The
    // together attack check comes after that, when the order is complete.
    m_Order->SortOrder();
    const bool executable = CanBeTogehterAttack();
    m_Order->GetTogetherData().SetupOnTurnStart(executable);
    m_Order->SetTogetherAttackExecutable(executable);
    m_InputData.Reset();
    ClearExecCommand();
}

// The index counts from 0, so with three waves the last one has index 2 and 2 + 1 matches WaveNum.
bool BattleSystem::CheckClearAllWave() const {
    return m_BSD->WaveNum == m_BSD->WaveIdx + 1 && CheckClearCurrentWave();
}

bool BattleSystem::CheckClearCurrentWave() const {
    // A missing party gives false, so a battle that is not set up yet is not taken for won.
    // CheckGameOver treats the player's party the same way.
    return EnemyParty() && EnemyParty()->CheckDeadAll();
}

bool BattleSystem::CheckGameOver() const {
    return PlayerParty() && PlayerParty()->CheckDeadAll();
}

// Only the last wave of a quest marked for it brings the warning.
bool BattleSystem::IsWarningWave() const {
    return m_QuestParam && m_QuestParam->m_IsWarning == 1 && m_BSD->WaveNum == m_BSD->WaveIdx + 1;
}

// Places both parties at once, without a walk. isBackStart puts the player's field members at the
// back positions, which is where WaveInParty starts its moves.
void BattleSystem::InitPlacementParty(bool isBackStart) {
    for (int position = 0; position < ALL_POSITIONS; ++position) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(static_cast<eJoinMember>(position));
        if (!member || !member->CharaBattle()) {
            continue;
        }
        const bool isGone = member->CharaBattle()->Param()->GetDeadDetail() == BattleDefine::eDeadDetail::Dead_Complete;
        // Bench members and those whose death is complete are hidden and parked above the stage. A
        // member that is dead but not yet at Dead_Complete keeps its place.
        if (IsBench(position) || isGone) {
            member->GetNode()->SetParent(m_ObjRoot, Keep::Local);
            member->GetNode()->SetLocalPosition(BENCH_PLACE);
            member->SetEnableRender(false);
            continue;
        }
        member->GetNode()->SetParent(m_ObjRoot, Keep::Local);
        member->GetNode()->SetLocalPosition(isBackStart ? m_PosLocator_Player->GetBackLocatorPos(position)
                                                        : m_PosLocator_Player->GetLocatorPos(position));
        member->SetEnableRender(true);
        // The delay grows with the position, so the idle motions do not run in step: position 0
        // starts at once and position 2 after two intervals.
        member->CharaBattle()->RequestIdleMode(
            0, static_cast<float>(position) * BattleDefine::CHARA_IDLE_DELAY_INTERVAL, false);
    }
    const Handle<BattlePosLocator> enemyPlaces = EnemyLocator();
    for (int position = 0; position < ALL_POSITIONS; ++position) {
        const Handle<CharacterHandler> member = EnemyParty()->GetMember(static_cast<eJoinMember>(position));
        if (!member || !member->CharaBattle()) {
            continue;
        }
        member->GetNode()->SetParent(m_ObjRoot, Keep::Local);
        // Enemies have no bench test: each position is placed unless its battler is completely
        // dead.
        if (member->CharaBattle()->Param()->GetDeadDetail() == BattleDefine::eDeadDetail::Dead_Complete) {
            member->GetNode()->SetLocalPosition(GONE_PLACE);
            member->SetEnableRender(false);
            continue;
        }
        // Without a matching position set the enemy stands at the local origin.
        member->GetNode()->SetLocalPosition(enemyPlaces ? enemyPlaces->GetLocatorPos(position) : Vector3());
        member->SetEnableRender(true);
        member->CharaBattle()->RequestIdleMode(
            0, static_cast<float>(position) * BattleDefine::CHARA_IDLE_DELAY_INTERVAL, false);
    }
}

Handle<BattlePosLocator> BattleSystem::EnemyLocator() const {
    // The wave's enemies, dead or alive, choose the set; the preparation has refused a wave without enemies and one
    // with more enemies than the scene has sets.
    const int index = EnemyParty()->GetJoinCharaNum(false) - 1;
    return HasIndex(m_PosLocator_Enemy, index) ? m_PosLocator_Enemy[index] : nullptr;
}

// Starts the walk from the back positions to the front ones, each member a little later than the
// one before. Enemies do not walk; the living ones only get their collision set up.
void BattleSystem::WaveInParty() {
    // Turns frames into seconds at 30 frames per second, so 15 frames would take 0.5 seconds. The
    // divisor is a float to keep the fraction.
    const float waveInSec = BattleDefine::CHARA_WAVE_IN_FRAME / 30.0f;
    for (int position = 0; position < ALL_POSITIONS; ++position) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(static_cast<eJoinMember>(position));
        if (!IsAlive(member)) {
            continue;
        }
        const float delay = static_cast<float>(position) * BattleDefine::CHARA_WAVE_IN_DELAY_INTERVAL;
        // A living bench member is rendered as well, but it is moved far out of view just below
        // and does not walk in.
        member->SetEnableRender(true);
        if (IsBench(position)) {
            member->GetNode()->SetLocalPosition(GONE_PLACE);
            member->CharaBattle()->RequestIdleMode(0, delay, false);
            continue;
        }
        member->CharaBattle()->RequestInMode(delay);
        member->CharaBattle()->MoveToPositionTime(m_PosLocator_Player->GetBackLocatorPos(position),
                                                  m_PosLocator_Player->GetLocatorPos(position), waveInSec, delay);
    }
    for (int position = 0; position < ALL_POSITIONS; ++position) {
        const Handle<CharacterHandler> member = EnemyParty()->GetMember(static_cast<eJoinMember>(position));
        if (IsAlive(member)) {
            member->CharaBattle()->SetupCollision();
        }
    }
}

// True once no field member is moving any more. Empty slots do not hold it up, and neither does
// the bench.
bool BattleSystem::IsCompleteWaveInParty() const {
    for (const Ref<BattlePartyData>& party : m_Parties) {
        for (const eJoinMember join : FIELD_POSITIONS) {
            const Handle<CharacterHandler> member = party->GetMember(join);
            if (member && member->CharaBattle() && member->CharaBattle()->IsMoveTo()) {
                return false;
            }
        }
    }
    return true;
}

// Holds the wave change back while a death animation still plays on either side.
bool BattleSystem::CheckTransitWaveOut() const {
    for (const Ref<BattlePartyData>& party : m_Parties) {
        for (const eJoinMember join : FIELD_POSITIONS) {
            const Handle<CharacterHandler> member = party->GetMember(join);
            if (member && member->CharaBattle() && member->CharaBattle()->IsPlayingDeadAnim()) {
                return false;
            }
        }
    }
    return true;
}

void BattleSystem::WaveOutPartyJoinOnlyFromCurrentPos() {
    for (const eJoinMember join : FIELD_POSITIONS) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(join);
        if (!IsAlive(member)) {
            continue;
        }
        const int position = ToInt(member->CharaBattle()->Join());
        const Vector3 front = m_PosLocator_Player->GetLocatorPos(position);
        member->SetEnableRender(true);
        // The exit point lies WAVE_OUT_DISTANCE towards lower x from the front position. The
        // current local z is kept, because UpdateSort stores the drawing depth in z and a change
        // would shift the member in front of or behind others.
        member->CharaBattle()->RequestOutMode(
            Vector3(front.x - WAVE_OUT_DISTANCE, front.y, member->GetNode()->LocalPosition().z),
            static_cast<float>(position) * BattleDefine::CHARA_WAVE_IN_DELAY_INTERVAL, true);
    }
}

void BattleSystem::RequestSaveOnWaveStart() {
    GameSystem::Inst()->QuestMng()->Request_SaveBSD(m_BSD, SAVE_TRIES);
}

// Called at each turn start. Null stands in for the battle data, so this request brings no new
// state of its own.
void BattleSystem::RequestSaveIfFailed() {
    GameSystem::Inst()->QuestMng()->Request_SaveBSD(nullptr, RESEND_KEPT_SAVE);
}

// --- Draw order ---

int BattleSystem::CompareSortData_CharaOnly(const SortData& a, const SortData& b) {
    // Sorts by rising y. UpdateSort counts its sorting orders down, so the battler lowest on the
    // stage gets the highest order.
    const float ay = a.m_Transform->Position().y;
    const float by = b.m_Transform->Position().y;
    return ay > by ? 1 : (ay < by ? -1 : 0);
}

int BattleSystem::CompareSortData_MireloJumpScene(const SortData& a, const SortData& b) {
    // Sorts by falling z, the other way round from the comparison by y: entries at z 5 and z 2
    // come out as 5, 2 and get the orders 0 and -1.
    const float az = a.m_Transform->Position().z;
    const float bz = b.m_Transform->Position().z;
    return az < bz ? 1 : (az > bz ? -1 : 0);
}

int BattleSystem::CompareSortData_UniqueSkillScene(const SortData& a, const SortData& b) {
    return CompareSortData_MireloJumpScene(a, b);
}

// Orders everything a cinematic scene shows by depth. The jump scene goes first if both scenes
// exist; without it the unique skill scene is used unchecked, so one of the two has to be there,
// which UpdateSort makes sure of.
void BattleSystem::SortCinematic() {
    m_SortDatas.clear();
    const auto addRenderers = [this](const std::vector<Handle<Renderer>>* renderers) {
        if (!renderers) {
            return;
        }
        for (const Handle<Renderer>& renderer : *renderers) {
            if (renderer) {
                m_SortDatas.push_back({renderer->GetNode(), nullptr, renderer});
            }
        }
    };
    if (m_MireloJumpScene) {
        for (const Handle<CharacterHandler>& chara : m_MireloJumpScene->GetSortTargetCharaHndls()) {
            if (chara) {
                m_SortDatas.push_back({chara->GetNode(), chara, nullptr});
            }
        }
        addRenderers(m_MireloJumpScene->GetBaseObjectRenderers());
    } else {
        for (const Handle<CharacterHandler>& chara : m_UniqueSkillScene->GetSortTargetCharaHndls()) {
            if (chara) {
                m_SortDatas.push_back({chara->GetNode(), chara, nullptr});
            }
        }
        if (const auto* groups = m_UniqueSkillScene->GetCharaRenderCache(); groups && *groups) {
            for (const auto& group : **groups) {
                if (group && group->m_Transform) {
                    // The entry points into the scene's cache instead of owning the group, so it
                    // is valid only as long as that cache is.
                    m_SortDatas.push_back({group->m_Transform, nullptr, nullptr, &*group});
                }
            }
        }
        addRenderers(m_UniqueSkillScene->GetRenderCache());
    }
    const auto compare = m_MireloJumpScene ? CompareSortData_MireloJumpScene : CompareSortData_UniqueSkillScene;
    // The sort is stable, so entries at the same depth keep the order in which they were collected
    // and do not swap from one sort to the next.
    std::ranges::stable_sort(m_SortDatas, [&](const SortData& a, const SortData& b) { return compare(a, b) < 0; });
    for (int i = 0; i < Count(m_SortDatas); ++i) {
        const SortData& entry = m_SortDatas[i];
        // The first entry gets 0 and the following ones -1, -2 and so on, so nothing in this loop
        // rises above 0. The value 1 set below is therefore higher than all of them.
        const int sortingOrder = -i;
        if (entry.m_CharaHndl) {
            if (entry.m_CharaHndl->CharaAnim()) {
                entry.m_CharaHndl->CharaAnim()->SetSortingOrder(sortingOrder);
            }
        } else if (entry.m_US_CharaRender) {
            for (const Handle<Renderer>& renderer : entry.m_US_CharaRender->m_RenderCache) {
                if (renderer) {
                    renderer->SetSortingOrder(sortingOrder);
                }
            }
        } else if (entry.m_Render) {
            entry.m_Render->SetSortingOrder(sortingOrder);
        }
    }
    if (m_MireloJumpScene) {
        m_MireloJumpScene->SetBaseObjectSortingOrder(1);
    } else {
        m_UniqueSkillScene->SetBaseObjectParticleSortingOrder(1);
    }
}

// Works only on request and clears the request on both paths, so the order stays as it is until
// the next one. All battlers with a slot take part, the bench and the dead included.
void BattleSystem::UpdateSort() {
    if (!m_IsRequestSort) {
        return;
    }
    if (m_MireloJumpScene || m_UniqueSkillScene) {
        SortCinematic();
        m_IsRequestSort = false;
        return;
    }
    m_SortDatas.clear();
    for (const Ref<BattlePartyData>& party : m_Parties) {
        if (!party) {
            continue;
        }
        for (int position = 0; position < ALL_POSITIONS; ++position) {
            const Handle<CharacterHandler> member = party->GetMember(static_cast<eJoinMember>(position));
            if (member) {
                m_SortDatas.push_back({member->GetNode(), member, nullptr});
            }
        }
    }
    std::ranges::stable_sort(m_SortDatas,
                             [](const SortData& a, const SortData& b) { return CompareSortData_CharaOnly(a, b) < 0; });
    for (int i = 0; i < Count(m_SortDatas); ++i) {
        const SortData& entry = m_SortDatas[i];
        // Each rank lowers the order by one interval. The stun effect takes its battler's order
        // plus 1, so the interval has to be greater than 1 to keep that effect below the next
        // battler in front.
        const int sortingOrder =
            BattleDefine::SORTING_ORDER_CHARA_BASE - BattleDefine::SORTING_ORDER_CHARA_INTERVAL * i;
        if (entry.m_CharaHndl->CharaAnim()) {
            entry.m_CharaHndl->CharaAnim()->SetSortingOrder(sortingOrder);
        }
        Vector3 position = entry.m_Transform->Position();
        // The depth follows the same ranking as the sorting order: rank 0 lies one interval from
        // the character line and rank 1 lies two. Only z changes, so the y values the sort relied
        // on stay as they were.
        position.z =
            static_cast<float>(i + 1) * BattleDefine::DEFAULT_CHARA_POS_INTERVAL_Z + BattleDefine::SCENE_LINE_CHARA;
        entry.m_Transform->SetPosition(position);
        if (entry.m_CharaHndl->CharaBattle()) {
            entry.m_CharaHndl->CharaBattle()->SetStunEffectSortingOrder(sortingOrder + 1);
        }
    }
    m_IsRequestSort = false;
}
