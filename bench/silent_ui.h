/*
 * Lets client code run against the UI port with no window: plain calls have empty bodies, and the
 * coroutines finish without awaiting anything, so a caller is not held up by a person's answer.
 */
#pragma once

// A UI port that shows nothing and answers every dialog at once: the benchmarks time the client alone.

#include "components/porta/ui_port.h"

namespace dromik::bench {

class SilentUi : public UiPort
{
public:
    void tocarSom(const QString &) override { }
    void mostrarToast(const Toast &) override { }
    void alertarComToastFalha(const QString &, int) override { }
    QCoro::Task<> mensagem(QString, QString, QString) override { co_return; }
    // Every question is answered with false, so code that asks first goes down its declined path.
    QCoro::Task<bool> confirmar(QString, QString, QString, QString) override { co_return false; }
    QCoro::Task<> resultado(QString, EstiloResultado) override { co_return; }
    // The invalid QVariant is the whole answer, whichever dialog was asked for.
    QCoro::Task<QVariant> abrirDialogo(QUrl, QVariantMap) override { co_return QVariant(); }
    void abrirCarregando() override { }
    void fecharCarregando() override { }
    void pedirFoco(const QString &) override { }
    QCoro::Task<> copiarParaAreaDeTransferencia(QString) override { co_return; }
    void empilhar(const QUrl &, const QVariantMap &) override { }
    void substituir(const QUrl &, const QVariantMap &) override { }
    void voltar() override { }
    void reiniciar(const QUrl &) override { }
};

} // namespace dromik::bench
