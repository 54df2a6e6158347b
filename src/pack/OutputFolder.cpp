/*
 * Compares each file's recipe with the list of the previous run and writes only what changed. The
 * constructor loads that list, Provide fills the new one from many threads, and Finish deletes
 * leftovers and stores the new list. Records and Finish read without the lock, so they must follow
 * the last Provide.
 */
#include "pack/OutputFolder.h"

#include "pack/BuildCache.h"
#include "platform/core/MessagePack.h"
#include "platform/device/Files.h"

#include <filesystem>

namespace {

/// A record of each file packed: 300 KB for the content's 1,800.
constexpr size_t MAX_LIST_BYTES = 16 << 20;

} // namespace

OutputFolder::OutputFolder(std::string folder) : m_Folder(std::move(folder)) {
    // A list refused from its size counts as none: everything is packed again.
    const Result<Bytes> stored = Files::ReadWithin(ListPath(), MAX_LIST_BYTES);
    Result<Value> list = MessagePack::Parse(stored ? ByteView(*stored) : ByteView());
    // A list that cannot be used leaves the stamp and the map empty, so no file counts as current.
    if (!list || list->Size() != 2)
        return;
    m_Stamp = list->At(0).AsString();
    Value& files = list->Items()[1];
    for (size_t i = 0; i < files.Size(); ++i)
        m_Before[files.Keys()[i]] = std::move(files.Items()[i]);
}

bool OutputFolder::IsComplete(const std::string& stamp) const {
    // Looks only at whether the files exist, not at their contents.
    return stamp == m_Stamp && std::ranges::all_of(m_Before, [this](const auto& file) {
               return Files::Exists(m_Folder + "/" + file.first);
           });
}

void OutputFolder::Provide(const std::string& path, std::string_view recipe, const std::function<Contents()>& make) {
    const std::string file = m_Folder + "/" + path;
    const Value hash = HashOf(recipe);
    // Needs no lock, as m_Before does not change after the constructor.
    if (const auto before = m_Before.find(path);
        before != m_Before.end() && before->second.At(0) == hash && Files::Exists(file)) {
        const std::lock_guard lock(m_Mutex);
        m_Now[path] = before->second;
        return;
    }
    // Runs outside the lock, so slow work goes side by side; if it throws, this call has touched
    // nothing.
    const Contents contents = make();
    // From here on the old list lies, so a run that is cut off must not leave it behind.
    Files::Remove(ListPath());
    WriteGenerated(file, contents.bytes);
    const std::lock_guard lock(m_Mutex);
    m_Now[path] = Value::List({hash, contents.record});
    ++m_WrittenCount;
}

std::vector<Value> OutputFolder::Records() const {
    std::vector<Value> records;
    for (const auto& [path, entry] : m_Now) {
        // Files without a manifest entry have a null record.
        if (!entry.At(1).IsNull())
            records.push_back(entry.At(1));
    }
    return records;
}

void OutputFolder::Finish(const std::string& stamp) {
    for (const char* half : {"/builtin", "/install"}) {
        Files::CreateFolder(m_Folder + half);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder + half)) {
            const std::string path = entry.path().string();
            // Cuts the folder and its slash: with "out", "out/install/a" becomes "install/a", the
            // form of the keys.
            if (entry.is_regular_file() && !m_Now.contains(path.substr(m_Folder.size() + 1)))
                Files::Remove(path);
        }
    }
    Value files = Value::Map();
    for (const auto& [path, entry] : m_Now)
        files.Append(path, entry);
    // Written last, once the folder matches it.
    WriteGenerated(ListPath(), MessagePack::Write(Value::List({stamp, std::move(files)})));
}
