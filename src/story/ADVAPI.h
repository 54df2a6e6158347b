#pragma once

/// Tells the server which stories have been read, one at a time.
class ADVAPI : public Tracked {
public:
    void Request_AdvAdd(int advID, Callback<> callback, bool isOpenConnectingIcon);
};
