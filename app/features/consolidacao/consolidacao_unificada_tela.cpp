#include "consolidacao_unificada_tela.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/texto_real.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The notice that a delivery chosen has a change waiting for approval.
const QUrl dialogoEntregaAlterada(u"qrc:/Dromik/Consolidacao/EntregaAlteradaDialog.qml"_s);

QString textoEtapasPendentes()
{
    return tr3(u"Etapas pendentes"_s, u"Etapas pendientes"_s, u"Pending steps"_s);
}

QString textoConcluido()
{
    return tr3(u"Concluído"_s, u"Completado"_s, u"Completed"_s);
}

QString textoNaoVinculado()
{
    return tr3(u"Container ainda não vinculado. Selecione para informar o número."_s,
               u"Contenedor aún no vinculado. Selecciónelo para informar el número."_s,
               u"Container not linked yet. Select it to enter the number."_s);
}

QString textoSelecioneBooking()
{
    return tr3(u"Selecione um booking"_s, u"Seleccione una reserva"_s, u"Select a booking"_s);
}

bool contem(const QString &texto, const QString &busca)
{
    const QString procurado = busca.trimmed().toLower();
    return procurado.isEmpty() || texto.toLower().contains(procurado);
}

// "Tara: 2.2 | MGW: 30.48", as the item was last loaded.
QString textoPesos(const BookingItemConsolidadoModel &item)
{
    return tr3(u"Tara"_s, u"Tara"_s, u"Tare"_s) + u": "_s + textoDoReal(item.tara) + u" | MGW: "_s
        + textoDoReal(item.mgw);
}

// Refetched at every opening and search, then kept by the search text.
QCoro::Task<QList<BookingConsolidado>> carregarLinhas(Api *api, QString busca)
{
    QList<BookingConsolidado> linhas = co_await api->estufagem().GetBookingConsolidados();
    linhas.removeIf(
        [&busca](const BookingConsolidado &l) { return !ConsolidacaoUnificadaTela::linhaNaBusca(l, busca); });
    co_return linhas;
}

} // namespace

ConsolidacaoUnificadaTela::ConsolidacaoUnificadaTela(QObject *parent)
    : ConsolidacaoUnificadaTela(Servicos::doProcesso(), parent)
{ }

ConsolidacaoUnificadaTela::ConsolidacaoUnificadaTela(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_modelo(new ConsolidacaoUnificadaModel(servicos, this))
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_fonteDeFotos(servicos)
    , m_obtencaoFoto(new AcaoOcupada(this))
    , m_linhas(this)
    , m_containers(this)
{
    m_linhas.setDescricao(&ConsolidacaoUnificadaTela::entradaLinha);
    m_linhas.setCarregador([api = &m_api](QString busca, qsizetype) { return carregarLinhas(api, std::move(busca)); });
    m_linhas.setAoEscolher([this](const std::optional<BookingConsolidado> &linha) {
        lancarEmSegundoPlano(this, u"consolidacao.linha"_s, [this, linha] { return selecionarBooking(linha); });
    });

    m_containers.setDescricao([this](const BookingItemConsolidadoModel &item) { return entradaContainer(item); });
    m_containers.setCarregador([self = QPointer(this)](QString busca, qsizetype) {
        QList<BookingItemConsolidadoModel> itens
            = self ? self->m_modelo->itens() : QList<BookingItemConsolidadoModel>();
        itens.removeIf([&](const BookingItemConsolidadoModel &i) { return !self->containerNaBusca(i, busca); });
        return [](QList<BookingItemConsolidadoModel> lista) -> QCoro::Task<QList<BookingItemConsolidadoModel>> {
            co_return lista;
        }(std::move(itens));
    });
    m_containers.setAoEscolher([this](const std::optional<BookingItemConsolidadoModel> &item) {
        const auto &atual = m_modelo->itemSelecionado();
        if (!item || (atual && atual->id == item->id))
            return; // clearing does nothing; the model's own choice shown again is no new choice
        lancarEmSegundoPlano(this, u"consolidacao.container"_s, [this, item] { return m_modelo->setItem(item); });
    });

    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &ConsolidacaoUnificadaTela::acompanharModelo);
}

ConsolidacaoUnificadaTela::~ConsolidacaoUnificadaTela()
{
    m_modelo->disposeModel();
}

