#pragma once

#include "platform/core/Reflection.h"

/// A file that is packed as it is.
class TextAsset : public Asset {
    RECORD(TextAsset, Asset);

    TextAsset() = default;
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    const std::string& GetText() const { return m_Text; }

private:
    std::string m_Text;
};
