#include "despacho_tela.h"

#include "api/api.h"
#include "class/sessao_usuario.h"
#include "components/carregador_api.h"
#include "components/ui_port.h"
#include "fonte_despacho_api.h"
#include "localization/tr3.h"
#include "rotulos_despacho.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QCoroSignal>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoUnitDeOutroLote(u"qrc:/Dromik/Despacho/DialogoUnitDeOutroLote.qml"_s);

EntradaDropdown entrada(QString chave, QString titulo)
{
    EntradaDropdown e;
    e.chave = std::move(chave);
    e.textoFiltro = titulo;
    e.titulo = std::move(titulo);
    return e;
}

EntradaDropdown entradaNumero(const qint64 &numero)
{
    return entrada(QString::number(numero), QString::number(numero));
}

EntradaDropdown entradaBloco(const Bloco &bloco)
{
    return entrada(QString::number(bloco.id), bloco.nome);
}

QString usuarioDe(const Servicos &servicos)
{
    return servicos.sessao ? servicos.sessao->dados().usuario.username : QString();
}

// Shows `valor` in the drop-down without its handler (the caller holds the guard); clears it for none.
template<class T, class Chave> void mostrar(DropdownDe<T> &dropdown, const std::optional<T> &valor, Chave chave)
{
    const std::optional<EntradaDropdown> &atual = dropdown.controlador()->escolhida();
    if (!valor) {
        if (atual)
            dropdown.limparEscolha();
        return;
    }
    if (!atual || atual->chave != chave(*valor))
        dropdown.escolher(*valor);
}

template<class T> std::optional<T> comId(const QList<T> &lista, std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    const auto achado = std::find_if(lista.cbegin(), lista.cend(), [&](const T &r) { return r.id == *id; });
    return achado == lista.cend() ? std::nullopt : std::optional<T>(*achado);
}

} // namespace

DespachoTela::DespachoTela(QObject *parent)
    : DespachoTela(Servicos::doProcesso(), std::make_shared<FonteDespachoApi>(Servicos::doProcesso().cliente()), parent)
{ }

DespachoTela::DespachoTela(const Servicos &servicos, std::shared_ptr<FonteDespacho> fonte, QObject *parent)
    : QObject(parent)
    , m_model(new DespachoModel(std::move(fonte), usuarioDe(servicos), this))
    , m_ui(servicos.ui)
    // Read once: the right does not change while the screen is open.
    , m_mostrarDespachosDoTurno(servicos.cliente().verificarRecursoUsuario(u"tela-despachos-turno"_s))
    , m_naves(this)
    , m_poroes(this)
    , m_tiers(this)
    , m_sequencias(this)
    , m_blocos(this)
    , m_subBlocos(this)
{
    ligarListas();
    connect(m_model, &DespachoModel::changed, this, [this] {
        mostrarEscolhas();
        atualizarListas();
        Q_EMIT changed();
    });
}