void ConsolidacaoUnificadaTela::acompanharModelo()
{
    if (m_modelo->tokenReset() != m_tokenReset) {
        m_tokenReset = m_modelo->tokenReset();
        m_linhas.limparEscolha();
        m_containers.limparEscolha();
    }
    // The closed container drop-down shows the model's choice, typed or picked, with its current texts.
    const auto &item = m_modelo->itemSelecionado();
    const std::optional<EntradaDropdown> &mostrada = m_containers.controlador()->escolhida();
    if (!item) {
        if (mostrada)
            m_containers.limparEscolha();
    } else {
        const EntradaDropdown desejada = entradaContainer(*item);
        if (!mostrada || mostrada->chave != desejada.chave || mostrada->titulo != desejada.titulo
            || mostrada->subtitulo != desejada.subtitulo)
            m_containers.escolher(*item);
    }
    ++m_revisao;
    Q_EMIT changed();
}

// --- the line

bool ConsolidacaoUnificadaTela::linhaNaBusca(const BookingConsolidado &linha, const QString &busca)
{
    return contem(linha.booking, busca) || contem(linha.entrega, busca) || contem(QString::number(linha.id), busca)
        || contem(linha.cliente, busca);
}

EntradaDropdown ConsolidacaoUnificadaTela::entradaLinha(const BookingConsolidado &l)
{
    EntradaDropdown e;
    e.chave = QString::number(l.id) + u'|' + QString::number(l.idSubVao);
    e.titulo = l.booking;
    e.subtitulo = l.cliente + u" - "_s + l.produto;
    e.extras = {
        {u"prioridade"_s, l.prioridade ? QString::number(*l.prioridade) : QString()},
        {u"pendencia"_s, l.temPendencia()},
        {u"contagem"_s, QString::number(l.qtdcontainerlido) + u'/' + QString::number(l.qtContainer)},
        {u"porto"_s, l.portodestino},
        {u"entrega"_s, l.entrega + u" - "_s + l.nomenavio},
        {u"containers"_s, QString::number(l.qtContainer) + u"x "_s + l.tamanhoCntr + u'\'' + l.tipoCntr},
        {u"unidades"_s,
         u"#"_s + QString::number(l.qtUnitPorContainer) + u' ' + tr3(u"Unidades"_s, u"Units"_s, u"Units"_s)},
        {u"lote"_s, tr3(u"Lt"_s, u"Lote"_s, u"Lot"_s) + u": "_s + l.lote},
        {u"saldo"_s, tr3(u"Saldo"_s, u"Saldo"_s, u"Balance"_s) + u": "_s + QString::number(l.saldo)},
        {u"vao"_s,
         tr3(u"Vão"_s, u"Bodega"_s, u"Bay"_s) + u": "_s + l.vao + u" - "_s + tr3(u"SubVão"_s, u"Vano"_s, u"SubBay"_s)
             + u": "_s + l.subvao},
    };
    return e;
}

QCoro::Task<> ConsolidacaoUnificadaTela::selecionarBooking(std::optional<BookingConsolidado> linha)
{
    m_modelo->setBooking(linha);
    if (!linha || !linha->temPendencia()) {
        m_chavePendencia.reset();
        co_return;
    }
    const QString chave = QStringList{QString::number(linha->id), QString::number(linha->idSubVao),
                                      linha->tipopendencia.value_or(QString()),
                                      linha->dtpendencia ? linha->dtpendencia->toIsoString() : u"null"_s}
                              .join(u'|');
    if (chave == m_chavePendencia)
        co_return;
    m_chavePendencia = chave;
    // Its own dialog: an orange warning icon by the title.
    co_await m_ui->abrirDialogo(dialogoEntregaAlterada, {});
}

// --- the container entries

QString ConsolidacaoUnificadaTela::tituloContainer(const BookingItemConsolidadoModel &item) const
{
    const QString numero = m_modelo->containerDoItem(item);
    if (!numero.trimmed().isEmpty())
        return numero;
    const QList<BookingItemConsolidadoModel> &itens = m_modelo->itens();
    qsizetype posicao = 0;
    while (posicao < itens.size() && itens.at(posicao).id != item.id)
        ++posicao;
    const auto &linha = m_modelo->bookingSelecionado();
    return tr3(u"Container"_s, u"Contenedor"_s, u"Container"_s) + u" - "_s + QString::number(posicao + 1) + u'/'
        + QString::number(linha ? linha->qtContainer : 0);
}

QString ConsolidacaoUnificadaTela::subtituloContainer(const BookingItemConsolidadoModel &item) const
{
    if (m_modelo->containerDoItem(item).trimmed().isEmpty())
        return textoNaoVinculado();
    const int pendentes = m_modelo->etapasPendentesDoItem(item);
    return pendentes > 0 ? textoEtapasPendentes() + u": "_s + QString::number(pendentes) : textoConcluido();
}

QString ConsolidacaoUnificadaTela::statusContainer(const BookingItemConsolidadoModel &item) const
{
    if (m_modelo->containerDoItem(item).trimmed().isEmpty())
        return u"naoVinculado"_s;
    return m_modelo->etapasPendentesDoItem(item) > 0 ? u"pendente"_s : u"concluido"_s;
}

