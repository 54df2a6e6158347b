#pragma once

#include "story/script/ScriptLoader.h"

class ADVDataBase;

/// Lists the resources of a story without playing it. It needs no scene, and a failed load shows no message.
class OfflineScriptPlayer : public ScriptLoader {
public:
    enum class eAdvResourceType {
        AssetBundle,
        /// A cue sheet of sound effects, which has only a bank.
        Sound_cbk,
        /// A cue sheet of voices: a bank and its waves.
        Sound_both,
    };

    struct ADVResourceData {
        /// A bundle's path or a cue sheet's name.
        std::string path;
        eAdvResourceType type = eAdvResourceType::AssetBundle;
    };

    static ADVScriptPaths GetScriptPaths(eADVCategory category, const std::string& scriptName,
                                         const std::string& textDBName) {
        return ADVUtility::GetScriptPaths(category, scriptName, textDBName);
    }

    /// Of every section, each path once, in the order first found. The script and the tables must be loaded.
    const std::vector<ADVResourceData>& GetResourceList(const ADVDataBase& DB);
    /// The face in the pattern of the character's lowest pose that is within those listed so far.
    std::optional<std::string> GetFacePath(const std::string& charaID, eADVFace face, const ADVDataBase& DB) const;

private:
    class Listing;

    std::vector<std::string> GetStandPicFacePath(const std::string& charaID, const ADVDataBase& DB,
                                                 const std::string& poseName);
    void Add(std::string path, eAdvResourceType type = eAdvResourceType::AssetBundle);

    /// By resource base name: one more than the highest pose id listed.
    std::map<std::string, int> m_standPicPoseNum;
    std::vector<ADVResourceData> m_advResourceList;
    bool m_IsListed = false;
};
