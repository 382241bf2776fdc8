/*
 * Drives the choice of a trip, one of its invoices and the store into a sub-bay. Choosing a trip
 * runs setViagem(), which reads the invoices and fills m_viagem; the invoice list then works from
 * that copy without a server call. confirmacao() checks the form, fixes the record, asks the
 * question and hands the record to ArmazenarNota(). Two busy actions nest: m_confirmacao covers
 * the flow started by confirmar(), m_envio just the sending. Derived classes supply the filter,
 * the plate, the unit and the texts through virtual methods.
 */
#include "armazenagem_nota.h"

#include "Interfaces/recebimento_sub_bloco.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento_sub_bloco.h"
#include "api/api_viagem.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString tituloFalhaArmazenar()
{
    return tr3(u"Falha ao armazenar NF"_s, u"Error al almacenar GD"_s, u"Failed to store NF"_s);
}

} // namespace

ArmazenagemNota::ArmazenagemNota(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_cadeia(new CadeiaSubBlocos(servicos.cliente(), this))
    , m_viagens(this)
    , m_nfs(this)
    , m_confirmacao(new AcaoOcupada(this))
    , m_envio(new AcaoOcupada(this))
{
    // loading() reads m_envio, not m_confirmacao, so this is the action whose changes must be
    // passed on.
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &ArmazenagemNota::changed);
    m_cadeia->blocos().setCarregador(
        carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocoByTipoOperacaoExceptEmbarque));
    connect(m_cadeia, &CadeiaSubBlocos::changed, this, &ArmazenagemNota::changed);

    // The loader ignores the search text because the dropdown is set to filter locally.
    m_viagens.setCarregador([this](QString, qsizetype) { return carregarViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // A cleared field keeps the trip: only a choice changes it.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            lancarEmSegundoPlano(this, "invoices of the trip", [this, v = *viagem] { return setViagem(v); });
    });

    // These callbacks reach the pure virtual placaDe() and ofereceNota(), so they may run only
    // once the derived object is constructed, not from this constructor.
    m_nfs.setDescricao([this](const Nfxml &nf) { return entradaNF(nf); });
    m_nfs.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Nfxml>> {
        QList<Nfxml> nfs = m_viagem ? m_viagem->nfs : QList<Nfxml>{};
        // Filters a copy; m_viagem keeps the invoices that are not offered.
        nfs.removeIf([this](const Nfxml &nf) { return !ofereceNota(nf); });
        return listaPronta(std::move(nfs));
    });
    m_nfs.controlador()->setFiltroLocal(true);
    m_nfs.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        if (nf)
            escolherNota(*nf);
    });
}

ArmazenagemNota::~ArmazenagemNota() = default;

EntradaDropdown ArmazenagemNota::entradaNF(const Nfxml &nf) const
{
    EntradaDropdown entrada;
    entrada.chave = nf.toJson();
    entrada.titulo = placaDe(nf) + u" - "_s + nf.numserie;
    entrada.subtitulo = nf.descricaoproduto + u" - "_s + QString::number(nf.quantidade);
    entrada.vazia = nf.id == 0;
    entrada.destacada = nf.notafinalizada == u"1";
    // Search covers both lines: plate "ABC1D23", series "5", product "Soja" and quantity 40 give
    // "ABC1D23 - 5 Soja - 40".
    entrada.textoFiltro = entrada.titulo + u' ' + entrada.subtitulo;
    return entrada;
}

QCoro::Task<QList<Viagem>> ArmazenagemNota::carregarViagens()
{
    QList<Viagem> viagens = co_await soALista(m_api.viagem().ViagemGetNaoPossuiDataFinalSemNF());
    // Trips in operation: through the gate and not yet finished.
    viagens.removeIf([](const Viagem &viagem) {
        // A missing gate entry time and an empty one count the same: the trip is not in yet.
        return !viagem.dtfinaloperacao.isEmpty() || viagem.dtentradaportaria.value_or(QString()).isEmpty();
    });
    co_return viagens;
}

QCoro::Task<> ArmazenagemNota::setViagem(Viagem viagem)
{
    // The chosen invoice belongs to the trip being left, so it goes at once, before the new
    // invoices are in.
    limparNota();
    Q_EMIT changed();
    // Advanced before the delivery below is built on the same counter, so earlier reads become
    // outdated while this one is current.
    m_escolhaViagem.avancar();
    const EntregaAoDono entrega(this, lcRecebimento, u"invoices of trip %1"_s.arg(viagem.id), m_escolhaViagem,
                                u"another trip is chosen"_s);
    std::optional<QList<Nfxml>> nfs = co_await entrega(m_api.viagem().nfxmlGetByViagem(viagem.id));
    if (!nfs)
        co_return;
    // Trip and invoices are put in place together, so temViagem() does not turn true before the
    // list is in. A read that brings no list leaves m_viagem as it was.
    viagem.nfs = std::move(*nfs);
    m_viagem = std::move(viagem);
    Q_EMIT changed();
}

void ArmazenagemNota::escolherNota(const Nfxml &nf)
{
    // Stored before the hook runs, so an override already finds the new invoice in nfxm().
    m_nfxm = nf;
    aoEscolherNota(nf);
    Q_EMIT changed();
}

void ArmazenagemNota::limparNota()
{
    // The list's callback ignores a cleared choice, so clearing the field alone would leave the
    // invoice stored.
    m_nfxm.reset();
    m_nfs.limparEscolha();
}

