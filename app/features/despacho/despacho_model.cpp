#include "despacho_model.h"

#include "despacho_carga_em_curso.h"
#include "utils/acao_ocupada.h"
#include "utils/logging.h"
#include "utils/nome_do_tipo.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

QString toString(DespachoModo modo)
{
    return modo == DespachoModo::porVano ? u"DespachoModo.porVano"_s : u"DespachoModo.lerUnits"_s;
}

QString toString(LeituraUnit leitura)
{
    switch (leitura) {
    case LeituraUnit::ignorada:
        return u"LeituraUnit.ignorada"_s;
    case LeituraUnit::repetida:
        return u"LeituraUnit.repetida"_s;
    case LeituraUnit::aceita:
        return u"LeituraUnit.aceita"_s;
    case LeituraUnit::pendenteDeAviso:
        return u"LeituraUnit.pendenteDeAviso"_s;
    case LeituraUnit::recusada:
        return u"LeituraUnit.recusada"_s;
    }
    return {};
}

const ProximaLingada &ProximaLingada::nenhuma()
{
    static const ProximaLingada valor;
    return valor;
}

const ResultadoDespacho &ResultadoDespacho::nadaEnviado()
{
    static const ResultadoDespacho valor{.ignorado = true};
    return valor;
}

DespachoModel::DespachoModel(std::shared_ptr<FonteDespacho> fonte, QString usuario, QObject *parent)
    : QObject(parent)
    , m_fonte(std::move(fonte))
    , m_usuario(std::move(usuario))
    , m_cargas(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_envio(new AcaoOcupada(this))
{
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &DespachoModel::changed);
}

int DespachoModel::carregamentos() const
{
    return m_cargas->emCurso();
}

bool DespachoModel::enviando() const
{
    return m_envio->ocupada();
}

template<class T>
QCoro::Task<> DespachoModel::carregar(std::function<bool()> atual, std::function<QCoro::Task<T>()> pedir,
                                      std::function<void(T)> aplicar, std::function<void(FalhaApiDespacho)> falhar)
{
    const QPointer<DespachoModel> self(this);
    const CargaEmCurso carga(this);
    std::optional<T> resposta;
    std::exception_ptr erro;
    try {
        QCoro::Task<T> chamada = pedir();
        resposta.emplace(co_await std::move(chamada));
    } catch (...) {
        erro = std::current_exception();
    }
    if (!self || !atual())
        co_return;
    if (resposta) {
        aplicar(std::move(*resposta));
        co_return;
    }
    FalhaApiDespacho f = falhaDe(erro);
    if (falhar)
        falhar(std::move(f));
    else
        m_falha = std::move(f);
}

std::function<bool()> DespachoModel::daGeracao(quint64 g) const
{
    return [this, g] { return m_geracao.valor() == g; };
}

std::function<bool()> DespachoModel::daGeracaoVano(quint64 g) const
{
    return [this, g] { return m_geracaoVano.valor() == g; };
}

FalhaApiDespacho DespachoModel::falhaDe(const std::exception_ptr &erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const FalhaApiDespacho &falha) {
        qCInfo(lcDespacho).noquote() << u"Falha: "_s + nomeDoTipo(falha);
        return falha;
    } catch (const std::exception &outro) {
        qCInfo(lcDespacho).noquote() << u"Falha: "_s + nomeDoTipo(outro);
    } catch (...) {
        qCInfo(lcDespacho).noquote() << u"Falha: desconhecida"_s;
    }
    return FalhaApiDespacho();
}

QList<ItemEmbarque> DespachoModel::ordenadas(QList<ItemEmbarque> itens)
{
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemEmbarque &a, const ItemEmbarque &b) { return a.sequencia < b.sequencia; });
    return itens;
}

quint64 DespachoModel::novaGeracao()
{
    m_falha.reset();
    return m_geracao.avancar();
}

quint64 DespachoModel::novaGeracaoVano()
{
    m_falha.reset();
    m_lotesVano.reset();
    m_falhaLotes.reset();
    m_loteForaDaSequencia.reset();
    return m_geracaoVano.avancar();
}

void DespachoModel::limparBodega()
{
    m_bodegas = {};
    m_bodega.reset();
    limparCamada();
}

void DespachoModel::limparCamada()
{
    m_camadas = {};
    m_camada.reset();
    limparSecuencia();
}

void DespachoModel::limparSecuencia()
{
    m_secuencias = {};
    m_secuencia.reset();
    limparLinha();
}

void DespachoModel::limparLinha()
{
    novaGeracaoVano();
    m_unitsLidas = {};
    m_linha.reset();
    m_falhaLinha.reset();
    m_idBloco.reset();
    m_idSubBloco.reset();
    m_subBlocos = {};
}

QCoro::Task<> DespachoModel::iniciar()
{
    const auto sempre = [] { return true; };
    const std::shared_ptr<FonteDespacho> fonte = m_fonte;
    // Started together, awaited one after the other: all three are under way before the first wait.
    QCoro::Task<> embarques = carregar<QList<EmbarqueOperacao>>(
        sempre, [fonte] { return fonte->carregarEmbarques(); },
        [this](QList<EmbarqueOperacao> lista) { m_embarques = std::move(lista); });
    QCoro::Task<> blocos = carregar<QList<Bloco>>(
        sempre, [fonte] { return fonte->carregarBlocos(); },
        [this](QList<Bloco> lista) { m_blocos = std::move(lista); });
    QCoro::Task<> sugestoes = carregarSugestoes();
    co_await std::move(embarques);
    co_await std::move(blocos);
    co_await std::move(sugestoes);
}

