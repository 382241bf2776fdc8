#pragma once

// The benchmarks print their figures only: the client's per-request log lines would bury them and cost
// time inside what is measured. Warnings still show; QT_LOGGING_RULES can turn the rest back on.

#include <QLoggingCategory>

namespace dromik::bench {

inline void quietLogging()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
}

} // namespace dromik::bench
