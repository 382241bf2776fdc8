#pragma once

#include "components/controles/dropdown_de.h"
#include "despacho_ler_units_tela.h"
#include "despacho_model.h"
#include "despacho_por_vano_tela.h"
#include "servicos.h"
#include "vista_despacho.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

class UiPort;

// The dispatch screen over its DespachoModel: the drop-downs and texts the page shows, and the clerk's flows
// (the confirmation, the registered-dispatch page and the next dispatch). The dispatch by sub-bay (vano) and
// the units read (leitura) are parts of their own, each beside its part of the page. The page pushes the
// registered dispatch when asked (abrirRegistro) and tells this screen how it was left: responderRegistro
// with the page's answer, telaNoTopo once the screen shows again.
class DespachoTela : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    // While the dispatch is out, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)
    // The failure of a list's load; empty without one.
    Q_PROPERTY(QString textoFalha READ textoFalha NOTIFY changed)
    Q_PROPERTY(dromik::DropdownBusca *naves READ naves CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *poroes READ poroes CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *tiers READ tiers CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *sequencias READ sequencias CONSTANT)
    Q_PROPERTY(dromik::DespachoPorVanoTela *vano READ vano CONSTANT)
    Q_PROPERTY(dromik::DespachoLerUnitsTela *leitura READ leitura CONSTANT)
    Q_PROPERTY(bool temSecuencia READ temSecuencia NOTIFY changed)
    Q_PROPERTY(bool temLinha READ temLinha NOTIFY changed)
    Q_PROPERTY(dromik::LinhaDespachoVista linha READ linha NOTIFY linhaChanged)
    Q_PROPERTY(bool porVano READ porVano NOTIFY changed)
    Q_PROPERTY(QString numeroCaminhao READ numeroCaminhao NOTIFY changed)
    Q_PROPERTY(QList<QString> caminhoes READ caminhoes NOTIFY changed)
    Q_PROPERTY(QString textoFalhaConfirmacao READ textoFalhaConfirmacao NOTIFY changed)
    Q_PROPERTY(bool podeConfirmar READ podeConfirmar NOTIFY changed)
    Q_PROPERTY(bool mostrarDespachosDoTurno READ mostrarDespachosDoTurno CONSTANT)

public:
    // Over the process's client and session.
    explicit DespachoTela(QObject *parent = nullptr);
    DespachoTela(const Servicos &servicos, std::shared_ptr<FonteDespacho> fonte, QObject *parent = nullptr);

    [[nodiscard]] DespachoModel *model() const { return m_model; }
    [[nodiscard]] DespachoPorVanoTela *vano() const { return m_vano; }
    [[nodiscard]] DespachoLerUnitsTela *leitura() const { return m_leitura; }

    [[nodiscard]] bool carregando() const { return m_model->carregamentos() > 0 || m_model->enviando(); }
    [[nodiscard]] bool enviando() const { return m_model->enviando(); }
    [[nodiscard]] AcaoOcupada *envio() const { return m_model->acaoDeEnvio(); }
    [[nodiscard]] QString textoFalha() const;
    [[nodiscard]] DropdownBusca *naves() const { return m_naves.controlador(); }
    [[nodiscard]] DropdownBusca *poroes() const { return m_poroes.controlador(); }
    [[nodiscard]] DropdownBusca *tiers() const { return m_tiers.controlador(); }
    [[nodiscard]] DropdownBusca *sequencias() const { return m_sequencias.controlador(); }
    [[nodiscard]] bool temSecuencia() const { return m_model->secuencia().has_value(); }
    [[nodiscard]] bool temLinha() const { return m_model->linha().has_value(); }
    [[nodiscard]] const LinhaDespachoVista &linha() const { return m_linha; }
    [[nodiscard]] bool porVano() const { return m_model->modo() == DespachoModo::porVano; }
    [[nodiscard]] QString numeroCaminhao() const { return m_model->numeroCaminhao(); }
    [[nodiscard]] QStringList caminhoes() const;
    [[nodiscard]] QString textoFalhaConfirmacao() const;
    [[nodiscard]] bool podeConfirmar() const { return m_model->podeConfirmar(); }
    [[nodiscard]] bool mostrarDespachosDoTurno() const { return m_mostrarDespachosDoTurno; }

    // Starts the model's loads, not waited for.
    Q_INVOKABLE void iniciar();
    // The mode cards; ignored while a dispatch is being sent.
    Q_INVOKABLE void escolherPorVano() { escolherModo(DespachoModo::porVano); }
    Q_INVOKABLE void escolherLerUnits() { escolherModo(DespachoModo::lerUnits); }
    Q_INVOKABLE void setNumeroCaminhao(const QString &texto);
    Q_INVOKABLE void confirmar();
    // The registered-dispatch page's answer (true for "Novo despacho").
    Q_INVOKABLE void responderRegistro(const QVariant &resposta);
    // The screen is on top again: a registered-dispatch page left without an answer answered nothing.
    Q_INVOKABLE void telaNoTopo();

    // The flow, for a caller that waits (the tests).
    [[nodiscard]] QCoro::Task<> doConfirmar();

Q_SIGNALS:
    void changed();
    // The line the page shows changes only when what it shows does: the form keeps its place meanwhile.
    void linhaChanged();
    // Push the registered-dispatch page with these values and report how it was left.
    void abrirRegistro(const QVariant &registrado, const QString &nave, int idEmbarque, bool mostrarDespachosDoTurno);
    void registroRespondido(const QVariant &resposta);

private:
    void escolherModo(DespachoModo modo);
    void iniciarFluxo(const QString &nome, std::function<QCoro::Task<>()> fluxo);
    [[nodiscard]] QCoro::Task<> abrirRegistroEAguardar(DespachoRegistrado registrado);
    [[nodiscard]] QCoro::Task<> novoDespacho();
    [[nodiscard]] QCoro::Task<> recarregarLinha();
    void ligarListas();
    // The drop-downs show what the model holds, without their handlers running.
    void mostrarEscolhas();
    void atualizarLinha();

    DespachoModel *m_model;
    DespachoPorVanoTela *m_vano;
    DespachoLerUnitsTela *m_leitura;
    UiPort *m_ui;
    bool m_mostrarDespachosDoTurno = false;
    DropdownDe<EmbarqueOperacao> m_naves;
    DropdownDe<qint64> m_poroes;
    DropdownDe<qint64> m_tiers;
    DropdownDe<ItemEmbarque> m_sequencias;
    bool m_mostrando = false; // the drop-downs are being set from the model
    bool m_aguardandoRegistro = false;
    std::optional<FalhaApiDespacho> m_falhaConfirmacao;
    LinhaDespachoVista m_linha;
};

} // namespace dromik
