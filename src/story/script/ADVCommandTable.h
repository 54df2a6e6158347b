#pragma once

#include "story/script/ADVCommand.h"
#include "story/script/ADVScriptCommand.h"

struct ADVParameter {
    eADVArgType type;
    eADVArgKind kind;
    /// For the kind Enum.
    const std::type_info* enumType = nullptr;
};

/// One overload of a command.
struct ADVSignature {
    std::string_view name;
    /// The parameters as they are declared, for messages.
    std::string_view declaration;
    std::vector<ADVParameter> parameters;
    std::function<void(ADVScriptCommand&, std::span<const Value>)> call;
};

/// Finds commands by name, for the script player and for the packer.
namespace ADVCommandTable {

const std::vector<ADVSignature>& All();
/// Null when the command has no such form.
const ADVSignature* Find(const std::string& name, int argNum);

/// The argument's text as its coded type; none when it is no such number or the code is unknown.
std::optional<Value> ReadArgument(const ADVCommand::ArgParam& argument);

/// Calls the command whose parameters accept the row's types, exactly or by widening. False when there is none, or an
/// argument cannot be read.
bool Run(const ADVCommand& row, ADVScriptCommand& commands);

} // namespace ADVCommandTable
