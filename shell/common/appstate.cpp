/*
 * Creates the one AppState on first call, as a function-local static.
 */
#include "appstate.h"

AppState& appState() {
    static AppState state;
    return state;
}
