#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

/// The comments at the top of a header, down to its first line of code.
std::string TopComments(const std::string& text) {
    std::string comments;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("//")) {
            comments += line + "\n";
        } else if (!line.empty() && !line.starts_with("#")) {
            break;
        }
    }
    return comments;
}

/// The components (as the registry knows them) that this header declares although it is named after neither them nor a
/// family that lists them at its top ("The Banners family: Banner and BannerFrame.").
std::vector<std::string> StrayComponents(const std::string& headerName, const std::string& text) {
    // A record without a base is no component, whatever component shares its name in another namespace.
    static const std::regex DECLARED(R"(^\s*(?:COMPONENT|RECORD)\((\w+)\s*,)", std::regex::multiline);
    const std::string top = TopComments(text);
    const bool isFamily = Strings::Contains(top, "The " + headerName + " family: ");
    std::vector<std::string> stray;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), DECLARED); match != std::sregex_iterator();
         ++match) {
        const std::string name = (*match)[1];
        if (const TypeInfo* type = TypeInfo::Find(name); !type || !type->IsA(Component::StaticType())) {
            continue;
        }
        const bool listed = isFamily && std::regex_search(top, std::regex("\\b" + name + "\\b"));
        if (name != headerName && !listed) {
            stray.push_back(name);
        }
    }
    return stray;
}

TEST(ComponentHeaders, AHeaderHoldsItsNamesakeOrTheFamilyItListsAtItsTop) {
    const std::string family = "#pragma once\n\n// The Canvases family: Canvas and CanvasScaler.\n#include \"x.h\"\n\n"
                               "class Canvas : public Component {\n    COMPONENT(Canvas, Component);\n};\n"
                               "class CanvasScaler : public Component {\n    RECORD(CanvasScaler, Component);\n};\n"
                               "class RectMask : public Component {\n    COMPONENT(RectMask, Component);\n};\n"
                               "struct Setting {\n    RECORD(Setting);\n};\n"
                               // A wire record that shares a component's name.
                               "namespace Wire {\nstruct RectMask {\n    RECORD(RectMask);\n};\n}\n";
    EXPECT_EQ(StrayComponents("Canvases", family), std::vector<std::string>{"RectMask"});
    EXPECT_EQ(StrayComponents("RectMask", family), (std::vector<std::string>{"Canvas", "CanvasScaler"}));
    // Naming a component further down does not make the header its family's.
    const std::string unlisted = "#pragma once\n\nclass Canvas {\n    COMPONENT(Canvas, Component);\n};\n"
                                 "// The Canvas family: CanvasScaler.\nclass CanvasScaler {\n"
                                 "    COMPONENT(CanvasScaler, Component);\n};\n";
    EXPECT_EQ(StrayComponents("Canvas", unlisted), std::vector<std::string>{"CanvasScaler"});
}

TEST(ComponentHeaders, EveryComponentOfTheGameIsFoundByItsName) {
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TSUDOI_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const std::string& name : StrayComponents(entry.path().stem(), text)) {
            stray.push_back(std::filesystem::relative(entry.path(), TSUDOI_SOURCE_DIR).string() + ": " + name);
        }
    }
    EXPECT_THAT(stray, testing::IsEmpty())
        << "give each its own header, or list it at the top of its family's header (see docs/architecture.md)";
}

} // namespace
