#pragma once

// A list lookup whose failure, an answer that does not read included, gives an empty list marked as failed:
// the clerk sees no entries and may choose again; the failure is logged.

#include "utils/carregado.h"
#include "utils/logging.h"

#include <QCoroTask>
#include <QList>

#include <exception>
#include <utility>

namespace dromik {

template<class T>
QCoro::Task<Carregado<QList<T>>> listaOuVaziaSeFalhar(QCoro::Task<Carregado<QList<T>>> busca, const char *nome)
{
    try {
        co_return co_await std::move(busca);
    } catch (const std::exception &e) {
        qCWarning(lcRecebimento) << nome << "failed:" << e.what();
    }
    co_return Carregado<QList<T>>::falha();
}

} // namespace dromik
