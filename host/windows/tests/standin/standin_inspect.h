#pragma once

// What the tests ask the stand-in engine about what the host did with it.

#ifdef ENGINE_STANDIN_IMPLEMENTATION
#define ENGINE_STANDIN_API extern "C" __declspec(dllexport)
#else
#define ENGINE_STANDIN_API extern "C" __declspec(dllimport)
#endif

// Its log so far, one event a line (also appended to the file named by DROMIK_STANDIN_LOG).
ENGINE_STANDIN_API const char *StandinLog();
ENGINE_STANDIN_API void StandinClearLog();
// View controllers made and not yet destroyed.
ENGINE_STANDIN_API int StandinLiveViewControllers();
// What a message the engine claims answers.
constexpr long long standinClaimedResult = 0x5A5A;
