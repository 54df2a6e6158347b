#pragma once

#include "contentroom/controller/UnitRoomCom.h"
#include "platform/scene/Component.h"

class UnitRoomBuilder;

/// The owner of one unit room: it sets the scene's builder up once the game system is ready, with the room's tables
/// and sounds, and tells its subclass when the room starts, when its preparation begins, when it is ready, each frame
/// after that, and when the room sends it a command.
class IUnitRoomController : public Component {
    COMPONENT(IUnitRoomController, Component);

public:
    enum class eStep { Invalid, WaitSetup, WaitSystemSetup, Prepare, Update };

    bool isAvailable() const { return m_isAvailable; }
    const Handle<UnitRoomBuilder>& builder() const { return m_RoomBuilder; }
    eStep Step() const { return m_Step; }

    /// Asks for the room to be built; made before the first frame, the first frame undoes it.
    void Setup() { m_Step = eStep::WaitSystemSetup; }
    /// Releases the room's tables and sounds, then the builder.
    virtual void Destroy();

    virtual void OnEventSend(const Ref<IMainComCommand>& cmd) = 0;

    Handle<UnitRoomBuilder> m_RoomBuilder;
    int m_CharaSlotLimit = 5;

protected:
    // A subclass's OnStart runs when the component first runs, as the scene starts.
    virtual void OnStartPreparation() = 0;
    virtual void OnDonePreparation() = 0;
    virtual void OnUpdate() = 0;

    void OnCreate() override;
    void Update() override;

private:
    void Update_WaitSystemSetup();
    void Update_Prepare();

    eStep m_Step = eStep::Invalid;
    bool m_isAvailable = false;
};
