/*
 * Receives single units of a chosen invoice into a chosen lot. Choosing an invoice empties the
 * previous units and loads its own in the background; each read is then checked against the units,
 * the codes already read, the balance and the lot's free positions. An accepted read goes to
 * registrarColeta, which notes the code and fetches the invoice and the lot again. Invoice and lot
 * have separate guards, so an answer that comes after one of them changed can still update the
 * other.
 */
#include "recebimento_model.h"

#include "Interfaces/dromik_recebimento.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "environment/flavor_config.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString tituloFalha()
{
    return tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s);
}

} // namespace

RecebimentoModel::RecebimentoModel(QObject *parent)
    : RecebimentoModel(Servicos::doProcesso(), parent)
{ }

RecebimentoModel::RecebimentoModel(const Servicos &servicos, QObject *parent)
    : ModeloUnitsLidas(servicos, parent)
    , m_nfs(this)
    , m_lotes(this)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &RecebimentoModel::focoNaUnit);

    m_nfs.setCarregador([this](QString placa, qsizetype) { return carregarNFs(std::move(placa)); });
    m_nfs.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        // Clearing the drop-down leaves the last invoice in place, whereas a cleared lot becomes
        // Lote::empty below.
        if (nf)
            escolherNF(*nf);
    });

    m_lotes.setCarregador([this](QString, qsizetype) { return carregarLotes(); });
    // The loader ignores the typed text and returns the whole list, so the drop-down has to filter
    // it itself.
    m_lotes.controlador()->setFiltroLocal(true);
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setLote(lote.value_or(Lote::empty)); });
}

QCoro::Task<QList<Nfxml>> RecebimentoModel::carregarNFs(QString placa)
{
    // Users with this right get the whole search result; the others search invoices in operation,
    // filtered further below.
    Api &api = m_api;
    if (api.verificarRecursoUsuario(u"func-filtro-nota-fiscal-recebimento"_s))
        co_return co_await soALista(api.recebimento().PesquisarNFs(placa));
    QList<Nfxml> nfs = co_await soALista(api.recebimento().PesquisarNFsEmOperacao(placa));
    // Without the right, only vehicles inside the terminal: through the gate in and not yet out.
    nfs.removeIf([](const Nfxml &nf) { return nf.dtentradaportaria.isEmpty() || !nf.dtsaidaportaria.isEmpty(); });
    co_return nfs;
}

QCoro::Task<QList<Lote>> RecebimentoModel::carregarLotes()
{
    Api &api = m_api;
    // The invoice chosen when the list opened decides, whatever is chosen by the time the lots arrive.
    const qint64 idproduto = m_nf.idproduto;
    QList<Lote> lotes = co_await soALista(api.cadastro().CarregarLotes());
    // For product 7, a lot of product 7 stays and so does a lot of product 9 with generico 1; a
    // lot of product 9 without it goes.
    lotes.removeIf([idproduto](const Lote &lote) { return lote.idproduto != idproduto && lote.generico != 1; });
    co_return lotes;
}

QCoro::Task<> RecebimentoModel::onEnterUnit(QString codigo)
{
    return m_tela->lerPelaEstrada(std::move(codigo));
}

void RecebimentoModel::aoTerminarLeitura()
{
    Q_EMIT focoNaUnit();
    Q_EMIT changed();
}

