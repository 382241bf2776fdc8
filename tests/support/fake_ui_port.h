#pragma once

// The UI port of the models' tests: it records everything a model asks of the user interface and answers
// dialogs on cue, at once or when the test says so.

#include "components/porta/ui_port.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <deque>

namespace dromik::testing {

class FakeUiPort : public QObject, public UiPort
{
    Q_OBJECT

public:
    struct Dialogo {
        QString tipo; // "mensagem", "confirmar", "resultado"
        QString titulo;
        QString texto;
        EstiloResultado estilo = EstiloResultado::BotaoElevado;
        bool caixa = false; // asked with its text boxed
        QString botao; // of a message; empty: none, a tap outside closes it
        bool fixa = false; // a message a tap outside does not close
    };

    // What happened, in order, one line each ("som lib/assets/alert4.mp3", "toast #ff...: texto", ...).
    QStringList eventos;
    QStringList sons;
    QList<Toast> toasts;
    QList<Dialogo> dialogos;
    QStringList focos;
    QStringList areaDeTransferencia;
    QStringList navegacao; // "empilhar <url>", "substituir <url>", "voltar"
    int carregandoAbertos = 0;
    int maximoCarregando = 0;

    // Answers of the next yes/no questions, in order; without one a question is answered no.
    std::deque<bool> respostas;
    // Answers of the next custom dialogs, in order; without one a dialog answers an invalid QVariant.
    std::deque<QVariant> valoresDialogo;
    QList<QVariantMap> propriedadesDialogo;
    // When set, dialogs stay open until responder() is called.
    bool segurarDialogos = false;
    // When set, a feature's own dialogs stay open too, and answer responder()'s yes or no.
    bool segurarDialogosProprios = false;

    void tocarSom(const QString &asset) override;
    void mostrarToast(const Toast &toast) override;
    // One line in eventos, as the one call it is; what the clerk hears and sees goes to sons and toasts.
    void alertarComToastFalha(const QString &texto, int duracaoMs) override;
    [[nodiscard]] QCoro::Task<> mensagem(QString titulo, QString texto, QString botao) override;
    [[nodiscard]] QCoro::Task<bool> confirmar(QString titulo, QString texto, QString sim, QString nao) override;
    [[nodiscard]] QCoro::Task<> mensagemEmCaixa(QString titulo, QString texto, QString botao) override;
    [[nodiscard]] QCoro::Task<> mensagemFixa(QString titulo, QString texto, QString botao) override;
    [[nodiscard]] QCoro::Task<bool> confirmarEmCaixa(QString titulo, QString texto, QString sim, QString nao) override;
    [[nodiscard]] QCoro::Task<> resultado(QString texto, EstiloResultado estilo) override;
    [[nodiscard]] QCoro::Task<QVariant> abrirDialogo(QUrl dialogo, QVariantMap propriedades) override;
    void abrirCarregando() override;
    void fecharCarregando() override;
    void pedirFoco(const QString &alvo) override;
    [[nodiscard]] QCoro::Task<> copiarParaAreaDeTransferencia(QString texto) override;
    void empilhar(const QUrl &pagina, const QVariantMap &propriedades) override;
    void substituir(const QUrl &pagina, const QVariantMap &propriedades) override;
    void voltar() override;
    void reiniciar(const QUrl &pagina) override;

    // The toasts shown, in order, each as "verde 4000: texto" (the success colour), "laranja ..." (the warning colour)
    // or "vermelho 3000: texto".
    [[nodiscard]] QStringList toastsPorCor() const;
    // The dialogs shown, in order, each as "titulo: texto".
    [[nodiscard]] QStringList dialogosComTitulo() const;

    // Closes the oldest dialog still held open, with this answer.
    void responder(bool aceito);
    [[nodiscard]] int dialogosAbertos() const { return m_abertos; }

Q_SIGNALS:
    void respondido(bool aceito);

private:
    [[nodiscard]] QCoro::Task<bool> esperarResposta(bool padrao);

    int m_abertos = 0;
    bool m_emCaixa = false; // the dialog being recorded was asked boxed
    bool m_fixa = false; // the message being recorded was asked fixed
};

} // namespace dromik::testing
