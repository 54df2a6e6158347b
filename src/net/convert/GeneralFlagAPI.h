#pragma once

#include "net/CorvelwwwParam.h"

enum class eGeneralFlagType {
    PlayedOpenChapterIdPart1 = 0,
    PlayedOpenChapterIdPart2 = 1,
    LastPlayedChapterIdPart1 = 11,
    LastPlayedChapterIdPart2 = 12,
};

/// Saves one general flag on the server. Keep it until the answer has come.
class GeneralFlagAPI : public Tracked {
public:
    /// `callback` replaces whatever was waiting.
    void Request_GeneralFlagSave(eGeneralFlagType type, std::string data, Callback<> callback);

    /// Runs once, on any answer that no error window took over, whatever its result code.
    Event<> m_OnResponse_GeneralFlagSave;

private:
    void OnResponse_GeneralFlagSave(const Ref<CorvelwwwParam>& param);
};
