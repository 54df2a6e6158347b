#pragma once

class CorvelwwwParam;
struct CommonResponse;

/// Reports a story's reading to the server, one at a time. A callback runs only after a success; every failure ends in
/// a window.
class ADVAPI : public Tracked {
public:
    void Request_AdvAdd(int advID, Callback<> callback, bool isOpenConnectingIcon);
    /// Whether the opening tutorial's next step is a story read, which a report of the read moves on.
    static bool IsTutorialWaitingForStory();
    /// Completes the quest being played, which consists only of a story.
    void Request_QuestSuccessAdvOnly(Callback<> callback);

private:
    void OnResponse_AdvAdd(const Ref<CorvelwwwParam>& request);
    /// True when the quest manager should keep this handler for another answer.
    bool OnResponse_QuestSuccessAdvOnly(const Ref<CommonResponse>& response);

    int m_AdvID = -1;
    Callback<> m_OnResponse_AdvAdd;
    Callback<> m_OnResponse_AdvQuestClear;
};
