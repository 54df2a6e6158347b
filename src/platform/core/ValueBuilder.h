#pragma once

#include "platform/core/Value.h"

/// Assembles a Value from a parser's events. Each step answers whether to go on.
class ValueBuilder {
public:
    /// Whatever walks a Value recurses, so no text or file may nest deeper than this.
    static constexpr size_t MAX_DEPTH = 128;

    bool Add(Value value) {
        Place(std::move(value));
        return true;
    }

    bool Key(std::string key) {
        m_Key = std::move(key);
        return true;
    }

    /// `declaredSize` is only a hint: the data may be lying.
    bool Open(Value container, size_t declaredSize = 0) {
        constexpr size_t MAX_RESERVE = 1024;
        if (m_Open.size() == MAX_DEPTH)
            return Refuse("it is nested too deeply");
        m_Open.push_back(&Place(std::move(container)));
        m_Open.back()->Items().reserve(std::min(declaredSize, MAX_RESERVE));
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    /// Keeps the first reason.
    bool Refuse(std::string reason) {
        if (m_Error.empty())
            m_Error = std::move(reason);
        return false;
    }

    Result<Value> Finish() {
        if (!m_Error.empty())
            return Failure{m_Error};
        return std::move(m_Root);
    }

private:
    Value& Place(Value value) {
        if (m_Open.empty())
            return m_Root = std::move(value);
        Value& parent = *m_Open.back();
        // Append, because looking for a repeated key would make a large map quadratic.
        return parent.IsMap() ? parent.Append(std::move(m_Key), std::move(value)) : parent.Add(std::move(value));
    }

    Value m_Root;
    /// A container does not grow while one of its items is open, so these stay valid.
    std::vector<Value*> m_Open;
    std::string m_Key;
    std::string m_Error;
};
