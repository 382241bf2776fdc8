/*
 * Drives the header of a vehicle receiving form as a chain of choices. The trip type resets the
 * form and decides which vehicles are searched; the vehicle brings its invoice figures, its units
 * and, for trip type 2, its schedule. m_nfSelecionada always holds an invoice, and id 0 means that
 * none is chosen, which the button conditions and the unit load test. setNF advances the vehicle
 * counter before anything is requested, so late answers for a former vehicle are dropped. The
 * three discharge buttons share one busy flag and record their times through m_descarga in a fixed
 * order.
 */
#include "recebimento_veiculo_base.h"

#include "Interfaces/descarga.h"
#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api/api_tally.h"
#include "api/api_viagem.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "components/terminal/modais_terrestres.h"
#include "environment/flavor_config.h"
#include "localization/app_localizations.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"
#include "utils/string_utils.h"

#include <QDateTime>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Every number 0 and every text "" (not absent), as the form's "no vehicle".
Nfxml notaVazia()
{
    return Nfxml::fromJson("{}");
}

} // namespace

RecebimentoVeiculoBase::RecebimentoVeiculoBase(const Servicos &servicos, QObject *parent)
    : ModeloUnitsLidas(servicos, parent)
    , m_tiposViagem(this)
    , m_veiculos(this)
    , m_posicoes(this)
    , m_lotes(this)
    , m_botoes(new AcaoOcupada(this))
    , m_descarga(new DescargaDoVeiculo(m_api, this))
    , m_nfSelecionada(notaVazia())
{
    // The busy flag and the discharge times are read through properties of this model that notify
    // with changed, so the signals of both helpers are forwarded. Without this, bindings on
    // processando or on the discharge fields would keep their old values.
    connect(m_botoes, &AcaoOcupada::ocupadaChanged, this, &RecebimentoVeiculoBase::changed);
    connect(m_descarga, &DescargaDoVeiculo::changed, this, &RecebimentoVeiculoBase::changed);

    m_tiposViagem.setCarregador([this](QString, qsizetype) { return carregarTiposViagem(); });
    m_tiposViagem.controlador()->setFiltroLocal(true);
    // A cleared choice goes through the same setter with a default ModalModel, so the form is
    // reset in that case too.
    m_tiposViagem.setAoEscolher(
        [this](const std::optional<ModalModel> &modal) { setSelectedTipoViagem(modal.value_or(ModalModel{})); });

    m_veiculos.setDescricao(&RecebimentoVeiculoBase::entradaVeiculo);
    // The only list here without a local filter: the typed plate goes into the request itself.
    m_veiculos.setCarregador([this](QString placa, qsizetype) { return carregarVeiculos(std::move(placa)); });
    m_veiculos.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        if (nf)
            escolherVeiculo(*nf);
    });

    m_posicoes.setCarregador([](QString, qsizetype) -> QCoro::Task<QList<qint64>> {
        QList<qint64> posicoes;
        // Offers 1 to 64, both included. 0 is not in the list and stands for no position.
        for (qint64 p = 1; p <= ultimaPosicao; ++p)
            posicoes.append(p);
        co_return posicoes;
    });
    m_posicoes.controlador()->setFiltroLocal(true);
    m_posicoes.setAoEscolher([this](const std::optional<qint64> &p) { setPosicao(p.value_or(0)); });

    m_lotes.setCarregador([this](QString, qsizetype) { return carregarLotes(); });
    m_lotes.controlador()->setFiltroLocal(true);
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setLote(lote.value_or(Lote::empty)); });
}

QString RecebimentoVeiculoBase::agoraFormatado()
{
    return StringUtils::formatDateTime(QDateTime::currentDateTime());
}

void RecebimentoVeiculoBase::definirLeituraIniciada(bool iniciada)
{
    // Signals on every call, even when the flag keeps its value.
    m_leituraIniciada = iniciada;
    Q_EMIT changed();
}

QString RecebimentoVeiculoBase::prefixoErroBotao() const
{
    return textosDoDromik().errorLabel() + u": "_s;
}

