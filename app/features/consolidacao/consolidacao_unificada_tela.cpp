/*
 * Feeds the wizard's QML screen with texts, lists and flags worked out from the model when they
 * are read, and turns the clerk's taps into model calls. Apart from a revision counter, no step
 * state is kept here: the answers come from the model's container, step and delivery parts. A
 * change in the model passes through acompanharModelo, which raises the counter and emits changed,
 * so that bindings read again. Step confirmations and the closing of the delivery both run through
 * the model's envio, and the closing first asks about missing photos.
 */
#include "consolidacao_unificada_tela.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/porta/ui_port.h"
#include "linhas_do_plano.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/texto_real.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

namespace {

// "Tara: 2.2 | MGW: 30.48", as the item was last loaded.
QString textoPesos(const BookingItemConsolidadoModel &item)
{
    return tr3(u"Tara"_s, u"Tara"_s, u"Tare"_s) + u": "_s + textoDoReal(item.tara) + u" | MGW: "_s
        + textoDoReal(item.mgw);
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
    , m_escolhas(new ConsolidacaoUnificadaEscolhas(m_api, m_ui, m_modelo, this))
    , m_saida(new SaidaDaConsolidacao(m_modelo, m_ui, this))
{
    // The properties notify through changed, which the slot connected here emits; without this
    // link the bindings would keep the values they first read.
    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &ConsolidacaoUnificadaTela::acompanharModelo);
}

ConsolidacaoUnificadaTela::~ConsolidacaoUnificadaTela()
{
    // The model is a child of this object, and QObject deletes children only after this body has
    // run, so the model is still whole here.
    m_modelo->disposeModel();
}

void ConsolidacaoUnificadaTela::acompanharModelo()
{
    // Raised before the signal, because bindings over the invokables read revisao when changed
    // arrives and must find a new number.
    ++m_revisao;
    Q_EMIT changed();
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
    // The typed number is checked only while the chosen item has no container of its own; an item
    // that already has one passes whatever the field holds.
    if (!m_modelo->itemSelecionadoPossuiContainerAssociado() && !m_modelo->container()->containerValido())
        pendencias << tr3(u"Insira um número de contêiner válido."_s, u"Ingrese un número de contenedor válido."_s,
                          u"Enter a valid container number."_s);
    // Added in either case, so a missing booking or container does not hide what the other fields
    // still lack.
    pendencias << m_modelo->container()->pendenciasDosCampos();
    return pendencias;
}

QStringList ConsolidacaoUnificadaTela::caixaPendenciasContainer() const
{
    // Without a line the full list would also name the container and field problems, which the
    // clerk cannot act on yet; the box then shows one entry only.
    if (!temLinha())
        return {textoSelecioneBooking()};
    return pendenciasContainer();
}

QVariantMap ConsolidacaoUnificadaTela::resumoContainer() const
{
    // With no item chosen the map is empty, so the screen finds none of the three keys.
    const auto &item = m_modelo->itemSelecionado();
    if (!item)
        return {};
    return {{u"container"_s, m_modelo->containerDoItem(*item)},
            {u"pesos"_s, textoPesos(*item)},
            {u"lacre"_s, tr3(u"Lacre"_s, u"Sello"_s, u"Seal"_s) + u": "_s + item->lacre}};
}

int ConsolidacaoUnificadaTela::camposPorLinha(qreal largura)
{
    // Both limits belong to the wider layout: 720 gives 3 fields, 719 and 460 give 2, 459 gives 1.
    return largura >= 720 ? 3 : largura >= 460 ? 2 : 1;
}

void ConsolidacaoUnificadaTela::digitarContainer(const QString &texto)
{
    // The text is captured by value because the parameter is a reference and the background work
    // may still need it after this call returns.
    lancarEmSegundoPlano(this, u"consolidacao.containerDigitado"_s,
                         [this, texto] { return m_modelo->container()->atualizarContainerDigitado(texto); });
}

// --- step 6

QVariantList ConsolidacaoUnificadaTela::resumoRemessa() const
{
    QVariantList linhas;
    // Walks all the items of the operation, approved ones included, so the summary is wider than
    // the remessa part's itensPendentes.
    for (const BookingItemConsolidadoModel &item : m_modelo->itensOperacao()) {
        linhas << QVariantMap{{u"container"_s, item.container},
                              {u"pesos"_s, textoPesos(item)},
                              {u"pendentes"_s, m_modelo->etapas()->etapasPendentesDoItem(item)}};
    }
    return linhas;
}

void ConsolidacaoUnificadaTela::confirmarRemessa()
{
    // Shares envio with confirmarEtapa, so closing the delivery and confirming a step are handled
    // by the same runner.
    m_modelo->envio()->executar(u"consolidacao.remessa"_s, [this] { return doConfirmarRemessa(); });
}

QCoro::Task<> ConsolidacaoUnificadaTela::doConfirmarRemessa()
{
    // Read once, before the question: the count and the lines of the text come from this one list,
    // and it is not read again after the answer.
    const QList<FotosFaltando> faltando = m_modelo->remessa()->containersComFotosFaltando();
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"answer to the missing photos question"_s);
    if (!faltando.isEmpty()) {
        QString texto = tr3(u"Faltam fotos em "_s, u"Faltan fotos en "_s, u"Photos are missing in "_s)
            + QString::number(faltando.size())
            + tr3(u" contêiner(es). Confirmar a remessa mesmo assim?"_s,
                  u" contenedor(es). ¿Cerrar la entrega de todos modos?"_s,
                  u" container(s). Close the delivery anyway?"_s);
        // Adds one line per container under the question; a container lacking 2 photos ends in ":
        // faltam 2 foto(s)" in Portuguese.
        for (const FotosFaltando &f : faltando)
            texto += u'\n' + f.container
                + tr3(u": faltam %1 foto(s)"_s, u": faltan %1 foto(s)"_s, u": %1 photo(s) missing"_s)
                      .arg(f.fotosFaltando);
        const QString sim = tr3(u"Confirmar mesmo assim"_s, u"Cerrar de todos modos"_s, u"Close anyway"_s);
        const QString voltar = tr3(u"Voltar"_s, u"Volver"_s, u"Back"_s);
        const std::optional<bool> seguir = co_await entrega(m_ui->confirmarEmCaixa({}, texto, sim, voltar));
        // An empty optional means no answer was delivered, and false means the clerk went back;
        // both end here without approving anything. The empty case is tested first because it must
        // not be dereferenced.
        if (!seguir || !*seguir)
            co_return;
    }
    co_await m_modelo->remessa()->finalizarRemessa();
}

