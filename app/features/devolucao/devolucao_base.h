#pragma once

#include "Interfaces/nfmanual.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class EstadoCarga;
class SessaoUsuario;
struct Servicos;

// What both invoice return screens share: an open manual invoice, its codes collected before, the codes read
// here up to the invoice's quantity, a reason, and one request that returns the codes read here. Each screen
// gives its invoice list, its return call, the form of its list and whether the invoice stays chosen after a
// return.
class DevolucaoBase : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the invoice return models")
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString motivo READ motivo WRITE setMotivo NOTIFY changed)
    Q_PROPERTY(QString qt READ qt NOTIFY changed)
    Q_PROPERTY(QString lida READ lida NOTIFY changed)
    Q_PROPERTY(QString saldo READ saldo NOTIFY changed)
    Q_PROPERTY(QStringList unitsLidas READ unitsLidas NOTIFY changed)
    Q_PROPERTY(QStringList unitsColetadas READ unitsColetadas NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    Q_PROPERTY(bool podeConfirmar READ podeConfirmar NOTIFY changed)
    Q_PROPERTY(bool listaEmDialogo READ listaEmDialogo CONSTANT)
    // While the return is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)
    // The invoice's codes collected before, on their way or failed to load: the reads and CONFIRMAR wait for them.
    Q_PROPERTY(dromik::EstadoCarga *cargaColetadas READ cargaColetadas CONSTANT)

public:
    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] const Nfmanual &nfSelecionada() const { return m_nf; }
    [[nodiscard]] QString motivo() const { return m_motivo; }
    void setMotivo(const QString &motivo);
    [[nodiscard]] QString qt() const { return m_qt; }
    [[nodiscard]] QString lida() const { return m_lida; }
    [[nodiscard]] QString saldo() const { return m_saldo; }
    [[nodiscard]] QStringList unitsLidas() const { return m_lidas; }
    [[nodiscard]] QStringList unitsColetadas() const { return m_coletadas; }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_confirmando; }
    [[nodiscard]] bool podeConfirmar() const;
    [[nodiscard]] virtual bool listaEmDialogo() const { return false; }
    [[nodiscard]] EstadoCarga *cargaColetadas() const { return m_cargaColetadas; }

    // The invoice field's choice; completes once its collected codes are in.
    [[nodiscard]] QCoro::Task<> setSelectedNF(Nfmanual nf);
    // One confirmed code; completes once it was taken or refused.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) { return m_tela->ler(std::move(codigo)); }
    // Collected before: shown apart, and a tap leaves it in the list.
    Q_INVOKABLE [[nodiscard]] bool coletada(const QString &codigo) const { return m_coletadas.contains(codigo); }
    // A tap on a code: only one read here leaves the list.
    Q_INVOKABLE void removeUnit(const QString &codigo);
    // The confirm button.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits: completes once the answer was handled.
    [[nodiscard]] QCoro::Task<> ConfirmarCarregamento();
    void limparCampos();

    // An invoice as both lists show it: series and product over its plate and exit status.
    [[nodiscard]] static EntradaDropdown entradaNF(const Nfmanual &nf);

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    DevolucaoBase(const Servicos &servicos, QObject *parent);

    [[nodiscard]] virtual QCoro::Task<QList<Nfmanual>> carregarNFs(Api &api) = 0;
    [[nodiscard]] virtual QCoro::Task<QString> devolver(Api &api, qint64 idNotaFiscal, QString observacao,
                                                        QString usuario, QStringList units)
        = 0;
    // Whether the invoice stays chosen after a return, its reads counted again from nothing.
    [[nodiscard]] virtual bool manterNFAposDevolucao() const { return false; }

private:
    // The reading screen's variant: checked at its turn, a refusal in a red toast without a sound, and a read
    // taken joins the list without a word.
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] EstadoCarga *cargaDaLeitura() const override { return m_cargaColetadas; }
    [[nodiscard]] QCoro::Task<QList<Nfmanual>> listarNFs();
    [[nodiscard]] QCoro::Task<> esperarColetadas(qint64 idNota, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<ResultadoAcao> carregarColetadas(qint64 idNota, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> devolverLidas();
    void contar();
    void limpar(bool esquecerNF);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    DropdownDe<Nfmanual> m_nfs;
    TelaDeLeitura *m_tela;
    AcaoOcupada *m_confirmando;
    EstadoCarga *m_cargaColetadas;
    GeracaoEscolha m_escolha;

    Nfmanual m_nf = Nfmanual::empty;
    QString m_motivo;
    QString m_qt;
    QString m_lida;
    QString m_saldo;
    QStringList m_lidas;
    QStringList m_coletadas;
};

} // namespace dromik
