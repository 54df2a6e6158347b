#pragma once

class CorvelwwwParam;

/// Stands in for the server in tests; see NetworkQueueManager::SetAnswerSource.
class AnswerSource {
public:
    virtual void OnQueued(CorvelwwwParam& param) = 0;
    /// Stores the answer in the request. False while there is none yet: it is asked again in the next frame.
    virtual bool TryAnswer(CorvelwwwParam& param) = 0;

protected:
    ~AnswerSource() = default;
};
