#pragma once

#include <QObject>
#include <QPointer>

namespace dromik {

// The generation of one choice of a screen (the invoice, the lot...): each new choice starts a new one, and
// an answer asked for under an older one belongs to a choice the clerk has left.
class GeracaoEscolha
{
public:
    // Called at each new choice.
    quint64 avancar() { return ++m_valor; }
    [[nodiscard]] quint64 valor() const { return m_valor; }

private:
    quint64 m_valor = 0;
};

// Taken before a co_await, asked after it: is the owner still alive, and (when a choice was given) is the
// answer still for the current choice? The generation is read only while the owner lives, so it may be a
// member of the owner.
class GuardaResposta
{
public:
    explicit GuardaResposta(QObject *dono, const GeracaoEscolha *escolha = nullptr)
        : m_dono(dono)
        , m_escolha(escolha)
        , m_geracao(escolha ? escolha->valor() : 0)
    { }

    [[nodiscard]] bool vivo() const { return !m_dono.isNull(); }
    [[nodiscard]] bool atual() const { return vivo() && (!m_escolha || m_escolha->valor() == m_geracao); }
    explicit operator bool() const { return atual(); }

private:
    QPointer<QObject> m_dono;
    const GeracaoEscolha *m_escolha;
    quint64 m_geracao;
};

} // namespace dromik
