#pragma once

// The child side of bench_startup: one fresh process that shows either the program's root view or an
// empty Qt Quick Material window and reports what it measured on one line of its standard output.

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string_view>

namespace dromik::bench {

inline constexpr char probeEmptyWindow[] = "--empty-window";
inline constexpr char probeProgram[] = "--program";

[[nodiscard]] inline bool isProbeMode(std::string_view argument)
{
    return argument == probeEmptyWindow || argument == probeProgram;
}

struct ProbeResult {
    qint64 frameNs = 0; // from the process's start (as its parent stamped it) to the first frame's swap
    qint64 rssKb = 0; // resident memory once idle: after the login for the program
    qint64 screenNs = 0; // program only: from the tap on the receiving card to its screen's first frame

    [[nodiscard]] QByteArray text() const;
    [[nodiscard]] static std::optional<ProbeResult> parse(const QByteArray &text);
};

// bench_startup <mode> <sandbox port> <start stamp in ns of monotonicNs()>
[[nodiscard]] int runProbe(int argc, char *argv[]);

} // namespace dromik::bench
