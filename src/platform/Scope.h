// Scopes for work that must be undone or must not throw.
#pragma once

#include <utility>

/// Runs an action when the scope is left. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() { m_action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action m_action;
};

/// Gives a variable a value until the scope is left.
template <class T>
class [[nodiscard]] ScopedValue
{
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_old(std::exchange(variable, value)) {}
    ~ScopedValue() { m_variable = m_old; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_old;
};

/// The wall around every function that foreign code calls: exports, window, hook and thread procedures.
/// An exception cannot unwind through the system's frames or the host's, so it becomes the failure value.
template <class Result, class Body>
Result CatchAll(Result failure, Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (...)
    {
        return failure;
    }
}