void DespachoTela::ligarListas()
{
    m_naves.setDescricao([](const EmbarqueOperacao &op) {
        return entrada(QString::number(op.id), op.nomenavio + u" - "_s + op.numeroviagem);
    });
    m_poroes.setDescricao(&entradaNumero);
    m_tiers.setDescricao(&entradaNumero);
    m_sequencias.setDescricao([](const ItemEmbarque &item) {
        return entrada(QString::number(item.id),
                       QString::number(item.sequencia) + u" · "_s + tr3(u"Remessa"_s, u"Entrega"_s, u"Shipment"_s)
                           + u' ' + item.remessa);
    });
    m_blocos.setDescricao(&entradaBloco);
    m_subBlocos.setDescricao(&entradaBloco);

    m_naves.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->embarques()); });
    m_poroes.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->bodegas()); });
    m_tiers.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->camadas()); });
    m_sequencias.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->secuencias()); });
    m_blocos.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->blocos()); });
    m_subBlocos.setCarregador([this](QString, qsizetype) { return listaPronta(m_model->subBlocos()); });
    for (DropdownBusca *d : {naves(), poroes(), tiers(), sequencias(), blocos(), subBlocos()})
        d->setFiltroLocal(true);

    // A choice starts its load without waiting; clearing a drop-down chooses nothing.
    const auto escolha = [this]<class T>(DropdownDe<T> &dropdown, auto acao) {
        dropdown.setAoEscolher([this, acao](const std::optional<T> &valor) {
            if (m_mostrando || !valor)
                return;
            iniciarFluxo(u"despacho: escolha"_s, [acao, valor = *valor]() { return acao(valor); });
        });
    };
    escolha(m_naves, [this](const EmbarqueOperacao &op) { return m_model->escolherNave(op); });
    escolha(m_poroes, [this](const qint64 &porao) { return m_model->escolherBodega(porao); });
    escolha(m_tiers, [this](const qint64 &tier) { return m_model->escolherCamada(tier); });
    escolha(m_sequencias, [this](const ItemEmbarque &item) { return m_model->escolherSecuencia(item); });
    escolha(m_blocos, [this](const Bloco &bloco) {
        m_loteEscolhido.reset();
        Q_EMIT changed();
        return m_model->trocarBloco(bloco.id);
    });
    escolha(m_subBlocos, [this](const Bloco &subBloco) {
        m_loteEscolhido.reset();
        Q_EMIT changed();
        return m_model->trocarSubBloco(subBloco.id);
    });
}

void DespachoTela::mostrarEscolhas()
{
    m_mostrando = true;
    const auto porId = [](const auto &r) { return QString::number(r.id); };
    const auto numero = [](const qint64 &n) { return QString::number(n); };
    mostrar(m_naves, m_model->embarque(), porId);
    mostrar(m_poroes, m_model->bodega(), numero);
    mostrar(m_tiers, m_model->camada(), numero);
    mostrar(m_sequencias, m_model->secuencia(), porId);
    mostrar(m_blocos, comId(m_model->blocos(), m_model->idBloco()), porId);
    mostrar(m_subBlocos, comId(m_model->subBlocos(), m_model->idSubBloco()), porId);
    m_mostrando = false;
}

void DespachoTela::atualizarListas()
{
    LinhaDespachoVista linha
        = vistaDaLinha(m_model->linha(), m_model->falhaLinha(), m_model->unitsLivresDoLote(), porVano());
    if (linha != m_linha) {
        m_linha = std::move(linha);
        Q_EMIT linhaChanged();
    }

    QList<LoteDoVano> lotes;
    const QString livres
        = tr3(u"Units livres no SubVão"_s, u"Units libres en el vano"_s, u"Free units in the SubBay"_s);
    for (const LoteVano &l : m_model->lotesVano().value_or(QList<LoteVano>()))
        lotes.append({l.lote, livres + u": "_s + QString::number(l.qtdunit)});
    if (lotes != m_lotesVano) {
        m_lotesVano = std::move(lotes);
        Q_EMIT lotesVanoChanged();
    }

    QList<UnitLidaVista> units;
    const QString fora = tr3(u"fora"_s, u"fuera"_s, u"out"_s);
    for (const UnitLida &u : m_model->unitsLidas())
        units.append({u.codigo, localDoLote(u.validada.lote, u.validada.bloco, u.validada.subbloco),
                      u.foraDoLote ? fora : QString()});
    if (units != m_unitsLidas) {
        m_unitsLidas = std::move(units);
        Q_EMIT unitsLidasChanged();
    }
}

void DespachoTela::iniciarFluxo(const QString &nome, std::function<QCoro::Task<>()> fluxo)
{
    lancarEmSegundoPlano(this, nome, std::move(fluxo));
}

void DespachoTela::iniciar()
{
    iniciarFluxo(u"despacho: início"_s, [this] { return m_model->iniciar(); });
}

