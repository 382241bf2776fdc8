#pragma once

// What the automatic receiving model's files share (recebimento_automatico_*.cpp): a list lookup whose failure gives an
// empty list.

#include "utils/logging.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <exception>
#include <utility>

namespace dromik::recebimento_automatico {

template<class T> QCoro::Task<QList<T>> listaOuVaziaSeFalhar(QCoro::Task<QList<T>> busca, const char *nome)
{
    try {
        co_return co_await std::move(busca);
    } catch (const std::exception &e) {
        qCWarning(lcRecebimento) << nome << "failed:" << e.what();
    }
    co_return QList<T>{};
}

} // namespace dromik::recebimento_automatico
