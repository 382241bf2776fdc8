#pragma once

// A list lookup whose failure gives an empty list: the clerk sees no entries and may choose again; the
// failure is logged.

#include "utils/logging.h"

#include <QCoroTask>
#include <QList>

#include <exception>
#include <utility>

namespace dromik {

template<class T> QCoro::Task<QList<T>> listaOuVaziaSeFalhar(QCoro::Task<QList<T>> busca, const char *nome)
{
    try {
        co_return co_await std::move(busca);
    } catch (const std::exception &e) {
        qCWarning(lcRecebimento) << nome << "failed:" << e.what();
    }
    co_return QList<T>{};
}

} // namespace dromik
