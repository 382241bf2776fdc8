#pragma once

#include <QObject>

#include <utility>

namespace dromik {

// The setter of a plain input property in one line: stores the value and emits the owner's signal only
// when the value changed. True when it did, for a setter with more to do on a change.
template<class Dono, class T, class U> bool definirPropriedade(Dono *dono, T &membro, U &&valor, void (Dono::*sinal)())
{
    if (membro == valor)
        return false;
    membro = std::forward<U>(valor);
    Q_EMIT(dono->*sinal)();
    return true;
}

} // namespace dromik