// Only suggestions: not counted among the loads, and a failure is only logged.
QCoro::Task<> DespachoModel::carregarSugestoes()
{
    const QPointer<DespachoModel> self(this);
    const std::shared_ptr<FonteDespacho> fonte = m_fonte;
    try {
        QCoro::Task<TurnosDespacho> chamadaTurnos = fonte->carregarTurnos();
        const TurnosDespacho turnos = co_await std::move(chamadaTurnos);
        if (!self || !turnos.diaturno)
            co_return;
        QCoro::Task<QList<CaminhaoDespacho>> chamada = fonte->carregarCaminhoes(turnos.diaturno->toQDateTime());
        QList<CaminhaoDespacho> caminhoes = co_await std::move(chamada);
        if (!self)
            co_return;
        m_caminhoes = std::move(caminhoes);
        notificar();
    } catch (...) {
        if (self)
            (void)falhaDe(std::current_exception());
    }
}

QCoro::Task<> DespachoModel::escolherNave(EmbarqueOperacao embarque)
{
    const quint64 g = novaGeracao();
    const qint64 id = embarque.id;
    m_embarque = std::move(embarque);
    limparBodega();
    co_await carregar<QList<qint64>>(
        daGeracao(g), [fonte = m_fonte, id] { return fonte->carregarPoroes(id); },
        [this](QList<qint64> bodegas) {
            std::sort(bodegas.begin(), bodegas.end());
            m_bodegas = std::move(bodegas);
        });
}

QCoro::Task<> DespachoModel::escolherBodega(qint64 bodega)
{
    if (!m_embarque)
        co_return;
    const quint64 g = novaGeracao();
    limparCamada();
    m_bodega = bodega;
    co_await carregar<QList<qint64>>(
        daGeracao(g), [fonte = m_fonte, id = m_embarque->id, bodega] { return fonte->carregarTiers(id, bodega); },
        [this](QList<qint64> camadas) {
            std::sort(camadas.begin(), camadas.end());
            m_camadas = std::move(camadas);
        });
}

QCoro::Task<> DespachoModel::escolherCamada(qint64 camada)
{
    if (!m_embarque || !m_bodega)
        co_return;
    const quint64 g = novaGeracao();
    limparSecuencia();
    m_camada = camada;
    co_await carregar<QList<ItemEmbarque>>(
        daGeracao(g),
        [fonte = m_fonte, id = m_embarque->id, bodega = *m_bodega, camada] {
            return fonte->carregarItens(id, bodega, camada);
        },
        [this](QList<ItemEmbarque> itens) { m_secuencias = ordenadas(std::move(itens)); });
}

QCoro::Task<> DespachoModel::escolherSecuencia(ItemEmbarque item)
{
    const QPointer<DespachoModel> self(this);
    const quint64 g = novaGeracao();
    limparLinha();
    const qint64 id = item.id;
    m_secuencia = std::move(item);
    co_await carregar<LinhaSequenciaDespacho>(
        daGeracao(g), [fonte = m_fonte, id] { return fonte->carregarLinhaSequencia(id); },
        [this](LinhaSequenciaDespacho linha) { m_linha = std::move(linha); },
        [this](FalhaApiDespacho falha) { m_falhaLinha = std::move(falha); });
    if (self && m_geracao.valor() == g && m_linha)
        co_await voltarASequencia();
}

QCoro::Task<> DespachoModel::voltarASequencia()
{
    if (!m_linha)
        co_return;
    const quint64 g = novaGeracaoVano();
    m_idBloco = m_linha->idbloco;
    m_idSubBloco = m_linha->idsubbloco;
    m_subBlocos = {};
    QCoro::Task<> subBlocos = carregarSubBlocos(g, *m_idBloco);
    QCoro::Task<> lotes = carregarLotes(g);
    co_await std::move(subBlocos);
    co_await std::move(lotes);
}

QCoro::Task<> DespachoModel::trocarBloco(qint64 idBloco)
{
    const quint64 g = novaGeracaoVano();
    m_idBloco = idBloco;
    m_idSubBloco.reset();
    m_subBlocos = {};
    co_await carregarSubBlocos(g, idBloco);
}

QCoro::Task<> DespachoModel::trocarSubBloco(qint64 idSubBloco)
{
    const quint64 g = novaGeracaoVano();
    m_idSubBloco = idSubBloco;
    co_await carregarLotes(g);
}

QCoro::Task<> DespachoModel::carregarSubBlocos(quint64 g, qint64 idBloco)
{
    co_await carregar<QList<Bloco>>(
        daGeracaoVano(g), [fonte = m_fonte, idBloco] { return fonte->carregarSubBlocos(idBloco); },
        [this](QList<Bloco> subBlocos) { m_subBlocos = std::move(subBlocos); });
}

QCoro::Task<> DespachoModel::carregarLotes(quint64 g)
{
    if (!m_linha || !m_idBloco || !m_idSubBloco)
        co_return;
    co_await carregar<QList<LoteVano>>(
        daGeracaoVano(g),
        [fonte = m_fonte, bloco = *m_idBloco, subBloco = *m_idSubBloco, item = m_linha->iditemembarque] {
            return fonte->carregarLotesVano(bloco, subBloco, item);
        },
        [this](QList<LoteVano> lotes) { m_lotesVano = std::move(lotes); },
        [this](FalhaApiDespacho falha) {
            m_lotesVano = QList<LoteVano>();
            m_falhaLotes = std::move(falha);
        });
}

} // namespace dromik
