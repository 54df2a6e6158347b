#pragma once

#include "platform/core/Property.h"

class CorvelwwwParam;

/// Which notifications the player allows, and the one that the device schedules itself: that stamina is full.
class NotificationController : public Tracked {
public:
    enum class ePush { ForUIFlag, InfoFromMng, StaminaFull, Num };
    using Flags = std::array<bool, ToInt(ePush::Num)>;

    static constexpr int ID_StaminaFull = 100;

    PROPERTY(Flags, PushFlags);
    /// False for an unknown type.
    bool GetPushFlag(ePush type) const { return HasIndex(PushFlags(), ToInt(type)) && PushFlags()[ToInt(type)]; }
    void SetPushFlag(ePush type, bool isOn);
    void SetPushFlagsAll(bool isOn) { PushFlags().fill(isOn); }

    // For a screen that edits the flags: remember them, go back to them, and tell whether they have changed.
    void Save() { m_SavedPushFlags = PushFlags(); }
    void RestoreFromSave() { SetPushFlags(m_SavedPushFlags.value_or(PushFlags())); }
    bool IsDirty() const { return m_SavedPushFlags && *m_SavedPushFlags != PushFlags(); }
    void Request_SetPushNotification(Callback<> response);

    void OnAwake() { Cancel_StaminaFull(); }
    /// Schedules the notification for the moment at which stamina is full, in place of any earlier one. It waits a
    /// little, so that a burst of calls schedules once.
    void LocalPush_StaminaFull();
    void Push_StaminaFull();
    void Cancel_StaminaFull();
    void CancelAll();

private:
    Routine StaminaFullProc();
    void OnResponse_SetPushNotification(const Ref<CorvelwwwParam>& request);

    std::optional<Flags> m_SavedPushFlags;
    Callback<> m_OnResponse_SetPushNotification;
    RoutineHandle m_Routine_StaminaFull;
};
