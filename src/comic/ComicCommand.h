#pragma once

/// One command of a comic's script, as the script holds it.
class ComicCommand {
public:
    ComicCommand() = default;
    ComicCommand(std::string name, std::vector<std::string> args) : m_Name(std::move(name)), m_Args(std::move(args)) {}

    const std::string& Name() const { return m_Name; }
    const std::vector<std::string>& Args() const { return m_Args; }
    /// None outside the arguments.
    std::optional<std::string> GetArg(int idx) const {
        return HasIndex(m_Args, idx) ? std::optional(m_Args[idx]) : std::nullopt;
    }
    int GetArgNum() const { return Count(m_Args); }

private:
    std::string m_Name;
    std::vector<std::string> m_Args;
};
