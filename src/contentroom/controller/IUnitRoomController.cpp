/*
 * Takes a room from the request to its running state, one step per frame. Setup leads to
 * WaitSystemSetup, which waits for the game system and loads tables and sounds; Prepare then waits
 * for the builder, and Update calls OnUpdate from then on. Destroy releases the tables before it
 * destroys the builder.
 */
#include "contentroom/controller/IUnitRoomController.h"

#include "assets/sound/SoundManager.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "room/RoomObjectOption.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/script/RoomActionDataPakage.h"
#include "system/GameSystem.h"
#include "town/field/ScheduleDataBase.h"

FIELDS(IUnitRoomController, m_RoomBuilder, m_CharaSlotLimit);

void IUnitRoomController::OnCreate() {
    // Waiting from creation on, not from the first frame: a Setup made in between would otherwise be undone, and
    // the room never built.
    if (m_Step == eStep::Invalid) {
        m_Step = eStep::WaitSetup;
    }
}

void IUnitRoomController::Update() {
    switch (m_Step) {
    case eStep::WaitSystemSetup: Update_WaitSystemSetup(); break;
    case eStep::Prepare: Update_Prepare(); break;
    case eStep::Update: OnUpdate(); break;
    default: break;
    }
}

// Returns without changing the step until the game system is available, so the loads below run
// once per Setup.
void IUnitRoomController::Update_WaitSystemSetup() {
    const auto system = GameSystem::Inst();
    if (!system || !system->IsAvailable()) {
        return;
    }
    system->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Room);
    RoomObjectOption::DatabaseSetUp();
    RoomAnimePlay::DatabaseSetUp();
    RoomActionDataPakage::ReadPakage();
    ScheduleDataBase::DatabaseSetUp();
    OnStartPreparation();
    m_Step = eStep::Prepare;
}

void IUnitRoomController::Update_Prepare() {
    if (!m_RoomBuilder) {
        return;
    }
    const auto system = GameSystem::Inst();
    // Both the builder and the cue sheets must be finished; without a game system there is no
    // sound to wait for.
    if (m_RoomBuilder->isAvailable() && !(system && system->SoundMng()->IsLoadingCueSheets())) {
        m_isAvailable = true;
        OnDonePreparation();
        m_Step = eStep::Update;
    } else if (!m_RoomBuilder->IsPreparing()) {
        m_RoomBuilder->Setup(this, m_CharaSlotLimit);
    }
}

void IUnitRoomController::Destroy() {
    ScheduleDataBase::DatabaseRelease();
    RoomActionDataPakage::DataRelease();
    RoomAnimePlay::DatabaseRelease();
    RoomObjectOption::RoomObjectDatabaseRelease();
    // The game system may already be gone at this point, in which case there is no sound manager
    // to call.
    if (const auto system = GameSystem::Inst()) {
        system->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Room);
    }
    if (m_RoomBuilder) {
        m_RoomBuilder->Destroy();
    }
}
