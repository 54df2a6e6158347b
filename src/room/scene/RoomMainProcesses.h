#pragma once

// The room scene's two request processes, each a short-lived object for one use:
//   RoomMain::BuySetProcess       buys pieces with the room's arrangement
//   RoomMain::LimitExtendProcess  offers and buys stock-limit extensions

#include "room/scene/RoomMain.h"

class CorvelwwwParam;

class RoomMain::BuySetProcess : public Tracked, public Shareable {
public:
    /// The callback hears the new ids, or none when the server refused. With a builder its room is sent and its
    /// placeholder pieces take the new ids; without one (the shop scene) only the pieces are bought.
    static void Request(eRoomObjectCategory category, int objID, int amount, BuyResult callback, RoomBuilder* builder);

private:
    void Request_BuySet(eRoomObjectCategory category, int objID, int amount);
    void OnResponse_BuySet(const Ref<CorvelwwwParam>& param);

    int m_ProcessingAccessKey = -1;
    BuyResult m_OnResponseBuySet;
    Handle<RoomBuilder> m_Builder;
};

class RoomMain::LimitExtendProcess : public Tracked, public Shareable {
public:
    /// The callback hears true once the limit was raised, false when the player refused or it failed.
    static void Request(int deficientNum, Callback<bool> callback);

    /// The fewest extensions of `perExtension` slots that cover the deficit.
    static int ExtensionsFor(int deficientNum, int perExtension);

private:
    void Open();
    void OnConfirm(int btn);
    void OnGemShortConfirm(int btn);
    void OnGemShopEnd();
    void ShowGemShort();
    void SendRequest();
    void OnResponse_Limitadd(const Ref<CorvelwwwParam>& param);
    void Refused(int /*btn*/) { Finish(false); }
    void Raised(int /*btn*/) { Finish(true); }
    void Finish(bool isSuccess);

    /// The process lives in the handlers of the window, shop or request that is to go on with it, and goes with
    /// them: once the last has run, or when they are dropped (the game returning to the title), nothing is left.
    template <class... Args>
    auto Held(void (LimitExtendProcess::*step)(Args...)) {
        return Unowned([self = RefTo(this), step](Args... args) { ((*self).*step)(static_cast<Args>(args)...); });
    }

    Callback<bool> m_LimitExtendCallback;
    int m_LimitExtendNum = 0;
    int64_t m_UseGem = 0;
};
