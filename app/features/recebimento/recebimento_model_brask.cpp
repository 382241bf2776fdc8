#include "recebimento_model_brask.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/controles/descricao_padrao.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "notas_da_unit.h"
#include "servicos.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

RecebimentoModelBrask::RecebimentoModelBrask(QObject *parent)
    : RecebimentoModelBrask(Servicos::doProcesso(), parent)
{ }

RecebimentoModelBrask::RecebimentoModelBrask(const Servicos &servicos, QObject *parent)
    : RecebimentoModel(servicos, parent)
    , m_blocos(this)
    , m_bloco(Bloco::vazio)
{
    m_blocos.setDescricao(&descreverComStatus);
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    m_blocos.setAoEscolher(
        [this](const std::optional<Bloco> &bloco) { setSelectedBloco(bloco.value_or(Bloco::vazio)); });
}

QCoro::Task<QList<Lote>> RecebimentoModelBrask::carregarLotes()
{
    Api &api = m_api;
    // The block chosen when the list opened decides.
    const qint64 idbloco = m_bloco.id;
    QList<Lote> lotes = co_await soALista(api.cadastro().CarregarLotes());
    lotes.removeIf([idbloco](const Lote &lote) { return lote.idbloco != idbloco; });
    co_return lotes;
}

VarianteDeLeitura::Politica RecebimentoModelBrask::politicaDeLeitura() const
{
    // The dialog of a refused send is not waited for: the next read goes on while it is open.
    return {.esperarRecusa = false};
}

VarianteDeLeitura::Textos RecebimentoModelBrask::textosDaLeitura() const
{
    return Textos{
        .tituloFalha = tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s),
        .prefixoRecusa
        = tr3(u"Falha ao coletar Unit: "_s, u"Fallo al recolectar Unit: "_s, u"Failed to collect Unit: "_s),
        .sucesso
        = tr3(u"Unit Coletada com sucesso"_s, u"Unit recolectada con éxito"_s, u"Unit Collected successfully"_s),
        .ocupada = {},
    };
}

std::optional<QString> RecebimentoModelBrask::verificarLeitura(const Leitura &leitura)
{
    return verificacoes(
        leitura,
        [] {
            return tr3(u"Unit não pertence a esta NF"_s, u"La unit no pertenece a esta GD"_s,
                       u"Unit does not belong to this NF"_s);
        },
        [] { return tr3(u"Unit já coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s); },
        [] {
            return tr3(u"Saldo da NF atingido ou Lote sem Espaço"_s, u"Saldo de GD alcanzado o Lote sin Espacio"_s,
                       u"NF balance reached or Batch without Space"_s);
        });
}

void RecebimentoModelBrask::setSelectedBloco(const Bloco &bloco)
{
    m_bloco = bloco;
    // Even a lot of the new block: the clerk chooses the lot again, and the lot field shows none.
    m_lotes.escolher(Lote::empty);
}

QCoro::Task<> RecebimentoModelBrask::definirNF(Nfxml nf)
{
    trocarNF(nf);
    co_await CarregarUnitsNF();
}

void RecebimentoModelBrask::showErrorDialogCustom(const QString &texto)
{
    if (!m_ui)
        return;
    m_ui->alertar(tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s), texto);
}

QCoro::Task<> RecebimentoModelBrask::onEnterUnit(QString codigo)
{
    const EntregaAoDono entrega(this, lcRecebimento, u"read of unit %1"_s.arg(codigo));
    if (m_nf.id == 0) {
        const std::optional<NotasDaUnit> busca = co_await entrega(buscarNotasDaUnit(&m_api, codigo));
        if (!busca)
            co_return;
        if (!busca->erro.isEmpty() || busca->notas.isEmpty()) {
            m_tela->descartar(codigo);
            showErrorDialogCustom(busca->erro.isEmpty()
                                      ? tr3(u"NF não encontrada"_s, u"GD no encontrada"_s, u"NF not found"_s)
                                      : busca->erro);
            Q_EMIT focoNaUnit();
            Q_EMIT changed();
            co_return;
        }
        const Nfxml encontrada = busca->notas.first();
        if (!co_await entrega(definirNF(encontrada)))
            co_return;
        // The failed load of the invoice's units was told once already: the read neither asks again nor tells
        // it a second time. The invoice is not kept either: the next read finds it again, with its balance,
        // once the lookup heals.
        if (cargaUnits()->falhou()) {
            m_tela->descartar(codigo);
            m_tela->novaEscolha();
            m_nf = Nfxml{};
            mostrarUnitsNF({});
            Q_EMIT focoNaUnit();
            Q_EMIT changed();
            co_return;
        }
        setLeituraIniciada();
        setSaldo(encontrada.quantidadeunit - encontrada.quantidadeunitrecebida);
        setRecebida(encontrada.quantidadeunitrecebida);
    }

    if (!co_await entrega(m_tela->lerPelaEstrada(codigo)))
        co_return;
    // A balance of exactly 0 lets the invoice and the lot go; a negative one does not.
    if (m_saldo == 0)
        soltarNota();
}

void RecebimentoModelBrask::soltarNota()
{
    m_tela->novaEscolha();
    m_nf = Nfxml{};
    m_lotes.escolher(Lote::empty); // the field shows that a lot must be chosen again
    m_saldo = 0;
    m_saldoTexto.clear();
    m_recebidaTexto.clear();
    mostrarUnitsNF({});
    Q_EMIT changed();
}

VarianteDeLeitura::Envio RecebimentoModelBrask::prepararLeitura(const Leitura &leitura)
{
    // Unlike lot receiving, the lot stays free until the server's reply arrives.
    const bool antes = m_leituraIniciada;
    Envio envio = RecebimentoModel::prepararLeitura(leitura);
    m_leituraIniciada = antes;
    Q_EMIT changed();
    const QPointer<RecebimentoModelBrask> self(this);
    envio.enviar = [self, enviar = std::move(envio.enviar)] { return aguardarResposta(self, enviar); };
    envio.aposSucesso
        = [self, aposSucesso = std::move(envio.aposSucesso)] { return registrarEAliberar(self, aposSucesso); };
    return envio;
}

QCoro::Task<QString> RecebimentoModelBrask::aguardarResposta(QPointer<RecebimentoModelBrask> self,
                                                             std::function<QCoro::Task<QString>()> enviar)
{
    QString resposta = co_await enviar();
    if (self) {
        self->m_leituraIniciada = true; // until the reply has been handled
        Q_EMIT self->changed();
    }
    co_return resposta;
}

QCoro::Task<> RecebimentoModelBrask::registrarEAliberar(QPointer<RecebimentoModelBrask> self,
                                                        std::function<QCoro::Task<>()> aposSucesso)
{
    // An error that escapes the re-reads leaves the flag set until the next reply has been handled.
    co_await aposSucesso();
    if (self)
        self->setLeituraIniciada();
}

} // namespace dromik

#include "moc_recebimento_model_brask.cpp"
