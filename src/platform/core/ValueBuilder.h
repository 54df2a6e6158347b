#pragma once

#include "platform/core/Value.h"

#include <fmt/format.h>

#include <cstdint>

/// Assembles a Value from a parser's events. Each step answers whether to go on.
class ValueBuilder {
public:
    /// Whatever walks a Value recurses, so no text or file may nest deeper than this.
    static constexpr size_t MAX_DEPTH = 128;

    /// `reserveBudget` bounds the items that declared sizes may reserve in all, so that a file that lies about its
    /// lengths cannot claim more memory than its real contents would take; pass its length in bytes.
    explicit ValueBuilder(size_t reserveBudget = 0) : m_ReserveBudget(reserveBudget) {}

    /// Refuses the data once it holds more values than this, containers included, so that a small text that
    /// stands for a huge number of values cannot take the memory that they would.
    void SetMaxValues(size_t maxValues) {
        m_ValuesLeft = maxValues;
        m_MaxValues = maxValues;
    }

    bool Add(Value&& value) {
        if (!CountOne())
            return false;
        Place(std::move(value));
        return true;
    }

    bool Key(std::string key) {
        m_Key = std::move(key);
        return true;
    }

    /// `declaredSize` is only a hint: the data may be lying.
    bool Open(Value&& container, size_t declaredSize = 0) {
        if (m_Open.size() == MAX_DEPTH)
            return Refuse("it is nested too deeply");
        if (!CountOne())
            return false;
        m_Open.push_back(&Place(std::move(container)));
        // Large lists are reserved in full while the budget lasts, since growing one moves its items again and again.
        constexpr size_t ALWAYS_RESERVED = 1024;
        const size_t reserved = std::min(declaredSize, std::max(ALWAYS_RESERVED, m_ReserveBudget));
        m_ReserveBudget -= std::min(reserved, m_ReserveBudget);
        m_Open.back()->Items().reserve(reserved);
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
    bool CountOne() {
        if (m_ValuesLeft == 0)
            return Refuse(fmt::format("it holds more than {} values", m_MaxValues));
        --m_ValuesLeft;
        return true;
    }

    Value& Place(Value&& value) {
        if (m_Open.empty())
            return m_Root = std::move(value);
        Value& parent = *m_Open.back();
        // Append, because looking for a repeated key would make a large map quadratic.
        if (parent.IsMap())
            return parent.Append(std::move(m_Key), std::move(value));
        return parent.Items().emplace_back(std::move(value));
    }

    Value m_Root;
    size_t m_ReserveBudget;
    size_t m_ValuesLeft = SIZE_MAX;
    size_t m_MaxValues = SIZE_MAX;
    /// A container does not grow while one of its items is open, so these stay valid.
    std::vector<Value*> m_Open;
    std::string m_Key;
    std::string m_Error;
};