QString DespachoTela::textoFalha() const
{
    return m_model->falha() ? textoDaFalha(*m_model->falha()) : QString();
}

QString DespachoTela::loteDaLinha() const
{
    return m_model->linha() ? m_model->linha()->lote : QString();
}

QString DespachoTela::loteMostrado() const
{
    return m_loteEscolhido.value_or(m_model->loteForaDaSequencia().value_or(QString()));
}

QString DespachoTela::textoFalhaLotes() const
{
    return m_model->falhaLotes() ? textoDaFalha(*m_model->falhaLotes()) : QString();
}

QString DespachoTela::textoFalhaLeitura() const
{
    return m_falhaLeitura ? textoDaFalha(*m_falhaLeitura) : QString();
}

QString DespachoTela::textoFalhaConfirmacao() const
{
    return m_falhaConfirmacao ? textoDaFalha(*m_falhaConfirmacao) : QString();
}

QStringList DespachoTela::caminhoes() const
{
    QStringList numeros;
    for (const CaminhaoDespacho &c : m_model->caminhoes())
        numeros.append(c.numerocaminhao);
    return numeros;
}

void DespachoTela::escolherModo(DespachoModo modo)
{
    if (!enviando())
        m_model->trocarModo(modo);
}

void DespachoTela::escolherLote(const QString &lote)
{
    m_loteEscolhido = lote;
    Q_EMIT changed();
}

void DespachoTela::despacharMesmoAssim(const QString &lote)
{
    m_model->aceitarForaDaSequencia(lote);
}

void DespachoTela::voltarASequencia()
{
    m_loteEscolhido.reset();
    Q_EMIT changed();
    iniciarFluxo(u"despacho: voltar à sequência"_s, [this] { return m_model->voltarASequencia(); });
}

void DespachoTela::descartarUnit(const QString &codigo)
{
    m_model->descartarUnit(codigo);
}

void DespachoTela::setNumeroCaminhao(const QString &texto)
{
    m_model->setNumeroCaminhao(texto);
}

void DespachoTela::lerUnit(const QString &texto)
{
    iniciarFluxo(u"despacho: leitura"_s, [this, texto] { return doLerUnit(texto); });
}

QCoro::Task<> DespachoTela::doLerUnit(QString texto)
{
    const EntregaAoDono entrega(this, lcDespacho, u"read of %1"_s.arg(texto));
    m_falhaLeitura.reset();
    Q_EMIT changed();
    const std::optional<ResultadoLeituraUnit> lida = co_await entrega(m_model->lerUnit(texto));
    if (!lida)
        co_return;
    switch (lida->situacao) {
    case LeituraUnit::pendenteDeAviso: {
        QString codigo = texto.trimmed();
        if (!co_await entrega(avisarUnitDeOutroLote(std::move(codigo))))
            co_return;
        break;
    }
    case LeituraUnit::repetida:
        if (m_ui)
            m_ui->toastAviso(tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s), 3000);
        break;
    case LeituraUnit::recusada:
        m_falhaLeitura = FalhaApiDespacho(lida->mensagem);
        Q_EMIT changed();
        break;
    case LeituraUnit::aceita:
    case LeituraUnit::ignorada:
        break;
    }
    if (m_ui)
        m_ui->pedirFoco(campoUnit);
}

QCoro::Task<> DespachoTela::avisarUnitDeOutroLote(QString codigo)
{
    const QList<UnitLida> &lidas = m_model->unitsLidas();
    const auto unit
        = std::find_if(lidas.cbegin(), lidas.cend(), [&codigo](const UnitLida &u) { return u.codigo == codigo; });
    if (unit == lidas.cend() || !m_ui)
        co_return;
    const EntregaAoDono entrega(this, lcDespacho, u"answer about unit %1 of another lot"_s.arg(codigo));
    QVariantMap propriedades{{u"codigo"_s, codigo}, {u"lote"_s, unit->validada.lote}};
    const std::optional<QVariant> resposta
        = co_await entrega(m_ui->abrirDialogo(dialogoUnitDeOutroLote, std::move(propriedades)));
    if (!resposta)
        co_return;
    // Only a plain yes keeps it: closed without an answer, the unit is not read.
    if (resposta->typeId() == QMetaType::Bool && resposta->toBool())
        m_model->manterUnitForaDaSequencia(codigo);
    else
        m_model->descartarUnit(codigo);
}