bool RecebimentoVeiculoBase::preDescargaPronta() const
{
    // The three conditions form a sequence: pre-discharge needs its own time still empty, the
    // start needs the pre-discharge time, and the end needs the start time. A button stops being
    // ready once its own time is filled in.
    return m_nfSelecionada.id != 0 && m_descarga->preDescarga().isEmpty();
}

// Compares the text, not a number: after resetDados clears the field it is "" and does not pass
// for a balance of zero. It is virtual, so a form can set another condition for the start.
bool RecebimentoVeiculoBase::inicioDescargaPronta() const
{
    // Every unit of the invoice received: the balance field shows exactly "0".
    return m_nfSelecionada.id != 0 && m_descarga->inicio().isEmpty() && !m_descarga->preDescarga().isEmpty()
        && m_saldoTexto == u"0";
}

bool RecebimentoVeiculoBase::fimDescargaPronta() const
{
    return m_nfSelecionada.id != 0 && m_descarga->fim().isEmpty() && !m_descarga->inicio().isEmpty();
}

EntradaDropdown RecebimentoVeiculoBase::entradaVeiculo(const Nfxml &nf)
{
    // Starts from the common description and replaces only the title for rail. A wagon with
    // seqvagao 7 gets its plate followed by " Posição:7"; an absent position shows as 0.
    EntradaDropdown entrada = descrever(nf);
    // A wagon is told from the others of its train by its position.
    if (nf.idmodal == 1)
        entrada.titulo = nf.placaValida() + u" Posição:"_s + QString::number(nf.seqvagao.value_or(0));
    return entrada;
}

// Vessels are not received by vehicle.
QCoro::Task<QList<ModalModel>> RecebimentoVeiculoBase::carregarTiposViagem()
{
    return modaisSemMaritimo(&m_api);
}

QCoro::Task<QList<Nfxml>> RecebimentoVeiculoBase::carregarVeiculos(QString placa)
{
    Api &api = m_api;
    // The trip type and the vehicle chosen when the list asked decide, whatever is chosen by the answer.
    const qint64 tipo = m_selectedTipoViagem.id;
    // 0 when no vehicle is chosen.
    const qint64 escolhida = m_nfSelecionada.id;
    QList<Nfxml> nfs;
    // Not one conditional expression: g++ 12 mishandles co_await inside one.
    if (tipo == 1)
        nfs = co_await api.recebimento().PesquisarNFsEmOperacaoFerro(placa);
    else
        nfs = co_await api.recebimento().PesquisarNFsEmOperacao(placa);
    // Only the typed text is put in upper case, and the comparison below is case-sensitive. An
    // empty search matches every plate.
    const QString busca = placa.toUpper();
    // Inside the terminal (through the gate in, not yet out), of the chosen trip type, not the one chosen.
    nfs.removeIf([&](const Nfxml &nf) {
        return !nf.dtsaidaportaria.isEmpty() || nf.dtentradaportaria.isEmpty() || nf.idmodal != tipo
            || nf.id == escolhida || !nf.placaValida().contains(busca);
    });
    co_return nfs;
}

QCoro::Task<QList<Lote>> RecebimentoVeiculoBase::carregarLotes()
{
    const qint64 idproduto = m_nfSelecionada.idproduto;
    QList<Lote> lotes = co_await soALista(m_api.cadastro().CarregarLotesByTipoOperacaoExceptEmbarque());
    // With product 5 on the invoice, a lot of product 5 stays, and a lot of product 8 stays only
    // if its generico is 1.
    lotes.removeIf([idproduto](const Lote &lote) { return lote.idproduto != idproduto && lote.generico != 1; });
    co_return lotes;
}

void RecebimentoVeiculoBase::setSelectedTipoViagem(const ModalModel &modal)
{
    // Set before the reset, because choosing the empty invoice there runs code that asks
    // posicaoVisivel, which must answer for the new type.
    m_selectedTipoViagem = modal;
    resetDados();
    Q_EMIT changed();
}

