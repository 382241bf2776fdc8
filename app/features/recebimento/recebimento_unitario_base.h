#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/recebimento_sub_bloco.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "modelo_units_lidas.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

struct Servicos;

// What the two bay unit receiving pages share: the bay and its sub-bay, the current invoice with its units,
// balance and received count, and the reads of its units, each checked here (a unit of the invoice, not
// read yet, balance left) and sent one at a time in reading order. The units dialog lists the invoice's
// units and takes the selected ones out of storage again.
class RecebimentoUnitarioBase : public dromik::ModeloUnitsLidas, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the bay unit receiving models")
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subBlocoDropdown READ subBlocoDropdown CONSTANT)
    // The bay has sub-bays: the sub-bay list is shown.
    Q_PROPERTY(bool temSubBlocos READ temSubBlocos NOTIFY changed)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)

public:
    ~RecebimentoUnitarioBase() override;

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *subBlocoDropdown() const { return m_subBlocos.controlador(); }
    [[nodiscard]] bool temSubBlocos() const { return !m_listaSubBlocos->isEmpty(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] QString produtoController() const { return m_produtoTexto; }

    [[nodiscard]] const std::optional<Nfxml> &nfSelecionada() const { return m_nfSelecionada; }
    [[nodiscard]] const QList<UnitsNF> &unitsDaNota() const { return m_unitsNFModel->units(); }
    [[nodiscard]] const QStringList &unitsLidas() const { return m_unitsLidas; }
    [[nodiscard]] qint64 idBloco() const { return m_idBloco; }
    [[nodiscard]] qint64 idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] const QList<Bloco> &subBlocos() const { return *m_listaSubBlocos; }

    void setBloco(qint64 id);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    void setSubBloco(qint64 id);
    // The current invoice's units, as the server has them now.
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerUnitsNF() override;
    // One read of a confirmed code; completes once it was refused here or its send has run.
    [[nodiscard]] virtual QCoro::Task<> onEnterUnit(QString codigo) = 0;

Q_SIGNALS:
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    RecebimentoUnitarioBase(const Servicos &servicos, QObject *parent);

    // The balance message of the screen.
    [[nodiscard]] virtual QString textoSemSaldo() const = 0;
    // A tap on "Qtde Rec" with no invoice chosen opens nothing, unless the screen says so.
    [[nodiscard]] virtual bool abreUnitsSemNota() const { return false; }

    [[nodiscard]] bool podeAbrirUnitsLidas() const override;
    void unitLimpa(const QString &codigo) override;
    [[nodiscard]] std::function<QCoro::Task<>()> recargaAposLimpeza() override;

    // The invoice the reads now belong to; its units are emptied until CarregarUnitsNF brings them.
    void definirNF(std::optional<Nfxml> nf);
    void setProduto(const QString &produto);
    // The reading road: the checks, the send; a refusal shown without waiting.
    [[nodiscard]] QCoro::Task<> ler(QString codigo) { return m_tela->lerPelaEstrada(std::move(codigo)); }
    void mostrarFalha(const QString &texto);
    // The variant of the reading screen: the checks, the send, the texts; each confirmed code to onEnterUnit.
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] EstadoCarga *cargaDaLeitura() const override { return cargaUnits(); }
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    void aoTerminarLeitura() override;
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return onEnterUnit(std::move(codigo));
    }
    [[nodiscard]] static QString tituloFalha();
    [[nodiscard]] static QString textoNaoPertence();
    // Back to the start: no invoice, no units, no bay.
    void esvaziar();

    DropdownDe<Bloco> m_blocos;

private:
    [[nodiscard]] QCoro::Task<> registrarColeta(RecebimentoUnitarioDTO registro, GuardaResposta guarda);

    DropdownDe<Bloco> m_subBlocos;
    std::shared_ptr<QList<Bloco>> m_listaSubBlocos = std::make_shared<QList<Bloco>>();
    TelaDeLeitura *m_tela; // its choice is the invoice

    std::optional<Nfxml> m_nfSelecionada;
    QStringList m_unitsLidas;
    qint64 m_idBloco = 0;
    qint64 m_idSubBloco = 0;
    QString m_produtoTexto;
    GeracaoEscolha m_escolhaBloco; // sub-bays of a bay left are dropped
};

} // namespace dromik
