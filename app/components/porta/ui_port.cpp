/*
 * Builds the port's shared feedback from its few virtual primitives, so each implementation gets
 * the same colours and the same order of sound before message. The boxed and fixed dialogs fall
 * back here to mensagem and confirmar unless a port overrides them.
 */
#include "ui_port.h"

#include "theme/app_theme.h"

namespace dromik {

void UiPort::toastSucesso(const QString &texto, int duracaoMs)
{
    mostrarToast(Toast{.cor = AppTheme::successColor(), .texto = texto, .duracaoMs = duracaoMs});
}

void UiPort::toastFalha(const QString &texto, int duracaoMs)
{
    mostrarToast(Toast{.cor = AppTheme::failureColor(), .texto = texto, .duracaoMs = duracaoMs});
}

void UiPort::toastAviso(const QString &texto, int duracaoMs)
{
    mostrarToast(Toast{.cor = AppTheme::warningColor(), .texto = texto, .duracaoMs = duracaoMs});
}

void UiPort::alertarEmToast(const QString &texto)
{
    // Duration keeps Toast's default of 3000 ms, and manterOutros stays false, so this toast
    // replaces those on screen.
    tocarAlerta();
    mostrarToast(Toast{
        .cor = AppTheme::failureColor(), .texto = texto, .posicao = Toast::Posicao::Centro, .janelaInteira = true});
}

// A QCoro task starts running when called, so the dialog is requested before this returns, and
// dropping the task does not cancel it.
void UiPort::alertar(const QString &titulo, const QString &texto, const QString &botao)
{
    tocarAlerta();
    // Not waited for: the refusal holds nothing back.
    [[maybe_unused]] auto dialogo = mensagem(titulo, texto, botao);
}

QCoro::Task<> UiPort::alertarEEsperar(QString titulo, QString texto, QString botao)
{
    tocarAlerta();
    co_await mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

QCoro::Task<> UiPort::mensagemEmCaixa(QString titulo, QString texto, QString botao)
{
    co_await mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

QCoro::Task<> UiPort::mensagemFixa(QString titulo, QString texto, QString botao)
{
    co_await mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

QCoro::Task<bool> UiPort::confirmarEmCaixa(QString titulo, QString texto, QString sim, QString nao)
{
    co_return co_await confirmar(std::move(titulo), std::move(texto), std::move(sim), std::move(nao));
}

} // namespace dromik