std::optional<QString> RecebimentoModel::verificarLeitura(const Leitura &leitura)
{
    return verificacoes(
        leitura,
        [] {
            return tr3(u"Unit Não Pertence a essa NF"_s, u"Unit no pertenece a esta GD"_s,
                       u"Unit does not belong to this NF"_s);
        },
        [] { return tr3(u"Unit Já Coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s); },
        [] {
            return tr3(u"saldo da nota fiscal atingido ou Lote cheio"_s, u"saldo de la guía alcanzado o Lote lleno"_s,
                       u"invoice balance reached or Batch full"_s);
        });
}

// Callers supply only the texts; the checks and their order are fixed here. The lambdas look at
// the members when a check runs, so they see the balance and lot of that moment. One unit of
// balance and one free position are enough to pass; either at 0 refuses.
std::optional<QString> RecebimentoModel::verificacoes(const Leitura &leitura, TelaDeLeitura::Texto naoPertence,
                                                      TelaDeLeitura::Texto jaLida, TelaDeLeitura::Texto semSaldo)
{
    return TelaDeLeitura::primeiraRecusa(
        {
            TelaDeLeitura::naoPertence([this](const QString &codigo) { return daNota(codigo); },
                                       std::move(naoPertence)),
            TelaDeLeitura::jaLida([this](const QString &codigo) { return m_unitsLidas.contains(codigo); },
                                  std::move(jaLida)),
            TelaDeLeitura::semSaldo([this] { return m_saldo < 1 || m_lote.posicoesLivres() < 1; }, std::move(semSaldo)),
        },
        leitura);
}

VarianteDeLeitura::Envio RecebimentoModel::prepararLeitura(const Leitura &leitura)
{
    // Stays set after a successful read: registrarColeta does not reset it, while
    // setLeituraIniciada does.
    m_leituraIniciada = true;
    Q_EMIT changed();
    DromikRecebimento registro;
    registro.idblocorecebimento = m_lote.idbloco;
    registro.idloterecebimento = m_lote.id;
    registro.codigobarraunit = leitura.codigo;
    registro.idnfxml = m_nf.id;
    registro.usuario = usuario();
    // "N" marks a code typed by hand, "S" one that was not.
    const QString coletada = leitura.digitada ? u"N"_s : u"S"_s;
    // Taken now: a read that waits its turn belongs to the lot it was read under.
    const GuardaResposta guardaLote(this, &m_escolhaLote);

    Envio envio;
    // The request is captured by value, so choosing another invoice or lot meanwhile does not
    // change what is sent.
    envio.enviar = [api = &m_api, registro, coletada] { return api->recebimento().ColetarUnit(registro, coletada); };
    envio.aposSucesso = [this, registro, guardaNf = leitura.guarda, guardaLote] {
        return registrarColeta(registro, guardaNf, guardaLote);
    };
    return envio;
}

QCoro::Task<> RecebimentoModel::registrarColeta(DromikRecebimento registro, GuardaResposta guardaNf,
                                                GuardaResposta guardaLote)
{
    Api &api = m_api;
    // Noted before the lookups, so the same code is refused as already collected even while the
    // figures are on their way.
    m_unitsLidas.append(registro.codigobarraunit);
    const QList<Nfxml> nfs = co_await api.recebimento().getNFXMLByIdLight(registro.idnfxml);
    // vivo() asks whether the model still exists and must come first; atual() asks whether the
    // choice is still the same.
    if (!guardaNf.vivo())
        co_return;
    // The balance of an invoice the clerk has left must not show under the new one.
    if (guardaNf.atual() && !nfs.isEmpty())
        aplicarNF(nfs.first());
    else if (!guardaNf.atual())
        qCDebug(lcRecebimento) << "balance of invoice" << registro.idnfxml << "dropped: another invoice is chosen";

    const QList<Lote> lotes = co_await api.cadastro().getLoteById(registro.idloterecebimento);
    if (!guardaLote.vivo())
        co_return;
    // Choosing the lot again runs setLote with the same id, which brings the new free positions
    // without outdating other reads' guards.
    if (guardaLote.atual() && !lotes.isEmpty())
        m_lotes.escolher(lotes.first());
}

VarianteDeLeitura::Textos RecebimentoModel::textosDaLeitura() const
{
    return Textos{
        .tituloFalha = tituloFalha(),
        .prefixoRecusa
        = tr3(u"Falha ao coletar unit"_s, u"Fallo al recolectar unit"_s, u"Failed to collect unit"_s) + u": "_s,
        .sucesso
        = tr3(u"Unit Coletada com sucesso"_s, u"Unit Recolectada con éxito"_s, u"Unit Collected successfully"_s),
        .ocupada = {},
    };
}

// The order matters: setNF starts a new choice and empties the units before aplicarNF puts in the
// new invoice's figures.
void RecebimentoModel::escolherNF(const Nfxml &nf)
{
    setLeituraIniciada();
    setNF(nf);
    aplicarNF(nf); // the balance and the received count as the invoice has them
}

void RecebimentoModel::setNF(const Nfxml &nf)
{
    trocarNF(nf);
    lancarEmSegundoPlano(this, "units of the invoice", [this] { return CarregarUnitsNF(); });
}

void RecebimentoModel::trocarNF(const Nfxml &nf)
{
    // Outdates the guards of reads and lookups begun under the previous invoice, so it comes
    // before the new one is stored.
    m_tela->novaEscolha();
    m_nf = nf;
    // Until the new invoice's units arrive no read may pass against the previous invoice's.
    mostrarUnitsNF({});
    Q_EMIT changed();
}

QCoro::Task<ResultadoAcao> RecebimentoModel::lerUnitsNF()
{
    const qint64 id = m_nf.id;
    const EntregaAoDono entrega(m_tela->guarda(), lcRecebimento, u"units of invoice %1"_s.arg(id),
                                u"another invoice is chosen"_s);
    std::optional<Carregado<QList<UnitsNF>>> units = co_await entrega(m_api.recebimento().UnitNotaByNfxml(id));
    // None means the answer no longer applies, which is not an error; a failed load is reported
    // and leaves the units shown untouched.
    if (!units)
        co_return ResultadoAcao::ignorado();
    if (units->falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    mostrarUnitsNF(std::move(*units));
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void RecebimentoModel::setLote(const Lote &lote)
{
    // The same lot read again from the server is no new choice: its answers still hold.
    if (lote.id != m_lote.id)
        m_escolhaLote.avancar();
    m_lote = lote;
    Q_EMIT changed();
}

// Despite its name this clears the flag, for a new invoice among other cases.
void RecebimentoModel::setLeituraIniciada()
{
    m_leituraIniciada = false;
    Q_EMIT changed();
}

void RecebimentoModel::unitLimpa(const QString &codigo)
{
    // Lets the code be read again, as the already-collected check looks in this list.
    m_unitsLidas.removeOne(codigo);
}

std::function<QCoro::Task<>()> RecebimentoModel::recargaAposLimpeza()
{
    // The guards date from this call, but the ids are read when the returned function runs; after
    // a change of choice in between, the guards are already out of date.
    return [this, guardaNf = m_tela->guarda(), guardaLote = GuardaResposta(this, &m_escolhaLote)] {
        return recarregarNotaELote(m_nf.id, guardaNf, &m_lotes, m_lote.id, guardaLote);
    };
}

} // namespace dromik

#include "moc_recebimento_model.cpp"
