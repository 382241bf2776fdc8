#pragma once

// The two ways a test waits: for what the clerk would see (QTRY_*, QTest::qWaitFor on a shown item, a logged
// request, a filled list), or, only to prove that something does not happen, for a time in which it would have.

#include <QTest>

#include <chrono>

namespace dromik::testing {

// How long a step may take to show. Generous: the suite runs its programs in parallel on a busy machine, and a
// step that never comes fails just the same, only later.
inline constexpr int kEsperaMs = 20000;

// Lets `tempo` pass with events processed, so that what must not happen (a second request, a late answer, a
// dialog closed by a stray key) has had its chance. Never a wait for something that must come: wait for that.
inline void nadaAconteceEm(std::chrono::milliseconds tempo)
{
    QTest::qWait(static_cast<int>(tempo.count()));
}

} // namespace dromik::testing