void RecebimentoVeiculoBase::resetDados()
{
    // The texts are cleared before the empty invoice is chosen below, since that choice writes the
    // balance and received fields again; clearing afterwards would wipe them. The storage lot is
    // not part of the reset.
    for (QString *texto :
         {&m_nfe, &m_gateIn, &m_leitura, &m_agendamentoTexto, &m_recebidaTexto, &m_saldoTexto, &m_produto})
        texto->clear();
    m_descarga->limpar();
    m_agendamento = Agendamento{};
    m_nfSelecionada = notaVazia();
    // The vehicle list is always on the form: choosing the empty invoice leaves "0" and "0".
    m_veiculos.escolher(m_nfSelecionada);
    // Whatever the new trip type: a wagon position left from rail must not go out with road reads.
    m_posicoes.escolher(0);
    // Also set directly, so the position is 0 without relying on the list to report its choice
    // back.
    m_posicao = 0;
    Q_EMIT changed();
}

void RecebimentoVeiculoBase::escolherVeiculo(const Nfxml &nf)
{
    definirLeituraIniciada(false);
    m_nfe = nf.numserie;
    m_gateIn = StringUtils::formatIsoDateTime(nf.dtentradaportaria);
    // The invoice is copied into the task, which may still be running after the caller's reference
    // is gone.
    lancarEmSegundoPlano(
        this, "data of the vehicle", [this, nf] { return changeVeiculo(nf); }, {},
        // A failed lookup leaves the clerk where the reading goes on.
        [this] { pedirFoco(); });
    // Taken from the chosen invoice, outside the lookup, so the figures do not depend on its
    // success. With 30 units and 12 received, the balance is 18.
    setSaldo(nf.quantidadeunit - nf.quantidadeunitrecebida);
    setRecebida(nf.quantidadeunitrecebida);
}

QCoro::Task<> RecebimentoVeiculoBase::changeVeiculo(Nfxml nf)
{
    // Comes first: it stores the invoice that the next lines read, and it advances the vehicle
    // counter, so the guard taken further down belongs to this vehicle.
    setNF(nf);
    m_gateIn = StringUtils::formatIsoDateTime(m_nfSelecionada.dtentradaportaria);
    m_produto = m_nfSelecionada.descricaoproduto;
    m_descarga->mostrar(nf);
    resetDadosVeiculoFerro();
    Q_EMIT changed();

    if (nf.idmodal != 2)
        co_return;
    const EntregaAoDono entrega(guardaDoVeiculo(), lcRecebimento, u"schedule of invoice %1"_s.arg(nf.id),
                                u"another vehicle is chosen"_s);
    const std::optional<QList<Agendamento>> agendamentos
        = co_await entrega(m_api.agendamento().getAgendamento(nf.placaValida(), nf.danfe));
    if (!agendamentos || agendamentos->isEmpty())
        co_return;
    // If the answer holds several schedules, only the first is used.
    m_agendamento = agendamentos->first();
    m_agendamentoTexto = StringUtils::formatIsoDateTime(m_agendamento.datahoraagenda);
    Q_EMIT changed();
}

void RecebimentoVeiculoBase::resetDadosVeiculoFerro()
{
    // On rail the wagon position recorded in the invoice is preselected, or 0 if it has none.
    if (posicaoVisivel())
        m_posicoes.escolher(m_nfSelecionada.seqvagao.value_or(0));
}

void RecebimentoVeiculoBase::setNF(const Nfxml &nf)
{
    // Advanced before anything else, so that answers still on their way for the former vehicle no
    // longer pass their guards.
    m_escolhaVeiculo.avancar();
    // Called while m_nfSelecionada is still the former invoice; an override that reads it sees the
    // old one.
    aoEscolherNota();
    m_nfSelecionada = nf;
    // Until the new vehicle's units arrive no read may pass against the previous vehicle's.
    mostrarUnitsNF({});
    m_leitura.clear();
    // Started after the assignment above, because lerUnitsNF takes the invoice id from
    // m_nfSelecionada.
    lancarEmSegundoPlano(
        this, "units of the vehicle", [this] { return CarregarUnitsNF(); }, {}, [this] { pedirFoco(); });
    Q_EMIT changed();
}