void ArmazenagemNota::relerViagem()
{
    if (m_viagem)
        lancarEmSegundoPlano(this, "invoices of the trip", [this, v = *m_viagem] { return setViagem(v); });
}

void ArmazenagemNota::setModo(bool selecionarNota)
{
    m_selecionarNota = selecionarNota;
    Q_EMIT changed();
}

void ArmazenagemNota::setSelecionarNota()
{
    // Only the mode and the derived form state change; a trip or invoice already chosen stays.
    aoLimpar();
    setModo(true);
}

void ArmazenagemNota::limparEscolha()
{
    aoLimpar();
    setModo(false);
    limparNota();
    // The model keeps the trip; the field opens empty when the form comes back.
    m_viagens.limparEscolha();
    relerViagem();
    Q_EMIT changed();
}

void ArmazenagemNota::limparNF()
{
    // Unlike limparEscolha(), this stays in the invoice form and leaves the trip field filled,
    // ready for the next invoice.
    aoLimpar();
    setModo(true);
    limparNota();
    relerViagem();
    Q_EMIT changed();
}

bool ArmazenagemNota::isInvalid() const
{
    // Bay 3 with sub-bay 0 is invalid. Bay 3 with sub-bay 8 is valid with an invoice; without one
    // temUnit() decides, and the base class answers false.
    if (idBloco() == 0 || idSubBloco() == 0)
        return true;
    if (m_nfxm)
        return false;
    return !temUnit();
}

void ArmazenagemNota::confirmar()
{
    m_confirmacao->executar("store of the invoice", [this] { return confirmacao(); });
}

QCoro::Task<> ArmazenagemNota::confirmacao()
{
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    if (isInvalid()) {
        ui->alertar(tr3(u"Falha ao Realizar Recebimento"_s, u"Fallo al Recibir"_s, u"Failed to Receive"_s),
                    tr3(u"Preencha todos os dados antes de confirmar recebimento"_s,
                        u"Complete todos los datos antes de confirmar la recepción"_s,
                        u"Fill in all data before confirming receipt"_s));
        co_return;
    }
    // confirmacao() is public and can be awaited without m_confirmacao, so a store under way is
    // checked for here as well.
    if (loading())
        co_return;
    // What is stored is what stands at CONFIRMAR: a code scanned under the question does not change it.
    RecebimentoSubBloco registro;
    registro.idblocorecebimento = idBloco();
    registro.idsubblocorecebimento = idSubBloco();
    registro.codigobarraunit = codigoUnit();
    // An id of 0 means a store without an invoice; ArmazenarNota() then marks none as finished.
    registro.idnfxml = m_nfxm ? m_nfxm->id : 0;
    registro.usuario = m_sessao ? m_sessao->dados().usuario.nome : QString();
    const EntregaAoDono entrega(this, lcRecebimento, u"answer to the invoice store question"_s);
    const QString titulo = tr3(u"Armazenar NF"_s, u"Almacenar GD"_s, u"Store NF"_s);
    const QString texto = tr3(u"Confirmar?"_s, u"¿Confirmar?"_s, u"Confirm?"_s);
    const std::optional<bool> sim = co_await entrega(ui->confirmar(titulo, texto, textoSim(), textoNao()));
    // A question that delivers no answer is treated like a "no": nothing is sent.
    if (!sim || !*sim)
        co_return;
    AcaoOcupada::Tarefa tarefa = [this, registro] { return ArmazenarNota(registro); };
    // Awaiting the store keeps the confirmation busy until the server has answered, so the screen
    // stays held throughout.
    QCoro::Task<bool> acao = m_envio->aguardar(u"store of the invoice"_s, std::move(tarefa));
    co_await std::move(acao);
}

// Reports its own outcome: a success message on "OK", otherwise an alert with the server's text or
// the exception's. A failed store leaves the form as filled in, so it can be confirmed again.
QCoro::Task<> ArmazenagemNota::ArmazenarNota(RecebimentoSubBloco registro)
{
    const GuardaResposta guarda(this);
    UiPort *ui = m_ui;
    try {
        const QString resposta = co_await m_api.recebimentoSubBloco().ReceberNota(registro);
        if (!guarda)
            co_return;
        if (resposta == u"OK") {
            // The stored invoice leaves the list at once, before the trip's invoices are read again.
            if (m_viagem && registro.idnfxml != 0) {
                // Must come before limparNF(), whose re-read starts from a copy of m_viagem. If
                // that read brings no list, the mark set here remains.
                for (Nfxml &nf : m_viagem->nfs) {
                    if (nf.id == registro.idnfxml)
                        nf.notafinalizada = u"1"_s;
                }
            }
            limparNF();
            if (ui)
                ui->toastSucesso(textoSucesso());
        } else if (ui) {
            ui->alertar(tituloFalhaArmazenar(),
                        tr3(u"Falha ao armazenar NF: "_s, u"Error al almacenar GD: "_s, u"Failed to store NF: "_s)
                            + resposta);
        }
    } catch (const std::exception &erro) {
        // An exception can also arrive after this object is gone, so the guard is tested on this
        // path too.
        if (!guarda)
            co_return;
        const QString texto = QString::fromUtf8(erro.what());
        qCWarning(lcRecebimento).noquote() << "store of the invoice failed:" << texto;
        if (ui)
            ui->alertar(tituloFalhaArmazenar(), texto);
    }
}

} // namespace dromik

#include "moc_armazenagem_nota.cpp"
