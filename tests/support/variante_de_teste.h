/*
 * Turns each virtual step of a reading into a member that a test assigns: plain values and
 * pointers are handed back as they stand, and callables are looked up again at every call, so a
 * test can change them between readings. Each override forwards to its callable when one is set
 * and otherwise falls back to the base version, a fixed empty result or no action.
 */
#pragma once

#include "components/leitura/tela_de_leitura.h"

#include <functional>
#include <optional>

namespace dromik::testing {

// A reading variant whose every step a test sets as it needs; a step left unset does what the interface's
// default does.
struct VarianteDeTeste : VarianteDeLeitura {
    Politica politica;
    Textos textos;
    std::function<std::optional<QString>(const Leitura &)> verificar;
    // When this is a coroutine lambda with captures, they live in the closure stored here, not in
    // the coroutine's frame, so don't reassign it while its task is suspended.
    std::function<QCoro::Task<std::optional<QString>>(Leitura)> consultar;
    std::function<Envio(const Leitura &)> preparar;
    std::function<bool(const QString &)> aceito;
    std::function<void(const Leitura &)> aposRecusa;
    std::function<void()> aoTerminar;
    std::function<void(const Leitura &)> largada;
    // Not owned, like `carga`: the test keeps the object alive for as long as the variant may hand
    // it out.
    const GeracaoEscolha *escolha = nullptr;
    EstadoCarga *carga = nullptr;
    std::function<QCoro::Task<>(QString)> ler;
    std::function<void()> aoEditar;
    std::function<void(const QString &)> recusadaOcupada;

    Politica politicaDeLeitura() const override { return politica; }
    Textos textosDaLeitura() const override { return textos; }
    std::optional<QString> verificarLeitura(const Leitura &leitura) override
    {
        return verificar ? verificar(leitura) : std::nullopt;
    }
    QCoro::Task<std::optional<QString>> consultarLeitura(Leitura leitura) override
    {
        // Only the chosen branch is evaluated, so `leitura` is moved once; the task is returned
        // directly, without a coroutine of its own.
        return consultar ? consultar(std::move(leitura)) : VarianteDeLeitura::consultarLeitura(std::move(leitura));
    }
    Envio prepararLeitura(const Leitura &leitura) override { return preparar ? preparar(leitura) : Envio{}; }
    bool leituraAceita(const QString &resposta) const override
    {
        return aceito ? aceito(resposta) : VarianteDeLeitura::leituraAceita(resposta);
    }
    void aposRecusaDaLeitura(const Leitura &leitura) override
    {
        if (aposRecusa)
            aposRecusa(leitura);
    }
    void aoTerminarLeitura() override
    {
        if (aoTerminar)
            aoTerminar();
    }
    void leituraLargada(const Leitura &leitura) override
    {
        if (largada)
            largada(leitura);
    }
    const GeracaoEscolha *escolhaDaLeitura() const override { return escolha; }
    EstadoCarga *cargaDaLeitura() const override { return carga; }
    QCoro::Task<> lerCodigo(TelaDeLeitura &tela, QString codigo) override
    {
        // The test's callable gets the code alone; `tela` reaches only the base version.
        return ler ? ler(std::move(codigo)) : VarianteDeLeitura::lerCodigo(tela, std::move(codigo));
    }
    void aoEditarUnit() override
    {
        if (aoEditar)
            aoEditar();
    }
    void aoRecusarOcupada(const QString &codigo) override
    {
        if (recusadaOcupada)
            recusadaOcupada(codigo);
    }
};

} // namespace dromik::testing
