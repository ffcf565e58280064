#include "base/AppState.h"

#include <utility>

namespace
{
AppState* g_appState = nullptr;
}

AppState::AppState() : m_outer(std::exchange(g_appState, this)) {}

AppState::~AppState()
{
    g_appState = m_outer;
}

AppState& App()
{
    return *g_appState;
}
