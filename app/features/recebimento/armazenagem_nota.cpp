#include "armazenagem_nota.h"

#include "Interfaces/recebimento_sub_bloco.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento_sub_bloco.h"
#include "api/api_viagem.h"
#include "class/sessao_usuario.h"
#include "components/carregador_api.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// A list already at hand, for a drop-down that loads nothing.
template<class R> QCoro::Task<QList<R>> listaPronta(QList<R> registros)
{
    co_return registros;
}

QString tituloFalhaArmazenar()
{
    return tr3(u"Falha ao armazenar NF"_s, u"Error al almacenar GD"_s, u"Failed to store NF"_s);
}

} // namespace

ArmazenagemNota::ArmazenagemNota(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.api)
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_blocos(this)
    , m_viagens(this)
    , m_nfs(this)
    , m_confirmacao(new AcaoOcupada(this))
    , m_envio(new AcaoOcupada(this))
{
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &ArmazenagemNota::changed);
    m_blocos.setCarregador(
        carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocoByTipoOperacaoExceptEmbarque));
    m_blocos.controlador()->setFiltroLocal(true);
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (!bloco)
            return;
        setBloco(bloco->id);
        iniciarAcao(this, "sub-bays of the bay", [this] { return getSubvaos(); });
    });

    m_viagens.setCarregador([this](QString, qsizetype) { return carregarViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // A cleared field keeps the trip: only a choice changes it.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            iniciarAcao(this, "invoices of the trip", [this, v = *viagem] { return setViagem(v); });
    });

    m_nfs.setDescricao([this](const Nfxml &nf) { return entradaNF(nf); });
    m_nfs.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Nfxml>> {
        QList<Nfxml> nfs = m_viagem ? m_viagem->nfs : QList<Nfxml>{};
        nfs.removeIf([this](const Nfxml &nf) { return !ofereceNota(nf); });
        return listaPronta(std::move(nfs));
    });
    m_nfs.controlador()->setFiltroLocal(true);
    m_nfs.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        if (nf)
            escolherNota(*nf);
    });

    criarNivel(0, {});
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
    entrada.textoFiltro = entrada.titulo + u' ' + entrada.subtitulo;
    return entrada;
}

QVariantList ArmazenagemNota::niveisSubBloco() const
{
    QVariantList niveis;
    for (const Nivel &nivel : m_niveis) {
        if (!nivel.blocos->isEmpty())
            niveis.append(QVariant::fromValue(nivel.dropdown->controlador()));
    }
    return niveis;
}

QList<std::pair<qint64, QList<Bloco>>> ArmazenagemNota::subvaosFilhos() const
{
    QList<std::pair<qint64, QList<Bloco>>> filhos;
    for (size_t i = 1; i < m_niveis.size(); ++i)
        filhos.append({m_niveis[i].idPai, *m_niveis[i].blocos});
    return filhos;
}

void ArmazenagemNota::criarNivel(qint64 idPai, QList<Bloco> blocos)
{
    const bool primeiro = m_niveis.empty();
    Nivel nivel;
    nivel.idPai = idPai;
    *nivel.blocos = std::move(blocos);
    nivel.dropdown = std::make_unique<DropdownDe<Bloco>>(this);
    nivel.dropdown->setCarregador([lista = nivel.blocos](QString, qsizetype) { return listaPronta(*lista); });
    nivel.dropdown->controlador()->setFiltroLocal(true);
    nivel.dropdown->setAoEscolher([this, primeiro](const std::optional<Bloco> &bloco) {
        if (bloco)
            setSubBloco(bloco->id, primeiro);
    });
    m_niveis.push_back(std::move(nivel));
}

void ArmazenagemNota::removerNiveisAbaixo(size_t primeiro)
{
    while (m_niveis.size() > primeiro) {
        // The view may still hold it until it hears of the change.
        m_niveis.back().dropdown->controlador()->deleteLater();
        m_niveis.pop_back();
    }
}

void ArmazenagemNota::setBloco(qint64 id)
{
    m_escolhaBloco.avancar();
    m_escolhaNivel.avancar();
    m_idBloco = id;
    m_idSubBloco = 0;
    m_niveis.front().blocos->clear();
    m_niveis.front().dropdown->limparEscolha();
    removerNiveisAbaixo(1);
    Q_EMIT niveisChanged();
    Q_EMIT changed();
}

QCoro::Task<> ArmazenagemNota::getSubvaos()
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaBloco);
    const qint64 id = m_idBloco;
    QList<Bloco> subvaos = co_await api->cadastro().CarregarSubBlocosByBloco(id);
    if (!guarda) {
        if (guarda.vivo())
            qCDebug(lcRecebimento) << "sub-bays of bay" << id << "dropped: another bay is chosen";
        co_return;
    }
    *m_niveis.front().blocos = std::move(subvaos);
    Q_EMIT niveisChanged();
    Q_EMIT changed();
}

