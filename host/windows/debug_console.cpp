/*
 * Gives the process a console and moves the C, C++ and engine output streams onto it, in that
 * order.
 */
#include "debug_console.h"

#include "engine_embedding.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

void OpenDebugConsole()
{
    if (!AllocConsole())
        return;
    if (!freopen("CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (!freopen("CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    EngineResyncOutputStreams();
}
