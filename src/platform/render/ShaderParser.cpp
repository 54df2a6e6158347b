/*
 * Reads a shader's source line by line, filling the Shader it was given. Lines that start with the
 * directive mark go through ParseDirective, and those that describe fixed-function state on to
 * ParseState and ParseSettings; other lines are appended to whichever code string m_Code points
 * at. That pointer, the current line and the last pass are state that carries over from line to
 * line, so the order of directives matters. An error throws from Fail, which quotes the current
 * line.
 */
#include "platform/render/ShaderParser.h"

#include "platform/render/ShaderFiles.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace {

// The space is part of the mark: "//!vertex" is not a directive and goes into the code as an
// ordinary GLSL comment.
constexpr std::string_view DIRECTIVE_MARK = "//! ";
constexpr size_t MAX_KEYWORDS = 32;

// A word's place here is the number that StateFor casts to BlendFactor, so the order must follow
// that enum. The empty entry holds place 9 and keeps "OneMinusSrcAlpha" at 10; no word matches it,
// since words split at spaces are never empty.
constexpr std::string_view FACTORS[] = {"Zero",
                                        "One",
                                        "DstColor",
                                        "SrcColor",
                                        "OneMinusDstColor",
                                        "SrcAlpha",
                                        "OneMinusSrcColor",
                                        "DstAlpha",
                                        "OneMinusDstAlpha",
                                        "",
                                        "OneMinusSrcAlpha"};
constexpr std::string_view BLEND_OPS[] = {"Add", "Sub", "RevSub", "Min", "Max"};
constexpr std::string_view COMPARES[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                         "Greater",  "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view SWITCHES[] = {"Off", "On"};
constexpr std::string_view SIDES[] = {"Off", "Front", "Back"};
constexpr std::string_view STENCIL_OPS[] = {
    "Keep", "Zero", "Replace", "IncrementSaturate", "DecrementSaturate", "Invert", "IncrementWrap", "DecrementWrap"};

} // namespace

void ShaderParser::Parse(std::string_view source) {
    std::istringstream lines{std::string(source)};
    while (std::getline(lines, m_Line)) {
        if (!m_Line.starts_with(DIRECTIVE_MARK)) {
            // getline drops the line break, so it is put back.
            m_Code->append(m_Line).push_back('\n');
            continue;
        }
        std::istringstream rest(m_Line.substr(DIRECTIVE_MARK.size()));
        // The words are copies, so they outlive m_Line, which an include overwrites while they are
        // in use.
        const std::vector<std::string> words{std::istream_iterator<std::string>(rest), {}};
        if (words.empty())
            Fail("no directive");
        ParseDirective(words[0], Words(words).subspan(1));
    }
}

void ShaderParser::ParseDirective(std::string_view directive, Words arguments) {
    if (directive == "vertex") {
        // The stage stays chosen until the next vertex or fragment directive. Code before the
        // first of them goes to m_SharedCode.
        m_Code = &m_Shader.m_VertexCode;
    } else if (directive == "fragment") {
        m_Code = &m_Shader.m_FragmentCode;
    } else if (directive == "pass") {
        // Opens a pass; the state directives that follow apply to it until the next one.
        m_Shader.m_Passes.emplace_back();
    } else if (arguments.empty()) {
        Fail("arguments are missing");
    } else if (directive == "shader") {
        m_Shader.m_Name = arguments[0];
    } else if (directive == "include") {
        // The file is parsed in place by this same parser, so a stage chosen or a pass opened
        // inside it stays in force after the include.
        Parse(ShaderFileText(arguments[0]));
    } else if (directive == "queue") {
        m_Shader.m_Queue = TruncToInt(ParseNumber(arguments[0]));
    } else if (directive == "keywords") {
        // Keywords add up over directives and included files, and the limit applies to their sum.
        m_Shader.m_Keywords.insert(m_Shader.m_Keywords.end(), arguments.begin(), arguments.end());
        if (m_Shader.m_Keywords.size() > MAX_KEYWORDS)
            Fail("too many keywords");
    } else if (directive == "default") {
        Shader::Default& value = m_Shader.m_Defaults.emplace_back(Shader::Default{arguments[0], {}});
        for (const std::string& word : arguments.subspan(1))
            value.numbers.push_back(ParseNumber(word));
    } else {
        ParseState(directive, arguments);
    }
}

void ShaderParser::ParseState(std::string_view directive, Words arguments) {
    if (m_Shader.m_Passes.empty())
        Fail("not inside a pass");
    ShaderPass& pass = m_Shader.m_Passes.back();
    if (directive == "blend") {
        pass.m_Blend = ParseSettings(arguments, {FACTORS, FACTORS, BLEND_OPS, BLEND_OPS});
    } else if (directive == "depth") {
        pass.m_Depth = ParseSettings(arguments, {COMPARES, SWITCHES});
    } else if (directive == "offset") {
        pass.m_Offset = ParseSettings(arguments, {{}, {}});
    } else if (directive == "cull") {
        pass.m_Cull = ParseSettings(arguments, {SIDES});
    } else if (directive == "stencil") {
        pass.m_Stencil = ParseSettings(arguments, {COMPARES, {}, STENCIL_OPS, STENCIL_OPS, STENCIL_OPS, {}, {}});
    } else if (directive == "when") {
        pass.m_When = ParseSettings(arguments, {SWITCHES});
    } else {
        Fail("unknown directive");
    }
}

std::vector<ShaderPass::Setting> ShaderParser::ParseSettings(Words arguments,
                                                             std::initializer_list<Names> namesByPlace) const {
    // Requiring the exact count here is what lets ShaderPass index its settings without checking.
    if (arguments.size() != namesByPlace.size())
        Fail(fmt::format("{} arguments are needed", namesByPlace.size()));
    std::vector<ShaderPass::Setting> settings;
    for (const Names names : namesByPlace) {
        // Each round adds one setting, so the size so far is also the index of the current
        // argument.
        const std::string& word = arguments[settings.size()];
        // A leading underscore marks a material property, looked up when the state is built; the
        // constant is then unused.
        if (word.starts_with('_')) {
            settings.push_back({0, word});
        } else if (const auto named = std::ranges::find(names, word); named != names.end()) {
            // "blend SrcAlpha OneMinusSrcAlpha Add Add" becomes 5, 10, 0, 0.
            settings.push_back({static_cast<float>(named - names.begin()), {}});
        } else {
            // A plain number is taken even where names exist, so "cull 2" equals "cull Back".
            // Places with an empty name list take only numbers and properties.
            settings.push_back({ParseNumber(word), {}});
        }
    }
    return settings;
}

float ShaderParser::ParseNumber(const std::string& word) const {
    float number = 0;
    const char* end = word.data() + word.size();
    // The whole word must be used up: "1.5x" stops at the x and fails. A leading plus sign fails
    // too, as from_chars does not accept one.
    if (std::from_chars(word.data(), end, number).ptr != end)
        Fail(fmt::format("'{}' is not understood", word));
    return number;
}

void ShaderParser::Fail(std::string_view reason) const {
    // The name is empty in the message if the shader directive has not been read yet.
    throw std::runtime_error(fmt::format("shader '{}': {} in \"{}\"", m_Shader.m_Name, reason, m_Line));
}
