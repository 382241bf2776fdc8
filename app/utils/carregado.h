#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace dromik {

// What a lookup gave, and whether its call failed. A failed lookup still gives its neutral value (an empty list,
// nothing, a default record), so a caller that only shows it takes it as it is: Carregado<QList<R>> is a
// QList<R>, Carregado<std::optional<R>> an optional. A caller that writes, refuses or tells the clerk something
// on the strength of the answer asks falhou() first: an empty list that came from a failure says nothing about
// what the server holds. A copy into the plain type forgets the failure.
template<class T> class Carregado : public T
{
public:
    using T::T;

    Carregado() = default;
    // The server's answer: implicit, so that an endpoint gives its list or record as it always did.
    Carregado(T valor)
        : T(std::move(valor))
    { }

    // The call failed: the neutral value, marked.
    [[nodiscard]] static Carregado falha(T neutro = T{})
    {
        Carregado carregado(std::move(neutro));
        carregado.m_falhou = true;
        return carregado;
    }

    [[nodiscard]] bool falhou() const { return m_falhou; }

private:
    bool m_falhou = false;
};

// A lookup a step cannot do without failed. Raised by exigirCarga where a step's exceptions already reach the
// clerk as its failure (the runner's aoFalhar, the load state's failure).
class FalhaDeCarga : public std::runtime_error
{
public:
    explicit FalhaDeCarga(const std::string &oQue)
        : std::runtime_error(oQue + " could not be loaded")
    { }
};

// Raises FalhaDeCarga, naming `oQue` for the log, when the lookup's call failed.
template<class T> void exigirCarga(const Carregado<T> &carregado, const char *oQue)
{
    if (carregado.falhou())
        throw FalhaDeCarga(oQue);
}

} // namespace dromik
