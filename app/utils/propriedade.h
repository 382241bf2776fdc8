#pragma once

#include <QObject>

#include <type_traits>
#include <utility>

namespace dromik {

// The setter of a plain input property in one line: stores the value and emits the owner's signal only
// when the value changed. True when it did, for a setter with more to do on a change. The signal may be
// one the owner inherits (a form's shared "changed").
template<class Dono, class T, class U, class Emissor>
requires std::is_base_of_v<Emissor, Dono>
bool definirPropriedade(Dono *dono, T &membro, U &&valor, void (Emissor::*sinal)())
{
    if (membro == valor)
        return false;
    membro = std::forward<U>(valor);
    Q_EMIT(dono->*sinal)();
    return true;
}

} // namespace dromik
