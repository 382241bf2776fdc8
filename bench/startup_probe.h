#pragma once

// The child side of bench_startup: one fresh process that shows the program's root view, an empty Qt Quick
// Material window, or the program opening one screen from the menu, and reports what it measured on one line
// of its standard output.

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string_view>

namespace dromik::bench {

inline constexpr char probeReferencia[] = "--reference-login-form";
inline constexpr char probeProgram[] = "--program";
inline constexpr char probeScreen[] = "--screen";

[[nodiscard]] inline bool isProbeMode(std::string_view argument)
{
    return argument == probeReferencia || argument == probeProgram || argument == probeScreen;
}

struct ProbeResult {
    qint64 frameNs = 0; // from the process's start (as its parent stamped it) to the first frame's swap
    qint64 rssKb = 0; // resident memory once idle: after the login for the program
    qint64 screenNs = 0; // screen only: from the tap on its menu card to the frame that first shows its page
    qint64 readableNs = 0; // screen only: from the tap to the first frame in which the page is readable

    [[nodiscard]] QByteArray text() const;
    [[nodiscard]] static std::optional<ProbeResult> parse(const QByteArray &text);
};

// bench_startup --empty-window|--program <sandbox port> <start stamp in ns of monotonicNs()>
// bench_startup --screen <sandbox port> <start stamp> <route code>
[[nodiscard]] int runProbe(int argc, char *argv[]);

} // namespace dromik::bench
