/*
 * Supplies the expected result of each reading rule as plain rows of text: a rule name, the JSON
 * sent, and the JSON that must be stored. One function builds the whole list once and lends it out
 * by reference; the other scans that list and copies the rows of a single rule. Input and result
 * are both text, so callers parse the one and compare the other character by character. A new row
 * therefore needs no code here, only the exact spelling that the JSON writer produces.
 */
#include "rule_table.h"

namespace dromik::test {

// The list is a function-local static, built on the first call and kept until the program ends.
// Callers may hold the reference, or a pointer to the list, across test functions without copying
// it.
const QList<RuleRow> &ruleTable()
{
    // The stored column tells number forms apart: "number" keeps 2 as 2 and 2.0 as 2.0, while
    // "real" turns 5 into 5.0. "integer" cuts toward zero, so 37.9 gives 37, -2.9 gives -2 and
    // -0.5 gives 0. It accepts both ends of the signed 64-bit range and fails one past the top, at
    // 9223372036854775808. The "1-flag" rows never fail: 1, 1.0 and true store true, and the other
    // inputs, even the text "1", store false. For "date or year one" a missing key gives year one,
    // but an unreadable text gives null.
    static const QList<RuleRow> rows{
        {u"text"_s, absent, u"\"\""_s},
        {u"text"_s, u"null"_s, u"\"\""_s},
        {u"text"_s, u"\"Armazém\""_s, u"\"Armazém\""_s},
        {u"text"_s, u"\"01/03/2024 11:20\""_s, u"\"01/03/2024 11:20\""_s}, // a date stays the server's text
        {u"text"_s, u"5"_s, fails},
        {u"text"_s, u"false"_s, fails},
        {u"nullable text"_s, absent, u"null"_s},
        {u"nullable text"_s, u"null"_s, u"null"_s},
        {u"nullable text"_s, u"\"\""_s, u"\"\""_s},
        {u"nullable text"_s, u"5"_s, fails},
        {u"nullable text"_s, u"[]"_s, fails},
        {u"strict text"_s, absent, fails},
        {u"strict text"_s, u"null"_s, fails},
        {u"strict text"_s, u"\"x\""_s, u"\"x\""_s},
        {u"strict text"_s, u"1"_s, fails},

        {u"integer"_s, u"37.9"_s, u"37"_s},
        {u"integer"_s, u"-1.5"_s, u"-1"_s},
        {u"integer"_s, u"-2.9"_s, u"-2"_s},
        {u"integer"_s, u"-0.5"_s, u"0"_s},
        {u"integer"_s, u"2.0"_s, u"2"_s},
        {u"integer"_s, u"\"37\""_s, fails},
        {u"integer"_s, u"true"_s, fails},
        {u"integer"_s, u"null"_s, u"0"_s},
        {u"integer"_s, absent, u"0"_s},
        {u"integer"_s, u"1e300"_s, fails},
        {u"integer"_s, u"-1e19"_s, fails},
        {u"integer"_s, u"9223372036854775807"_s, u"9223372036854775807"_s},
        {u"integer"_s, u"-9223372036854775808"_s, u"-9223372036854775808"_s},
        {u"integer"_s, u"9223372036854775808"_s, fails},
        {u"required integer"_s, absent, fails},
        {u"required integer"_s, u"null"_s, fails},
        {u"required integer"_s, u"2.9"_s, u"2"_s},
        {u"required integer"_s, u"2.0"_s, u"2"_s},
        {u"required integer"_s, u"\"2\""_s, fails},
        {u"strict integer"_s, u"12"_s, u"12"_s},
        {u"strict integer"_s, u"12.0"_s, fails},
        {u"strict integer"_s, absent, fails},
        {u"plain integer"_s, u"12.0"_s, fails},
        {u"plain integer"_s, u"120.5"_s, fails},
        {u"plain integer"_s, u"-5"_s, u"-5"_s},
        {u"plain integer"_s, absent, u"0"_s},
        {u"plain integer"_s, u"null"_s, u"0"_s},
        {u"plain integer"_s, u"\"5\""_s, fails},
        {u"nullable integer"_s, absent, u"null"_s},
        {u"nullable integer"_s, u"2.0"_s, u"2"_s},
        {u"nullable integer"_s, u"1e300"_s, fails},
        {u"nullable strict integer"_s, u"null"_s, u"null"_s},
        {u"nullable strict integer"_s, absent, u"null"_s},
        {u"nullable strict integer"_s, u"3"_s, u"3"_s},
        {u"nullable strict integer"_s, u"3.0"_s, fails},

        {u"number"_s, u"2"_s, u"2"_s},
        {u"number"_s, u"2.0"_s, u"2.0"_s},
        {u"number"_s, u"-0.25"_s, u"-0.25"_s},
        {u"number"_s, absent, u"0"_s},
        {u"number"_s, u"\"2\""_s, fails},
        {u"number"_s, u"18446744073709551615"_s, u"1.8446744073709552e+19"_s},
        {u"real"_s, u"5"_s, u"5.0"_s},
        {u"real"_s, u"2.5"_s, u"2.5"_s},
        {u"real"_s, absent, u"0.0"_s},
        {u"real"_s, u"\"2.5\""_s, fails},

        {u"flag"_s, u"true"_s, u"true"_s},
        {u"flag"_s, absent, u"false"_s},
        {u"flag"_s, u"null"_s, u"false"_s},
        {u"flag"_s, u"1"_s, fails},
        {u"flag"_s, u"\"true\""_s, fails},
        {u"1-flag"_s, u"1"_s, u"true"_s},
        {u"1-flag"_s, u"1.0"_s, u"true"_s},
        {u"1-flag"_s, u"true"_s, u"true"_s},
        {u"1-flag"_s, u"false"_s, u"false"_s},
        {u"1-flag"_s, u"0"_s, u"false"_s},
        {u"1-flag"_s, u"2"_s, u"false"_s},
        {u"1-flag"_s, u"1.5"_s, u"false"_s},
        {u"1-flag"_s, u"\"1\""_s, u"false"_s},
        {u"1-flag"_s, u"\"true\""_s, u"false"_s},
        {u"1-flag"_s, u"[1]"_s, u"false"_s},
        {u"1-flag"_s, u"null"_s, u"false"_s},
        {u"1-flag"_s, absent, u"false"_s},

        {u"date"_s, u"\"2024-03-05T07:08:09,5z\""_s, u"\"2024-03-05T07:08:09.500Z\""_s},
        {u"date"_s, u"\"not a date\""_s, u"null"_s},
        {u"date"_s, absent, u"null"_s},
        {u"date"_s, u"20240305"_s, fails},
        {u"date or year one"_s, absent, u"\"0001-01-01T00:00:00.000\""_s},
        {u"date or year one"_s, u"null"_s, u"\"0001-01-01T00:00:00.000\""_s},
        {u"date or year one"_s, u"\"31/12/2024\""_s, u"null"_s},
        {u"date or year one"_s, u"true"_s, fails},

        {u"raw list"_s, absent, u"[]"_s},
        {u"raw list"_s, uR"([1,2.0,"a",{"b":null},[true]])"_s, uR"([1,2.0,"a",{"b":null},[true]])"_s},
        {u"raw list"_s, u"{}"_s, fails},
        {u"raw list"_s, u"\"a\""_s, fails},
        {u"required raw list"_s, absent, fails},
        {u"required raw list"_s, u"null"_s, fails},
        {u"required raw list"_s, u"[]"_s, u"[]"_s},
        {u"required raw list"_s, u"{}"_s, fails},
        {u"required raw list"_s, uR"([{"id":7,"nome":"ana"},2.0])"_s, uR"([{"id":7,"nome":"ana"},2.0])"_s},

        // Nested records, whatever their type.
        {u"list of records"_s, absent, u"[]"_s},
        {u"list of records"_s, u"null"_s, u"[]"_s},
        {u"list of records"_s, u"{}"_s, fails},
        {u"list of records"_s, u"[1]"_s, fails},
        {u"required list of records"_s, absent, fails},
        {u"required list of records"_s, u"null"_s, fails},
        {u"required list of records"_s, u"[]"_s, u"[]"_s},
        {u"required list of records"_s, u"{}"_s, fails},
        {u"required list of records"_s, u"[{},3]"_s, fails},
        {u"record"_s, u"[]"_s, fails},
        {u"required record"_s, absent, fails},
        {u"required record"_s, u"null"_s, fails},
        {u"required record"_s, u"[]"_s, fails},
        {u"required record"_s, u"\"BOB\""_s, fails},
        {u"nullable record"_s, u"null"_s, u"null"_s},
    };
    return rows;
}

// Matches the name exactly, case included, and keeps the table's order. A misspelt rule gives an
// empty list, not an error, so a caller that loops over the rows must check for that first or it
// would pass without testing anything. readsEachFieldByItsRule does so.
QList<RuleRow> rowsOf(const QString &rule)
{
    QList<RuleRow> rows;
    // The scan covers the whole list and does not stop after the first group, so the rows of a
    // rule need not stand together.
    for (const RuleRow &row : ruleTable()) {
        if (row.rule == rule)
            rows.append(row);
    }
    return rows;
}

} // namespace dromik::test