bool ConsolidacaoUnificadaTela::containerNaBusca(const BookingItemConsolidadoModel &item, const QString &busca) const
{
    // The fixed words are part of the text on purpose: a piece of one of them keeps every entry.
    const QStringList partes{QString::number(item.id),
                             item.container,
                             item.lacre,
                             m_modelo->containerDoItem(item),
                             tituloContainer(item),
                             subtituloContainer(item),
                             tr3(u"Selecionar Contêiner"_s, u"Seleccionar Contenedor"_s, u"Select Container"_s),
                             textoNaoVinculado(),
                             textoConcluido(),
                             textoEtapasPendentes(),
                             QString::number(m_modelo->etapasPendentesDoItem(item))};
    return contem(partes.join(u' '), busca);
}

EntradaDropdown ConsolidacaoUnificadaTela::entradaContainer(const BookingItemConsolidadoModel &item) const
{
    EntradaDropdown e;
    e.chave = QString::number(item.id);
    e.titulo = tituloContainer(item);
    e.subtitulo = subtituloContainer(item);
    e.extras = {{u"status"_s, statusContainer(item)}};
    return e;
}

// --- step 1

QString ConsolidacaoUnificadaTela::informacaoContainer() const
{
    if (m_modelo->itemSelecionadoPossuiContainerAssociado())
        return tr3(u"Contêiner existente carregado. Confira as etapas concluídas e continue pelas pendentes."_s,
                   u"Contenedor existente cargado. Revise las etapas completadas y continúe con las pendientes."_s,
                   u"Existing container loaded. Review the completed steps and continue with the pending ones."_s);
    return tr3(
        u"Digite um contêiner para iniciar um novo processo ou selecione um contêiner existente para continuar."_s,
        u"Ingrese un contenedor para iniciar un nuevo proceso o seleccione un contenedor existente para continuar."_s,
        u"Enter a container to start a new process or select an existing container to continue."_s);
}

QStringList ConsolidacaoUnificadaTela::pendenciasContainer() const
{
    QStringList pendencias;
    if (!m_modelo->bookingSelecionado())
        pendencias << textoSelecioneBooking();
    if (!m_modelo->itemSelecionadoPossuiContainerAssociado() && !m_modelo->containerValido())
        pendencias << tr3(u"Insira um número de contêiner válido."_s, u"Ingrese un número de contenedor válido."_s,
                          u"Enter a valid container number."_s);
    // An empty field only: blanks list nothing here, though they still keep the button inactive.
    if (m_modelo->taraTexto().isEmpty())
        pendencias << tr3(u"Informe a tara do contêiner."_s, u"Ingrese la tara del contenedor."_s,
                          u"Enter container tare."_s);
    if (m_modelo->mgwTexto().isEmpty())
        pendencias << tr3(u"Informe o MGW."_s, u"Ingrese el MGW."_s, u"Enter MGW."_s);
    return pendencias;
}

QVariantMap ConsolidacaoUnificadaTela::resumoContainer() const
{
    const auto &item = m_modelo->itemSelecionado();
    if (!item)
        return {};
    return {{u"container"_s, m_modelo->containerDoItem(*item)},
            {u"pesos"_s, textoPesos(*item)},
            {u"lacre"_s, tr3(u"Lacre"_s, u"Sello"_s, u"Seal"_s) + u": "_s + item->lacre}};
}

int ConsolidacaoUnificadaTela::camposPorLinha(qreal largura)
{
    return largura >= 720 ? 3 : largura >= 460 ? 2 : 1;
}

void ConsolidacaoUnificadaTela::digitarContainer(const QString &texto)
{
    lancarEmSegundoPlano(this, u"consolidacao.containerDigitado"_s,
                         [this, texto] { return m_modelo->atualizarContainerDigitado(texto); });
}

// --- step 6

QVariantList ConsolidacaoUnificadaTela::resumoRemessa() const
{
    QVariantList linhas;
    for (const BookingItemConsolidadoModel &item : m_modelo->itensOperacao()) {
        linhas << QVariantMap{{u"container"_s, item.container},
                              {u"pesos"_s, textoPesos(item)},
                              {u"pendentes"_s, m_modelo->etapasPendentesDoItem(item)}};
    }
    return linhas;
}

void ConsolidacaoUnificadaTela::confirmarRemessa()
{
    lancarEmSegundoPlano(this, u"consolidacao.remessa"_s, [this] { return doConfirmarRemessa(); });
}

