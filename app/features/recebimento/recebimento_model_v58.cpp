#include "recebimento_model_v58.h"

#include "api/api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "notas_da_unit.h"
#include "servicos.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

RecebimentoModelV58::RecebimentoModelV58(QObject *parent)
    : RecebimentoModelV58(Servicos::doProcesso(), parent)
{ }

RecebimentoModelV58::RecebimentoModelV58(const Servicos &servicos, QObject *parent)
    : RecebimentoUnitarioBase(servicos, parent)
{
    // Never without an invoice: id 0 is "none current yet". The bay field starts on the empty bay.
    definirNF(Nfxml{});
    m_blocos.escolher(Bloco{});
}

VarianteDeLeitura::Politica RecebimentoModelV58::politicaDeLeitura() const
{
    // The dialog of a refused send is not waited for: the next scan goes on while it is open.
    return {.esperarRecusa = false};
}

QString RecebimentoModelV58::textoSemSaldo() const
{
    return tr3(u"Saldo da NF atingido ou Lote sem Espaço"_s, u"Saldo de GD alcanzado o Lote sin Espacio"_s,
               u"NF balance reached or Batch without Space"_s);
}

QCoro::Task<> RecebimentoModelV58::setNF(Nfxml nf)
{
    definirNF(std::move(nf));
    co_await CarregarUnitsNF();
}

QCoro::Task<> RecebimentoModelV58::onEnterUnit(QString codigo)
{
    const EntregaAoDono entrega(this, lcRecebimento, u"read of unit %1"_s.arg(codigo));
    Api &api = m_api;
    UiPort *ui = m_ui;
    const std::optional<NotasDaUnit> busca = co_await entrega(buscarNotasDaUnit(&api, codigo));
    if (!busca)
        co_return;
    if (!busca->erro.isEmpty()) {
        // Nothing is sent, and the field is left as it is.
        mostrarFalha(busca->erro);
        co_return;
    }

    if (!busca->notas.isEmpty()) {
        const Nfxml encontrada = busca->notas.first();
        const Nfxml atual = nfSelecionada().value_or(Nfxml{});
        if (atual.id != 0 && encontrada.idproduto != atual.idproduto) {
            mostrarFalha(tr3(u"Produto divergente ao lido anteriormente"_s,
                             u"Producto diferente al leído anteriormente"_s,
                             u"Product differs from the one previously read"_s));
            Q_EMIT focoNaUnit();
            Q_EMIT changed();
            co_return;
        }
        if (atual.id != 0 && atual.id != encontrada.id && ui) {
            // Only "Sim" goes on: a question closed any other way keeps the current invoice.
            const QString titulo = tr3(u"Nota Fiscal Divergente"_s, u"Guía Divergente"_s, u"Divergent Invoice"_s);
            const QString texto = tr3(u"Unit pertence a outra NF, deseja continuar?"_s,
                                      u"La unit pertenece a otra GD, ¿desea continuar?"_s,
                                      u"Unit belongs to another NF, do you want to continue?"_s);
            const std::optional<bool> sim = co_await entrega(ui->confirmar(titulo, texto, textoSim(), textoNao()));
            if (!sim)
                co_return;
            if (!*sim) {
                Q_EMIT focoNaUnit();
                Q_EMIT changed();
                co_return;
            }
        }
        if (!co_await entrega(setNF(encontrada)))
            co_return;
        // Its units did not load, which the clerk was just told: this read is not checked against none.
        if (cargaUnits()->falhou())
            co_return;
        m_nfe = encontrada.numserie;
        setProduto(encontrada.descricaoproduto);
        aplicarNF(encontrada);
    } else {
        // The read goes on against the current invoice.
        mostrarFalha(tr3(u"NF não encontrada"_s, u"GD no encontrada"_s, u"NF not found"_s));
    }
    co_await ler(std::move(codigo));
}

void RecebimentoModelV58::clearForm()
{
    m_nfe.clear();
    esvaziar();
    m_blocos.limparEscolha();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_recebimento_model_v58.cpp"
