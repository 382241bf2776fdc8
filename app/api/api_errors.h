#pragma once

#include "Interfaces/record/record_error.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace dromik {

// A successful reply of another kind than the call expects (an object where a list belongs, a list
// holding something else than objects, no body where one is needed). It is not a network failure and is
// never turned into a neutral value: it reaches the caller.
class RespostaInvalida : public std::runtime_error
{
public:
    explicit RespostaInvalida(const std::string &message)
        : std::runtime_error(message)
    { }
};

// Whether `erro` is an answer that did not read: a body not of the shape asked for, or a record that did not fit
// its type. Neither refuses anything: the caller tells it as a failed call, never as the server's no.
[[nodiscard]] inline bool respostaIlegivel(const std::exception &erro)
{
    return dynamic_cast<const RespostaInvalida *>(&erro) != nullptr
        || dynamic_cast<const RecordError *>(&erro) != nullptr;
}

// A failure the operator is told about in the current language; its text form is "Exception: <message>".
class ApiException : public std::runtime_error
{
public:
    explicit ApiException(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }

    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] QString toString() const { return QStringLiteral("Exception: ") + m_message; }

private:
    QString m_message;
};

// The common headers asked for before any login attempt: there is no token to send yet.
class SemToken : public std::logic_error
{
public:
    SemToken()
        : std::logic_error("no login attempt yet: there is no token for the request headers")
    { }
};

} // namespace dromik
