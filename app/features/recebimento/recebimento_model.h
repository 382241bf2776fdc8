#pragma once

#include "Interfaces/dromik_recebimento.h"
#include "Interfaces/lote.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "modelo_units_lidas.h"
#include "units_nf_model.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

struct Servicos;

// Lot receiving: the clerk picks an invoice by its vehicle plate and a storage lot, then reads the invoice's
// units one by one. Each read takes the reading screen's road (TelaDeLeitura), this model its variant: checked
// here, sent one at a time, and the balance and the lot's free positions follow the server's answers. Selected units
// can be taken out of storage again ("Limpar").
class RecebimentoModel : public dromik::ModeloUnitsLidas, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdownKey READ loteDropdownKey CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString nfeController READ nfeController NOTIFY changed)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)
    Q_PROPERTY(bool leituraIniciada READ leituraIniciada NOTIFY changed)

public:
    explicit RecebimentoModel(QObject *parent = nullptr);
    // The services' clock times the reads.
    explicit RecebimentoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] DropdownBusca *loteDropdownKey() const { return m_lotes.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] QString nfeController() const { return m_nf.numserie; }
    [[nodiscard]] QString produtoController() const { return m_nf.descricaoproduto; }
    [[nodiscard]] bool leituraIniciada() const { return m_leituraIniciada; }

    [[nodiscard]] const Nfxml &nf() const { return m_nf; }
    [[nodiscard]] const Lote &lote() const { return m_lote; }
    [[nodiscard]] const QStringList &unitsLidas() const { return m_unitsLidas; }
    [[nodiscard]] const QList<UnitsNF> &unitsNF() const { return m_unitsNFModel->units(); }

    // One read of a confirmed code; completes once it was refused here or its send has run.
    [[nodiscard]] virtual QCoro::Task<> onEnterUnit(QString codigo);

    void escolherNF(const Nfxml &nf);
    void setNF(const Nfxml &nf);
    // The chosen invoice's units, as the server has them now.
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerUnitsNF() override;
    void setLote(const Lote &lote);
    void setLeituraIniciada();

protected:
    // The invoice chosen, its units not yet asked for: for a caller that awaits them itself.
    void trocarNF(const Nfxml &nf);
    void unitLimpa(const QString &codigo) override;
    [[nodiscard]] std::function<QCoro::Task<>()> recargaAposLimpeza() override;

Q_SIGNALS:
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    // The lot list's entries; the variants filter them their own way.
    [[nodiscard]] virtual QCoro::Task<QList<Lote>> carregarLotes();
    // The checks of a read: a unit of the invoice, not read yet, balance left and room in the lot, each
    // refused with its text.
    [[nodiscard]] std::optional<QString> verificacoes(const Leitura &leitura, TelaDeLeitura::Texto naoPertence,
                                                      TelaDeLeitura::Texto jaLida, TelaDeLeitura::Texto semSaldo);
    // The variant of the reading screen: the checks, the send of a read and what follows its acceptance.
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] EstadoCarga *cargaDaLeitura() const override { return cargaUnits(); }
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    // Refused by the server: the lot may be changed again.
    void aposRecusaDaLeitura(const Leitura &) override { setLeituraIniciada(); }
    void aoTerminarLeitura() override;
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return onEnterUnit(std::move(codigo));
    }
    [[nodiscard]] QCoro::Task<> registrarColeta(DromikRecebimento registro, GuardaResposta guardaNf,
                                                GuardaResposta guardaLote);

private:
    [[nodiscard]] QCoro::Task<QList<Nfxml>> carregarNFs(QString placa);

protected:
    DropdownDe<Nfxml> m_nfs;
    DropdownDe<Lote> m_lotes;
    TelaDeLeitura *m_tela; // its choice is the invoice

    bool m_leituraIniciada = false;
    Lote m_lote = Lote::empty;
    QStringList m_unitsLidas;
    Nfxml m_nf;

    // A new generation at each lot choice (the reading road counts the invoice choices): answers for a lot
    // left are dropped.
    GeracaoEscolha m_escolhaLote;
};

} // namespace dromik