QCoro::Task<ResultadoAcao> RecebimentoVeiculoBase::lerUnitsNF()
{
    const qint64 id = m_nfSelecionada.id;
    // The empty invoice has no units to ask for.
    if (id == 0)
        co_return ResultadoAcao::feita();
    const EntregaAoDono entrega(guardaDoVeiculo(), lcRecebimento, u"units of invoice %1"_s.arg(id),
                                u"another vehicle is chosen"_s);
    std::optional<Carregado<QList<UnitsNF>>> units = co_await entrega(m_api.recebimento().UnitNotaByNfxml(id));
    // No value means the answer was not handed over, as when another vehicle was chosen. That is
    // reported as ignored rather than failed, so it stays apart from a load that really failed.
    if (!units)
        co_return ResultadoAcao::ignorado();
    if (units->falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    // The read time is that of the first unit. It must be taken before the list is moved away
    // below, and the empty case is tested because first() needs at least one element.
    m_leitura = units->isEmpty() ? QString() : StringUtils::formatIsoDateTime(units->first().dtdescarga);
    mostrarUnitsNF(std::move(*units));
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void RecebimentoVeiculoBase::setLote(const Lote &lote)
{
    // The same lot read again from the server is no new choice: its answers still hold.
    if (lote.id != m_lote.id)
        m_escolhaLote.avancar();
    // Stored even when the id is the same, so that fields refreshed by the server replace the old
    // ones.
    m_lote = lote;
    Q_EMIT changed();
}

void RecebimentoVeiculoBase::setPosicao(qint64 posicao)
{
    definirPropriedade(this, m_posicao, posicao, &RecebimentoVeiculoBase::changed);
}

void RecebimentoVeiculoBase::confirmarPreDescarga()
{
    confirmarMomento("pre-discharge", DescargaDoVeiculo::Momento::preDescarga);
}

void RecebimentoVeiculoBase::confirmarInicioDescarga()
{
    confirmarMomento("start of discharge", DescargaDoVeiculo::Momento::inicio);
}

void RecebimentoVeiculoBase::confirmarFimDescarga()
{
    confirmarMomento("end of discharge", DescargaDoVeiculo::Momento::fim);
}

void RecebimentoVeiculoBase::confirmarMomento(const char *nome, DescargaDoVeiculo::Momento momento)
{
    // A tap while any button of the form works does nothing: a double tap sends one request.
    m_botoes->executar(QString::fromLatin1(nome), [this, momento] { return registrarMomento(momento); });
}

QCoro::Task<> RecebimentoVeiculoBase::registrarMomento(DescargaDoVeiculo::Momento momento)
{
    using Momento = DescargaDoVeiculo::Momento;
    // Evaluated when the action runs, not when the button was drawn, so a time recorded or a
    // vehicle changed since then counts.
    const bool pronto = momento == Momento::preDescarga ? preDescargaPronta()
        : momento == Momento::inicio                    ? inicioDescargaPronta()
                                                        : fimDescargaPronta();
    // A grey button: the tap checks again and does nothing.
    if (!pronto)
        co_return;
    // Taken before the wait, so it stands for the vehicle whose button was tapped.
    const GuardaResposta guarda = guardaDoVeiculo();
    const std::optional<QString> recusa
        = co_await m_descarga->registrar(momento, m_nfSelecionada.idviagem, usuario(), guarda);
    // vivo() is tested before m_ui, a member of this model, which may be gone after the wait. The
    // guard itself is not tested, so a refusal is shown even if another vehicle was chosen
    // meanwhile.
    if (recusa && guarda.vivo() && m_ui)
        m_ui->alertar(textosDoDromik().errorLabel(), prefixoErroBotao() + *recusa);
}

std::function<QCoro::Task<>()> RecebimentoVeiculoBase::recargaAposLimpeza()
{
    // Both guards are taken when this function is built, so a change of vehicle or lot before the
    // reload ends can be noticed. They are separate because either choice can change without the
    // other.
    return [this, guardaNf = guardaDoVeiculo(), guardaLote = guardaDoLote()] {
        return recarregarNotaELote(m_nfSelecionada.id, guardaNf, &m_lotes, m_lote.id, guardaLote);
    };
}

} // namespace dromik

#include "moc_recebimento_veiculo_base.cpp"
