#pragma once

#include "platform/core/Value.h"

#include <map>
#include <mutex>

/// The packer's output, with a list of the recipe from which each file was made, so that only changes are written.
class OutputFolder {
public:
    struct Contents {
        Bytes bytes;
        /// Its entry in the manifest, if it has one.
        Value record = {};
    };

    explicit OutputFolder(std::string folder);

    /// Whether the last run ended with this stamp, and all of its files are still there.
    bool IsComplete(const std::string& stamp) const;
    /// Makes the file unless it is there, from the same recipe. Any thread.
    void Provide(const std::string& path, std::string_view recipe, const std::function<Contents()>& make);
    /// Of the files provided so far, by path.
    std::vector<Value> Records() const;
    int WrittenCount() const { return m_WrittenCount; }
    /// Removes the files that were not provided, and keeps the list for the next run.
    void Finish(const std::string& stamp);

private:
    std::string ListPath() const { return m_Folder + "/packed.list"; }

    std::string m_Folder;
    std::string m_Stamp;
    /// Each value is [hash of the recipe, record].
    std::map<std::string, Value> m_Before;
    std::map<std::string, Value> m_Now;
    std::mutex m_Mutex;
    int m_WrittenCount = 0;
};
