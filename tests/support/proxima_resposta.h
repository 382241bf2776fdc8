#pragma once

#include <deque>
#include <utility>

namespace dromik::testing {

// A fake's next answer on cue: the first of those the test queued, or `padrao` when none is left.
template<class T> T proximaResposta(std::deque<T> &fila, T padrao = {})
{
    if (fila.empty())
        return padrao;
    T resposta = std::move(fila.front());
    fila.pop_front();
    return resposta;
}

} // namespace dromik::testing
