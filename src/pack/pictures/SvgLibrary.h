#pragma once

#include "platform/core/Value.h"

#include <map>
#include <set>

class Packer;
class SourceFile;

/// How one picture is drawn from an SVG file.
struct SvgView {
    /// In pixels.
    int width = 0;
    int height = 0;
    /// Empty keeps the file's.
    std::string viewBox;
    /// Draws this symbol alone.
    std::string symbol;
    std::set<std::string> show;
    std::set<std::string> hide;
    std::map<std::string, std::string> variables;
};

/// A parsed SVG file with the files that it includes. It never changes, so any thread may read it.
class SvgFile {
public:
    /// The attributes of an element, as texts whose line is the element's place.
    using Attributes = Value;

    SvgFile();
    ~SvgFile();

    /// A whole document, with includes, visibility and variables worked in.
    std::string Compose(const SvgView& view) const;

    // Each also covers the included files.
    std::string hash;
    std::set<std::string> ids;
    std::set<std::string> variables;

    Attributes root;
    std::vector<Attributes> symbols;

private:
    friend class SvgLibrary;
    struct Document;

    std::unique_ptr<Document> m_Document;
};

/// Parses each SVG source once.
class SvgLibrary {
public:
    explicit SvgLibrary(Packer& packer) : m_Packer(packer) {}

    /// `path` is below the content folder. Throws ValueError, at `place` when there is no such file.
    const SvgFile& Get(const std::string& path, int place);

private:
    void Parse(const SourceFile& source, SvgFile& file);

    Packer& m_Packer;
    std::map<std::string, std::unique_ptr<SvgFile>> m_Files;
    std::set<std::string> m_BeingParsed;
};