// --- the step cards

bool ConsolidacaoUnificadaTela::etapaBloqueada(int n) const
{
    // Step 3 alone depends on the user's rights: without the approver resource it is blocked,
    // while other numbers never are.
    return n == 3 && !(m_api.verificarRecursoUsuario(ConsolidacaoUnificadaEtapas::chaveAprovador));
}

bool ConsolidacaoUnificadaTela::etapaConcluidaNoCartao(int n) const
{
    // Step 6 is judged by the state of the whole delivery, the other steps by the etapas part.
    return n == 6 ? m_modelo->remessa()->remessaConfirmada() : m_modelo->etapas()->etapaConcluida(n);
}

bool ConsolidacaoUnificadaTela::etapaAberta(int n) const
{
    // The block wins over the model: if the model has step 3 open and the user is no approver, the
    // card still shows closed.
    return !etapaBloqueada(n) && m_modelo->etapas()->etapaAberta() == n;
}

void ConsolidacaoUnificadaTela::tocarEtapa(int n)
{
    if (!etapaBloqueada(n))
        m_modelo->etapas()->setEtapaAberta(n);
}

QString ConsolidacaoUnificadaTela::textoBotaoEtapa(int n) const
{
    // The order matters: local changes are looked at only for a step already completed, so a first
    // confirmation never reads as an update.
    if (!m_modelo->etapas()->etapaConcluida(n))
        return tr3(u"CONFIRMAR ETAPA"_s, u"CONFIRMAR ETAPA"_s, u"CONFIRM STEP"_s);
    if (m_modelo->etapas()->temAlteracaoLocal(n))
        return tr3(u"ATUALIZAR ETAPA"_s, u"ACTUALIZAR ETAPA"_s, u"UPDATE STEP"_s);
    return tr3(u"ETAPA CONFIRMADA"_s, u"ETAPA CONFIRMADA"_s, u"STEP CONFIRMED"_s);
}

bool ConsolidacaoUnificadaTela::botaoEtapaAtivo(int n) const
{
    // A completed step can be sent again only after a local change. For example, a valid,
    // completed and unchanged step stays disabled, and one edit enables it unless the model is
    // loading.
    return m_modelo->etapas()->etapaValida(n) && !m_modelo->carregando()
        && (!m_modelo->etapas()->etapaConcluida(n) || m_modelo->etapas()->temAlteracaoLocal(n));
}

void ConsolidacaoUnificadaTela::confirmarEtapa(int n)
{
    m_modelo->envio()->executar(u"consolidacao.etapa"_s, [this, n] { return m_modelo->etapas()->confirmarEtapa(n); });
}

} // namespace dromik
