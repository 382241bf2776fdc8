#pragma once

// The pauses a client asks for, made at once and written down: a test of the lookups that answer only a
// second after a failure sees the pause without waiting it out.

#include "api/api.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>

namespace dromik::testing {

class PausasRegistradas
{
public:
    explicit PausasRegistradas(Api &api)
        : m_pedidas(std::make_shared<QList<qint64>>())
    {
        api.setPausa([pedidas = m_pedidas](std::chrono::milliseconds duracao) -> QCoro::Task<> {
            pedidas->append(duracao.count());
            co_return;
        });
    }

    // What was asked, as the rows write it after a result: "" without a pause, " after 1000 ms" for one.
    [[nodiscard]] QString texto() const
    {
        QString out;
        for (const qint64 duracao : *m_pedidas)
            out += QStringLiteral(" after %1 ms").arg(duracao);
        return out;
    }

private:
    std::shared_ptr<QList<qint64>> m_pedidas;
};

} // namespace dromik::testing
