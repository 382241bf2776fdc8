/*
 * Handles unit reading for a vehicle receiving form: it decides whether a code may be collected,
 * builds the record to send and updates the figures once the server accepts it. The model gives
 * itself to m_tela, which takes the codes from onEnterUnit() and works through the hooks here:
 * verificarLeitura() for the local refusals, prepararLeitura() for the send, and registrarColeta()
 * as the step after success. The checks rest on the loaded units, m_unitsLidas, the balance and
 * the lot, so those must be brought up to date after a collection.
 */
#include "novo_recebimento_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "localization/tr3.h"
#include "servicos.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

NovoRecebimentoModel::NovoRecebimentoModel(QObject *parent)
    : NovoRecebimentoModel(Servicos::doProcesso(), parent)
{ }

NovoRecebimentoModel::NovoRecebimentoModel(const Servicos &servicos, QObject *parent)
    : RecebimentoVeiculoBase(servicos, parent)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
{
    // The focus request of the reading screen is passed on under this model's own signal, the same
    // one pedirFoco() sends.
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &NovoRecebimentoModel::focoNaUnit);
}

// Type 1 can read at once and type 2 needs a pre-discharge time; with any other id, reading stays
// disabled.
bool NovoRecebimentoModel::unitHabilitada() const
{
    // With the scheduled trip type nothing is read before the pre-discharge is recorded.
    return m_selectedTipoViagem.id == 1 || (m_selectedTipoViagem.id == 2 && !m_descarga->preDescarga().isEmpty());
}

void NovoRecebimentoModel::setLeituraIniciada()
{
    definirLeituraIniciada(false);
}

void NovoRecebimentoModel::aoEscolherNota()
{
    m_tela->novaEscolha();
}

void NovoRecebimentoModel::pedirFoco()
{
    Q_EMIT focoNaUnit();
}

// Without this the already-collected check in verificarLeitura() would go on refusing a unit that
// has just left storage.
void NovoRecebimentoModel::unitLimpa(const QString &codigo)
{
    m_unitsLidas.removeOne(codigo); // it may be read again
}

QCoro::Task<> NovoRecebimentoModel::onEnterUnit(QString codigo)
{
    return m_tela->lerPelaEstrada(std::move(codigo));
}

void NovoRecebimentoModel::aoTerminarLeitura()
{
    Q_EMIT focoNaUnit();
    Q_EMIT changed();
}

// Uses what the model already holds and asks the server nothing. The checks are given in order:
// the unit's invoice, an earlier read, then the room left. Their texts are functions, so a text is
// built when it is asked for.
std::optional<QString> NovoRecebimentoModel::verificarLeitura(const Leitura &leitura)
{
    return TelaDeLeitura::primeiraRecusa(
        {
            TelaDeLeitura::naoPertence([this](const QString &codigo) { return daNota(codigo); },
                                       [] {
                                           return tr3(u"Unit Não Pertence a essa NF"_s,
                                                      u"Unit no pertenece a esta GD"_s,
                                                      u"Unit does not belong to this NF"_s);
                                       }),
            TelaDeLeitura::jaLida(
                [this](const QString &codigo) { return m_unitsLidas.contains(codigo); },
                [] { return tr3(u"Unit Já Coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s); }),
            TelaDeLeitura::semSaldo([this] { return m_saldo < 1 || m_lote.posicoesLivres() < 1; },
                                    [] {
                                        // Either limit is enough: balance 5 with no free position
                                        // is refused, and so is balance 0 with 3 free; one of each
                                        // passes.
                                        return tr3(u"Saldo da NF atingido ou Lote sem Espaço"_s,
                                                   u"Saldo de GD alcanzado o Lote sin Espacio"_s,
                                                   u"NF Balance reached or Batch out of Space"_s);
                                    }),
        },
        leitura);
}

// Copies the lot, position, invoice and user into the record now, because the send may run later,
// when the members can already describe another choice.
VarianteDeLeitura::Envio NovoRecebimentoModel::prepararLeitura(const Leitura &leitura)
{
    m_leituraIniciada = true;
    Q_EMIT changed();
    DromikRecebimento registro;
    registro.idblocorecebimento = m_lote.idbloco;
    registro.idloterecebimento = m_lote.id;
    registro.codigobarraunit = leitura.codigo;
    registro.seqvagao = m_posicao;
    registro.idnfxml = m_nfSelecionada.id;
    registro.usuario = usuario();
    const QString coletada = leitura.digitada ? u"N"_s : u"S"_s;
    // Taken now: a read that waits its turn belongs to the lot it was read under.
    const GuardaResposta guardaLote = guardaDoLote();

    Envio envio;
    // Captures the client and the copied record instead of the model, so the send reads none of
    // the members that may have changed.
    envio.enviar = [api = &m_api, registro, coletada] { return api->recebimento().ColetarUnit(registro, coletada); };
    envio.aposSucesso = [this, registro, guardaNf = leitura.guarda, guardaLote] {
        return registrarColeta(registro, guardaNf, guardaLote);
    };
    return envio;
}

// The parameters are taken by value because the coroutine needs them after its waits. A changed
// invoice or lot skips its own update, while a model that is gone ends the work.
QCoro::Task<> NovoRecebimentoModel::registrarColeta(DromikRecebimento registro, GuardaResposta guardaNf,
                                                    GuardaResposta guardaLote)
{
    Api &api = m_api;
    // Recorded before the first wait, so a repeated read of the same code is already refused while
    // the figures are being reloaded.
    m_unitsLidas.append(registro.codigobarraunit);
    const QList<Nfxml> nfs = co_await api.recebimento().getNFXMLByIdLight(registro.idnfxml);
    if (!guardaNf.vivo())
        co_return;
    // The figures of a vehicle the clerk has left must not show under the new one.
    if (guardaNf.atual() && !nfs.isEmpty())
        aplicarNF(nfs.first());

    // Reads the lot of the record, not the lot chosen now, which may differ after the wait.
    const QList<Lote> lotes = co_await api.cadastro().getLoteById(registro.idloterecebimento);
    if (!guardaLote.vivo())
        co_return;
    // Choosing the fresh copy of the lot renews the free positions that verificarLeitura() tests
    // for the next unit.
    if (guardaLote.atual() && !lotes.isEmpty())
        m_lotes.escolher(lotes.first());
    // The first read of the vehicle starts its reading time.
    if (guardaNf.atual() && m_leitura.isEmpty()) {
        // Set only while empty: if the first collection ends here at 10:02 and the next at 10:05,
        // the time stays 10:02.
        m_leitura = agoraFormatado();
        Q_EMIT changed();
    }
}

VarianteDeLeitura::Textos NovoRecebimentoModel::textosDaLeitura() const
{
    // Designated initialisers must keep the order in which the fields of Textos are declared. The
    // texts are built on each call, not stored.
    return Textos{
        .tituloFalha = tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s),
        .prefixoRecusa
        = tr3(u"Falha ao coletar Unit: "_s, u"Fallo al recolectar Unit: "_s, u"Failed to collect Unit: "_s),
        .sucesso
        = tr3(u"Unit Coletada com sucesso"_s, u"Unit Recolectada con éxito"_s, u"Unit Collected successfully"_s),
        .ocupada = {},
    };
}

} // namespace dromik

#include "moc_novo_recebimento_model.cpp"
