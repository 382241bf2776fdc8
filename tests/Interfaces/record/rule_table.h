#pragma once

// The truth table of the reading rules: what each rule stores for a value the back end may send, or that the
// read fails. It is written once: tst_reading_rules holds every rule to it, and the record tests hold every
// field of a registered record to the rows of the rule the field reads by (record_cases.h).
//
// Rows of the rules of nested records ("list of records", "record", ...) hold for any record type; rows that
// depend on the nested record's own fields stay in tst_reading_rules, next to the record they use.

#include <QList>
#include <QString>
#include <QStringList>

namespace dromik::test {

using namespace Qt::StringLiterals;

inline const QString fails = u"FAIL"_s; // the read throws RecordError
inline const QString absent = u"<absent>"_s; // the key is not sent, or not written

struct RuleRow {
    QString rule;
    QString input; // JSON text, or `absent`
    QString stored; // the stored value written as JSON, or `fails`
};

[[nodiscard]] const QList<RuleRow> &ruleTable();
// The rows of one rule; empty for a name the table does not know.
[[nodiscard]] QList<RuleRow> rowsOf(const QString &rule);

} // namespace dromik::test