void DespachoTela::confirmar()
{
    iniciarFluxo(u"despacho: confirmação"_s, [this] { return doConfirmar(); });
}

QCoro::Task<> DespachoTela::doConfirmar()
{
    const EntregaAoDono entrega(this, lcDespacho, u"answer to the dispatch"_s);
    m_falhaConfirmacao.reset();
    Q_EMIT changed();
    const std::optional<ResultadoDespacho> resultado = co_await entrega(m_model->confirmar());
    if (!resultado || resultado->ignorado)
        co_return;
    if (!resultado->registrado) {
        m_falhaConfirmacao = FalhaApiDespacho(resultado->mensagem);
        Q_EMIT changed();
        co_return;
    }
    co_await abrirRegistroEAguardar(*resultado->registrado);
}

QCoro::Task<> DespachoTela::abrirRegistroEAguardar(DespachoRegistrado registrado)
{
    const QPointer<DespachoTela> self(this);
    const std::optional<EmbarqueOperacao> embarque = m_model->embarque();
    m_aguardandoRegistro = true;
    auto resposta = qCoro(this, &DespachoTela::registroRespondido);
    Q_EMIT abrirRegistro(QVariant::fromValue(registrado), embarque ? embarque->nomenavio : QString(),
                         embarque ? int(embarque->id) : 0, m_mostrarDespachosDoTurno);
    const QVariant dada = co_await std::move(resposta);
    if (!self)
        co_return;
    if (dada.typeId() == QMetaType::Bool && dada.toBool())
        co_await novoDespacho();
    else
        co_await recarregarLinha();
}

void DespachoTela::responderRegistro(const QVariant &resposta)
{
    if (!std::exchange(m_aguardandoRegistro, false))
        return;
    Q_EMIT registroRespondido(resposta);
}

void DespachoTela::telaNoTopo()
{
    // The page's own answer comes with its closing; whatever has not come by the next turn never will.
    QTimer::singleShot(0, this, [this] { responderRegistro(QVariant()); });
}

QCoro::Task<> DespachoTela::novoDespacho()
{
    const EntregaAoDono entrega(this, lcDespacho, u"next pending sling"_s);
    m_falhaLeitura.reset();
    m_loteEscolhido.reset();
    Q_EMIT changed();
    m_model->reiniciarParaNovoDespacho();
    const std::optional<ProximaLingada> proxima = co_await entrega(m_model->proximaLingadaPendente());
    // An answer for a hold or tier the clerk has since left starts nothing.
    if (!proxima || proxima->descartada)
        co_return;
    if (proxima->item) {
        co_await m_model->escolherSecuencia(*proxima->item);
        co_return;
    }
    if (m_ui) {
        if (proxima->falhou)
            m_ui->toastFalha(proxima->mensagem.value_or(textoFalhaDespacho()), 3000);
        else
            m_ui->toastAviso(tr3(u"Não restam sequências pendentes neste tier"_s,
                                 u"No quedan secuencias pendientes en esta camada"_s,
                                 u"No pending sequences left in this tier"_s),
                             3000);
    }
    co_await recarregarLinha();
}

QCoro::Task<> DespachoTela::recarregarLinha()
{
    if (const std::optional<ItemEmbarque> secuencia = m_model->secuencia())
        co_await m_model->escolherSecuencia(*secuencia);
}

} // namespace dromik