void ArmazenagemNota::setSubBloco(qint64 id, bool isFirstSubBloco)
{
    m_idSubBloco = id;
    if (isFirstSubBloco && m_niveis.size() > 1) {
        removerNiveisAbaixo(1);
        Q_EMIT niveisChanged();
    }
    if (isFirstSubBloco)
        m_escolhaNivel.avancar();
    Q_EMIT changed();
    iniciarAcao(this, "sub-bays of the sub-bay", [this, id] { return getSubvaosByIdSubBloco(id); });
}

QCoro::Task<> ArmazenagemNota::getSubvaosByIdSubBloco(qint64 id)
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaNivel);
    QList<Bloco> filhos = co_await api->cadastro().CarregarSubBlocosBySubBloco(id);
    if (!guarda) {
        if (guarda.vivo())
            qCDebug(lcRecebimento) << "sub-bays of sub-bay" << id << "dropped: the levels above changed";
        co_return;
    }
    // Filed under the sub-bay that asked, whichever is chosen now.
    const bool jaAberto
        = std::any_of(m_niveis.begin() + 1, m_niveis.end(), [id](const Nivel &nivel) { return nivel.idPai == id; });
    if (filhos.isEmpty() || jaAberto)
        co_return;
    criarNivel(id, std::move(filhos));
    Q_EMIT niveisChanged();
    Q_EMIT changed();
}

QCoro::Task<QList<Viagem>> ArmazenagemNota::carregarViagens()
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return {};
    QList<Viagem> viagens = co_await api->viagem().ViagemGetNaoPossuiDataFinalSemNF();
    // Trips in operation: through the gate and not yet finished.
    viagens.removeIf([](const Viagem &viagem) {
        return !viagem.dtfinaloperacao.isEmpty() || viagem.dtentradaportaria.value_or(QString()).isEmpty();
    });
    co_return viagens;
}

QCoro::Task<> ArmazenagemNota::setViagem(Viagem viagem)
{
    limparNota();
    Q_EMIT changed();
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    m_escolhaViagem.avancar();
    const GuardaResposta guarda(this, &m_escolhaViagem);
    viagem.nfs = co_await api->viagem().nfxmlGetByViagem(viagem.id);
    if (!guarda) {
        if (guarda.vivo())
            qCDebug(lcRecebimento) << "invoices of trip" << viagem.id << "dropped: another trip is chosen";
        co_return;
    }
    m_viagem = std::move(viagem);
    Q_EMIT changed();
}

void ArmazenagemNota::escolherNota(const Nfxml &nf)
{
    m_nfxm = nf;
    aoEscolherNota(nf);
    Q_EMIT changed();
}

void ArmazenagemNota::limparNota()
{
    m_nfxm.reset();
    m_nfs.limparEscolha();
}

void ArmazenagemNota::relerViagem()
{
    if (m_viagem)
        iniciarAcao(this, "invoices of the trip", [this, v = *m_viagem] { return setViagem(v); });
}

void ArmazenagemNota::setModo(bool selecionarNota)
{
    m_selecionarNota = selecionarNota;
    Q_EMIT changed();
}

void ArmazenagemNota::setSelecionarNota()
{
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
    aoLimpar();
    setModo(true);
    limparNota();
    relerViagem();
    Q_EMIT changed();
}

bool ArmazenagemNota::isInvalid() const
{
    if (m_idBloco == 0 || m_idSubBloco == 0)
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
    if (loading())
        co_return;
    const QPointer<ArmazenagemNota> self(this);
    const bool sim
        = co_await ui->confirmar(tr3(u"Armazenar NF"_s, u"Almacenar GD"_s, u"Store NF"_s),
                                 tr3(u"Confirmar?"_s, u"¿Confirmar?"_s, u"Confirm?"_s), textoSim(), textoNao());
    if (!self || !sim)
        co_return;
    co_await m_envio->aguardar(u"store of the invoice"_s, [this] { return ArmazenarNota(); });
}

QCoro::Task<> ArmazenagemNota::ArmazenarNota()
{
    const QPointer<ArmazenagemNota> self(this);
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    RecebimentoSubBloco registro;
    registro.idblocorecebimento = m_idBloco;
    registro.idsubblocorecebimento = m_idSubBloco;
    registro.codigobarraunit = codigoUnit();
    registro.idnfxml = m_nfxm ? m_nfxm->id : 0;
    registro.usuario = m_sessao ? m_sessao->dados().usuario.nome : QString();
    try {
        if (!api)
            throw std::runtime_error("no REST client");
        const QString resposta = co_await api->recebimentoSubBloco().ReceberNota(registro);
        if (!self)
            co_return;
        if (resposta == u"OK") {
            // The stored invoice leaves the list at once, before the trip's invoices are read again.
            if (m_viagem && m_nfxm) {
                for (Nfxml &nf : m_viagem->nfs) {
                    if (nf.id == m_nfxm->id)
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
        if (!self)
            co_return;
        const QString texto = QString::fromUtf8(erro.what());
        qCWarning(lcRecebimento).noquote() << "store of the invoice failed:" << texto;
        if (ui)
            ui->alertar(tituloFalhaArmazenar(), texto);
    }
}

} // namespace dromik

#include "moc_armazenagem_nota.cpp"
