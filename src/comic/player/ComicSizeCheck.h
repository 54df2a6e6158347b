#pragma once

#include "comic/ComicCommand.h"

/// Would ask before a comic's files are fetched. Everything is read from the disk cache, so with the project's
/// switch off it never asks.
class ComicSizeCheck {
public:
    enum class eState { None, Check, Confirm };

    void Check(const std::string& comicName, const std::vector<ComicCommand>& commandList);
    void Update();
    bool IsChecking() const { return m_State != eState::None; }

private:
    eState m_State = eState::None;
};
