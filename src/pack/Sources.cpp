/*
 * Finds the content files and reads them on demand. Sources walks the folders once and gives each
 * file a number; a SourceFile then loads its text on first use and derives the hash and the YAML
 * from it. The number also goes into every Place, which Describe turns back into a path and a
 * line.
 */
#include "pack/Sources.h"

#include "pack/BuildCache.h"
#include "pack/Yaml.h"
#include "platform/device/Files.h"

#include <filesystem>

SourceFile::SourceFile(std::string diskPath, std::string path, int number)
    : m_DiskPath(std::move(diskPath)), m_Path(std::move(path)), m_Number(number) {}

// "builtin/ui/panel.svg" gives "panel". Without a slash rfind returns npos, and npos + 1 wraps to
// 0, so the whole path is taken.
std::string SourceFile::Stem() const {
    const std::string name = m_Path.substr(m_Path.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

const std::string& SourceFile::Text() const {
    if (!m_Text)
        m_Text = Files::ReadText(m_DiskPath);
    if (!m_Text)
        throw ValueError("the file cannot be read", Place());
    return *m_Text;
}

const std::string& SourceFile::Hash() const {
    if (m_Hash.empty())
        m_Hash = HashOf(Text());
    return m_Hash;
}

const Value& SourceFile::Yaml() const {
    if (!m_Yaml)
        m_Yaml = ParseYaml(*this);
    return *m_Yaml;
}

int SourceFile::PlaceOfByte(size_t offset) const {
    return Place(1 + static_cast<int>(std::ranges::count(std::string_view(Text()).substr(0, offset), '\n')));
}

Sources::Sources(const std::vector<std::string>& folders) {
    // Number 0 stands for an unknown place.
    m_DiskPathByNumber.emplace_back("content");
    std::string stamps;
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
                continue;
            const std::string diskPath = entry.path().string();
            const std::string path = entry.path().lexically_relative(folder).string();
            // The file's number is the index that the next push_back fills, so the two lines must
            // keep this order. A hidden file keeps its number and disk path, though its entry is
            // replaced.
            m_Files.insert_or_assign(path, SourceFile(diskPath, path, static_cast<int>(m_DiskPathByNumber.size())));
            m_DiskPathByNumber.push_back(diskPath);
            stamps += fmt::format("{} {} {}\n", diskPath, entry.file_size(),
                                  entry.last_write_time().time_since_epoch().count());
        }
    }
    m_Stamp = HashOf(stamps);
}

std::vector<const SourceFile*> Sources::Under(std::string_view prefix) const {
    std::vector<const SourceFile*> files;
    // The map is sorted, so all paths with the prefix stand together, starting at lower_bound.
    for (auto each = m_Files.lower_bound(std::string(prefix)); each != m_Files.end() && each->first.starts_with(prefix);
         ++each) {
        files.push_back(&each->second);
    }
    return files;
}

const SourceFile* Sources::Find(const std::string& path) const {
    const auto found = m_Files.find(path);
    return found == m_Files.end() ? nullptr : &found->second;
}

std::string Sources::Describe(int place) const {
    return fmt::format("{}:{}", m_DiskPathByNumber.at(place / SourceFile::MAX_LINES), place % SourceFile::MAX_LINES);
}