QCoro::Task<> ConsolidacaoUnificadaTela::doConfirmarRemessa()
{
    const QList<FotosFaltando> faltando = m_modelo->containersComFotosFaltando();
    const QPointer<ConsolidacaoUnificadaTela> self(this);
    if (!faltando.isEmpty()) {
        QString texto = tr3(u"Faltam fotos em "_s, u"Faltan fotos en "_s, u"Photos are missing in "_s)
            + QString::number(faltando.size())
            + tr3(u" contêiner(es). Confirmar a remessa mesmo assim?"_s,
                  u" contenedor(es). ¿Cerrar la entrega de todos modos?"_s,
                  u" container(s). Close the delivery anyway?"_s);
        for (const FotosFaltando &f : faltando)
            texto += u'\n' + f.container
                + tr3(u": faltam %1 foto(s)"_s, u": faltan %1 foto(s)"_s, u": %1 photo(s) missing"_s)
                      .arg(f.fotosFaltando);
        const bool seguir = co_await m_ui->confirmarEmCaixa(
            {}, texto, tr3(u"Confirmar mesmo assim"_s, u"Cerrar de todos modos"_s, u"Close anyway"_s),
            tr3(u"Voltar"_s, u"Volver"_s, u"Back"_s));
        if (!seguir || !self)
            co_return;
    }
    co_await m_modelo->finalizarRemessa();
}

// --- the step cards

bool ConsolidacaoUnificadaTela::etapaBloqueada(int n) const
{
    return n == 3 && !(m_api.verificarRecursoUsuario(ConsolidacaoUnificadaModel::chaveAprovador));
}

bool ConsolidacaoUnificadaTela::etapaConcluidaNoCartao(int n) const
{
    return n == 6 ? m_modelo->remessaConfirmada() : m_modelo->etapaConcluida(n);
}

bool ConsolidacaoUnificadaTela::etapaAberta(int n) const
{
    return !etapaBloqueada(n) && m_modelo->etapaAberta() == n;
}

void ConsolidacaoUnificadaTela::tocarEtapa(int n)
{
    if (!etapaBloqueada(n))
        m_modelo->setEtapaAberta(n);
}

QString ConsolidacaoUnificadaTela::textoBotaoEtapa(int n) const
{
    if (!m_modelo->etapaConcluida(n))
        return tr3(u"CONFIRMAR ETAPA"_s, u"CONFIRMAR ETAPA"_s, u"CONFIRM STEP"_s);
    if (m_modelo->temAlteracaoLocal(n))
        return tr3(u"ATUALIZAR ETAPA"_s, u"ACTUALIZAR ETAPA"_s, u"UPDATE STEP"_s);
    return tr3(u"ETAPA CONFIRMADA"_s, u"ETAPA CONFIRMADA"_s, u"STEP CONFIRMED"_s);
}

bool ConsolidacaoUnificadaTela::botaoEtapaAtivo(int n) const
{
    return m_modelo->etapaValida(n) && !m_modelo->carregando()
        && (!m_modelo->etapaConcluida(n) || m_modelo->temAlteracaoLocal(n));
}

void ConsolidacaoUnificadaTela::confirmarEtapa(int n)
{
    lancarEmSegundoPlano(this, u"consolidacao.etapa"_s, [this, n] { return m_modelo->confirmarEtapa(n); });
}

// --- leaving

void ConsolidacaoUnificadaTela::pedirSaida()
{
    lancarEmSegundoPlano(this, u"consolidacao.saida"_s, [this] { return doPedirSaida(); });
}

QCoro::Task<> ConsolidacaoUnificadaTela::doPedirSaida()
{
    const qsizetype pendentes = m_modelo->itensPendentes().size();
    if (pendentes == 0) {
        Q_EMIT saidaConfirmada();
        co_return;
    }
    const QPointer<ConsolidacaoUnificadaTela> self(this);
    const bool sair = co_await m_ui->confirmar(
        tr3(u"Contêiner pendente"_s, u"Contenedor pendiente"_s, u"Pending container"_s),
        tr3(u"Ainda há "_s, u"Todavía hay "_s, u"There are still "_s) + QString::number(pendentes)
            + tr3(u" contêiner(es) sem a estufagem aprovada nesta Entrega. O que você já confirmou está gravado, mas "
                  u"a Entrega continua aberta até o fechamento. Deseja sair mesmo assim?"_s,
                  u" contenedor(es) sin el consolidado aprobado en esta Entrega. Lo que ya confirmó está guardado, "
                  u"pero la Entrega sigue abierta hasta el cierre. ¿Desea salir de todos modos?"_s,
                  u" container(s) without approved stuffing in this Delivery. What you already confirmed is saved, "
                  u"but the Delivery stays open until it is closed. Do you want to leave anyway?"_s),
        textoSim(), textoNao());
    if (sair && self)
        Q_EMIT saidaConfirmada();
}

} // namespace dromik
