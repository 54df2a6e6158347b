#pragma once

/// Where the clip for one action of a character is found.
struct AnimSettings {
    AnimSettings() = default;
    /// A bundle of one clip, named as its file is. The bundle's extension may be left out.
    AnimSettings(std::string actionKey, std::string resoucePath);
    /// One clip of a bundle of several.
    AnimSettings(std::string actionKey, std::string resoucePath, std::string objectNameWithoutExt);

    std::string m_ResoucePath;
    std::string m_ObjectNameWithoutExt;
    std::string m_ActionKey;
    bool m_IsPack = false;
};
