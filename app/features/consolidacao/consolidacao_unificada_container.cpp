// The container's fields as typed (number, tare, gross weight, seal) and the registration of a container not
// yet linked to an item (step 1).
#include "consolidacao_unificada_container.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/porta/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/numero_digitado.h"
#include "utils/texto_real.h"

#include <QLoggingCategory>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

void CampoTexto::reescrever(const QString &novo)
{
    if (texto == novo)
        return;
    texto = novo;
    // A negative cursor goes to the end of the new text; another stays where it is, but not past
    // that end. When the text shrinks to "1234", 8 becomes 4 and 2 stays 2.
    cursor = cursor < 0 ? int(novo.size()) : std::min(cursor, int(novo.size()));
}

// For the clerk's own typing: unlike reescrever(), it moves the cursor to the end even when the
// text is the same.
void CampoTexto::digitar(const QString &novo)
{
    texto = novo;
    cursor = int(novo.size());
}

ConsolidacaoUnificadaContainer::ConsolidacaoUnificadaContainer(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo)
    : QObject(modelo)
    , m_api(api)
    , m_ui(ui)
    , m_modelo(modelo)
{
    // The derived values here rest on the model's line and item, so its changes are passed on as
    // this object's own. Edits made here are announced through m_modelo->notificar().
    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &ConsolidacaoUnificadaContainer::changed);
}

ConsolidacaoUnificadaContainer::~ConsolidacaoUnificadaContainer() = default;

// --- derived values

bool ConsolidacaoUnificadaContainer::containerEditavel() const
{
    return !m_modelo->itemSelecionadoPossuiContainerAssociado();
}

bool ConsolidacaoUnificadaContainer::numeroContainerValido(const QString &texto)
{
    static const QRegularExpression padrao(u"^[A-Z]{4}[0-9]{7}$"_s);
    // Only the form is tested, after trimming and raising the case: "msku1234565 " passes,
    // "MSK1234565" with its three letters does not.
    return padrao.match(texto.trimmed().toUpper()).hasMatch();
}

bool ConsolidacaoUnificadaContainer::containerValido() const
{
    return numeroContainerValido(m_container.texto);
}

bool ConsolidacaoUnificadaContainer::podeConfirmarContainer() const
{
    // The weights are judged by pendenciasDosCampos(), which accepts a stored weight above the
    // ceiling. The seal is not asked for, as it belongs to step 5.
    return m_modelo->bookingSelecionado() && containerValido() && pendenciasDosCampos().isEmpty();
}

QString ConsolidacaoUnificadaContainer::containerDigitadoAtual() const
{
    return m_containerDigitado.trimmed().isEmpty() ? m_container.texto : m_containerDigitado;
}

QString ConsolidacaoUnificadaContainer::seloPersistido() const
{
    // The full record wins over the item of the list, even when the record's seal is empty.
    if (const std::optional<BookingItem> &completo = m_modelo->bookingItemCompleto())
        return completo->lacreexportacao;
    const std::optional<BookingItemConsolidadoModel> &item = m_modelo->itemSelecionado();
    return item ? item->lacre : QString();
}

// --- the container number and the field texts

QString ConsolidacaoUnificadaContainer::normalizarContainer(const QString &texto)
{
    QString resultado;
    // Letters count only for the first four places and digits only after them; the rest is
    // dropped. "msk-u123.456-5" gives "MSKU1234565", and "MS12" gives "MS", because the digits
    // come before the fourth letter.
    for (const QChar c : texto.toUpper()) {
        if (resultado.size() >= 11)
            break;
        if (c >= u'A' && c <= u'Z') {
            if (resultado.size() < 4)
                resultado += c;
        } else if (c >= u'0' && c <= u'9') {
            if (resultado.size() >= 4)
                resultado += c;
        }
    }
    return resultado;
}

std::optional<BookingItemConsolidadoModel>
ConsolidacaoUnificadaContainer::buscarItemPeloContainer(const QString &texto) const
{
    // Both sides are normalized, so blanks, dashes and case do not hide a match. With duplicates
    // the first in the list wins, and the answer is a copy that outlives a reload of the list.
    const QString procurado = normalizarContainer(texto);
    for (const BookingItemConsolidadoModel &item : m_modelo->itensOperacao()) {
        if (normalizarContainer(item.container) == procurado)
            return item;
    }
    return std::nullopt;
}

QString ConsolidacaoUnificadaContainer::textoPeso(double valor)
{
    // Zero counts as no weight held: the field stays empty and the pending line asks for it,
    // instead of showing a "0".
    return valor == 0 ? QString() : textoDoReal(valor);
}

namespace {

// The pending lines of two weights as read from their texts.
QStringList pendenciasDasLeituras(const QString &tara, bool taraLida, const QString &mgw, bool mgwLido)
{
    // A blank weight and an unreadable one get different lines, at most one per weight. The
    // ceilings are written out in the texts, so a change of tetoTaraToneladas or tetoMgwToneladas
    // has to be carried over here by hand.
    QStringList pendencias;
    if (tara.trimmed().isEmpty())
        pendencias << tr3(u"Informe a tara do contêiner."_s, u"Ingrese la tara del contenedor."_s,
                          u"Enter container tare."_s);
    else if (!taraLida)
        pendencias << tr3(u"Tara do contêiner inválida: informe um número maior que zero, até 10 toneladas."_s,
                          u"Tara del contenedor inválida: ingrese un número mayor que cero, hasta 10 toneladas."_s,
                          u"Invalid container tare: enter a number greater than zero, up to 10 tonnes."_s);
    if (mgw.trimmed().isEmpty())
        pendencias << tr3(u"Informe o MGW."_s, u"Ingrese el MGW."_s, u"Enter MGW."_s);
    else if (!mgwLido)
        pendencias << tr3(u"MGW inválido: informe um número maior que zero, até 50 toneladas."_s,
                          u"MGW inválido: ingrese un número mayor que cero, hasta 50 toneladas."_s,
                          u"Invalid MGW: enter a number greater than zero, up to 50 tonnes."_s);
    return pendencias;
}

} // namespace

// For texts with no stored item behind them, as in ConsolidacaoModel: both weights are held to
// their ceilings without exception.
QStringList ConsolidacaoUnificadaContainer::pendenciasDosPesos(const QString &tara, const QString &mgw)
{
    return pendenciasDasLeituras(tara, pesoDigitado(tara, tetoTaraToneladas).has_value(), mgw,
                                 pesoDigitado(mgw, tetoMgwToneladas).has_value());
}

QStringList ConsolidacaoUnificadaContainer::pendenciasDosCampos() const
{
    const Pesos armazenados = pesosDoItem();
    return pendenciasDasLeituras(
        m_tara.texto, pesoDoCampo(m_tara.texto, m_taraDigitada, armazenados.tara, tetoTaraToneladas).has_value(),
        m_mgw.texto, pesoDoCampo(m_mgw.texto, m_mgwDigitado, armazenados.mgw, tetoMgwToneladas).has_value());
}

ConsolidacaoUnificadaContainer::Pesos ConsolidacaoUnificadaContainer::pesosDoItem() const
{
    const std::optional<BookingItemConsolidadoModel> &item = m_modelo->itemSelecionado();
    return item ? Pesos{.tara = item->tara, .mgw = item->mgw} : Pesos{};
}

// A stored tare of 2300 with nothing typed shows as textoPeso(2300), and the stored number itself
// is returned, not a reading of its text. Once the clerk types, `digitado` is no longer empty and
// even the same figure has to pass pesoDigitado() under the ceiling.
std::optional<double> ConsolidacaoUnificadaContainer::pesoDoCampo(const QString &texto, const QString &digitado,
                                                                  double armazenado, double teto)
{
    // The ceilings catch a slip of the clerk's; what the server holds (older records were kept in kilograms)
    // is shown and sent back unchanged, never refused.
    if (digitado.isEmpty() && armazenado != 0 && texto == textoPeso(armazenado))
        return armazenado;
    return pesoDigitado(texto, teto);
}

std::optional<ConsolidacaoUnificadaContainer::Pesos> ConsolidacaoUnificadaContainer::pesosDosCampos() const
{
    const Pesos armazenados = pesosDoItem();
    const auto ler
        = [](const QString &texto, const QString &digitado, double armazenado, double teto) -> std::optional<double> {
        // A blank field reads as 0 here and is no failure, unlike in pendenciasDosCampos(). An
        // empty tare with an MGW of "30" gives 0 and 30, while one unreadable weight voids both.
        return texto.trimmed().isEmpty() ? std::optional(0.0) : pesoDoCampo(texto, digitado, armazenado, teto);
    };
    const std::optional<double> tara = ler(m_tara.texto, m_taraDigitada, armazenados.tara, tetoTaraToneladas);
    const std::optional<double> mgw = ler(m_mgw.texto, m_mgwDigitado, armazenados.mgw, tetoMgwToneladas);
    if (!tara || !mgw)
        return std::nullopt;
    return Pesos{.tara = *tara, .mgw = *mgw};
}

// --- the clerk's edits

QCoro::Task<> ConsolidacaoUnificadaContainer::atualizarContainerDigitado(QString texto)
{
    const QString normalizado = normalizarContainer(texto);
    m_containerDigitado = normalizado;
    // digitar() would throw the cursor to the end, so a text already in its normalized form is
    // left alone.
    if (m_container.texto != normalizado)
        m_container.digitar(normalizado);
    const std::optional<BookingItemConsolidadoModel> achado = buscarItemPeloContainer(normalizado);
    // A number that belongs to another item of the list switches to that item. The item already
    // chosen is not set again, so typing does not refill the fields each time.
    if (achado && (!m_modelo->itemSelecionado() || achado->id != m_modelo->itemSelecionado()->id)) {
        co_await m_modelo->setItem(*achado);
        co_return;
    }
    // An item with a linked container is let go rather than renumbered. One without stays chosen,
    // and registrarContainer() sends its id with the typed number.
    if (m_modelo->itemSelecionadoPossuiContainerAssociado())
        m_modelo->soltarItem();
    m_modelo->etapas()->marcarAlteracaoLocal(1);
    m_modelo->etapas()->abrir(1);
    // Told last, so that the screen finds step 1 already marked and open.
    m_modelo->notificar();
}

void ConsolidacaoUnificadaContainer::atualizarTaraDigitada(const QString &texto)
{
    // Kept beside the field's text: it tells a typed weight from a stored one in pesoDoCampo(),
    // and preencherComItem() puts it back when an item fills the fields. An emptied field counts
    // as not typed, so the item's weight returns then.
    m_taraDigitada = texto;
    m_tara.digitar(texto);
    atualizarDadosContainer();
}

void ConsolidacaoUnificadaContainer::atualizarMgwDigitado(const QString &texto)
{
    m_mgwDigitado = texto;
    m_mgw.digitar(texto);
    atualizarDadosContainer();
}

void ConsolidacaoUnificadaContainer::atualizarDadosContainer()
{
    m_modelo->etapas()->marcarAlteracaoLocal(1);
    m_modelo->notificar();
}

void ConsolidacaoUnificadaContainer::editarSelo(const QString &texto)
{
    m_selo.digitar(texto);
    atualizarSelo();
}

void ConsolidacaoUnificadaContainer::atualizarSelo()
{
    // Blanks around the seal are no change: "A1 " against a stored "A1" leaves step 5 unmarked.
    if (m_selo.texto.trimmed() != seloPersistido().trimmed()) {
        m_modelo->etapas()->marcarAlteracaoLocal(5);
        m_modelo->etapas()->recalcularEtapasSelecionadas();
    }
    m_modelo->notificar();
}

// --- the fields as the model's choice of container sets them

void ConsolidacaoUnificadaContainer::preencherComItem(const BookingItemConsolidadoModel &item,
                                                      std::optional<QString> containerDigitado)
{
    // A stored number wins and the typed one is forgotten. Otherwise the field takes the number
    // passed in, or the last typed one when none is passed, and that counts as typed from then on.
    const QString persistido = m_modelo->containerDoItem(item);
    if (!persistido.trimmed().isEmpty()) {
        m_container.reescrever(persistido);
        m_containerDigitado.clear();
    } else {
        m_container.reescrever(containerDigitado.value_or(m_containerDigitado));
        m_containerDigitado = m_container.texto;
    }
    // Typed weights win over the item's, so esquecerDigitados() has to run first where the item's
    // own should show.
    m_tara.reescrever(m_taraDigitada.isEmpty() ? textoPeso(item.tara) : m_taraDigitada);
    m_mgw.reescrever(m_mgwDigitado.isEmpty() ? textoPeso(item.mgw) : m_mgwDigitado);
    // A seal edit still pending in step 5 is not overwritten when the item is filled in again.
    if (m_modelo->etapas()->temAlteracaoLocal(5))
        return;
    // A seal typed for an item without one stays, unless it is only the stored one.
    const bool seloDigitado = !m_selo.texto.trimmed().isEmpty() && item.lacre.trimmed().isEmpty();
    // With "A1" in the field and an item without a seal, the text stays if the full record has
    // another seal or none. If the record also holds "A1", the text was not typed and gives way to
    // the item's.
    if (seloDigitado && m_selo.texto.trimmed() != seloPersistido().trimmed())
        return;
    m_selo.reescrever(item.lacre);
}

void ConsolidacaoUnificadaContainer::esquecerDigitados()
{
    // Only the memory of the typing goes; the fields keep their texts until they are next filled.
    // The seal has no such memory, since the mark on step 5 protects it.
    m_containerDigitado.clear();
    m_taraDigitada.clear();
    m_mgwDigitado.clear();
}

void ConsolidacaoUnificadaContainer::esvaziarCampos()
{
    for (CampoTexto *campo : {&m_container, &m_tara, &m_mgw, &m_selo})
        campo->reescrever({});
}

void ConsolidacaoUnificadaContainer::limpar()
{
    // Both halves are needed: with the typed values kept, the next preencherComItem() would bring
    // them back into the emptied fields. Nothing is announced here, so the caller has to notify.
    esquecerDigitados();
    esvaziarCampos();
}

// --- registration (step 1 of a container not yet linked)

QCoro::Task<QString> ConsolidacaoUnificadaContainer::registrarContainer()
{
    // The result is "OK" on success. These first checks return the text for the clerk and send
    // nothing; past them, a run that does not succeed returns "Erro".
    if (!m_modelo->bookingSelecionado())
        co_return ConsolidacaoUnificadaModel::textoSemBooking();
    if (!podeConfirmarContainer())
        co_return tr3(u"Preencha os dados do contêiner"_s, u"Complete los datos del contenedor"_s,
                      u"Fill in the container data"_s);
    // Both read: podeConfirmarContainer() holds.
    const Pesos pesos = pesosDosCampos().value_or(Pesos{});
    // Held in an optional so that it can be ended by hand before the last notificar(); an early
    // co_return ends it along with the coroutine.
    std::optional passo(m_modelo->acao()->passo());
    m_modelo->notificar();
    // The line and the number are copied before the first wait, so the reload and the search below
    // use what was sent even if the clerk changes the form meanwhile.
    const BookingConsolidado linha = *m_modelo->bookingSelecionado();
    const QString numero = m_container.texto.trimmed().toUpper();
    const GuardaResposta guarda(this);
    const EntregaAoDono entrega(guarda, lcConsolidacaoUnificada, u"registration of container %1"_s.arg(numero));
    QString resultado = u"Erro"_s;
    try {
        // A number already in the list sends nothing: its item is chosen and step 1 concluded.
        if (const auto achado = buscarItemPeloContainer(numero)) {
            // When entrega gives no value the coroutine ends at once, before a member is touched
            // again.
            if (!co_await entrega(m_modelo->setItem(*achado)))
                co_return resultado;
            m_modelo->etapas()->concluir(1);
            m_ui->toastSucesso(ConsolidacaoUnificadaModel::textoSucesso());
            resultado = u"OK"_s;
        } else {
            // A chosen item lends its id to the request; with none chosen, the request goes out
            // without an item id.
            const std::optional<qint64> idItem
                = m_modelo->itemSelecionado() ? std::optional(m_modelo->itemSelecionado()->id) : std::nullopt;
            ConfirmarEstufagemRequest request{.idBooking = linha.id,
                                              .idSubVao = linha.idSubVao,
                                              .numeroContainer = numero,
                                              .seloExportacao = m_selo.texto.trimmed(),
                                              .tara = pesos.tara,
                                              .mgw = pesos.mgw,
                                              .quantidade = m_modelo->quantidade(),
                                              .idBookingItem = idItem,
                                              .etapa = 1};
            const std::optional<QString> resposta
                = co_await entrega(m_api.estufagem().PutConfirmarEstufagem(std::move(request)));
            if (!resposta)
                co_return resultado;
            if (*resposta != u"OK"_s) {
                m_ui->toastFalha(*resposta);
            } else {
                // The new item is known only from the list, so the reload has to come before the
                // search. If the number is still not found, setItem() gets no item, step 1 is not
                // concluded, and the clerk gets a warning although the server accepted the
                // container.
                if (!co_await entrega(m_modelo->carregarItens(linha.id, linha.idSubVao, true)))
                    co_return resultado;
                if (!co_await entrega(m_modelo->setItem(buscarItemPeloContainer(numero))))
                    co_return resultado;
                if (m_modelo->itemSelecionado()) {
                    m_modelo->etapas()->concluir(1);
                    m_ui->toastSucesso(ConsolidacaoUnificadaModel::textoSucesso());
                    resultado = u"OK"_s;
                } else {
                    m_ui->toastAviso(ConsolidacaoUnificadaModel::textoItemNaoLocalizado());
                }
            }
        }
    } catch (const std::exception &e) {
        // The guard is asked before m_ui, which is a member and may be gone with its owner.
        if (!guarda)
            co_return resultado;
        m_ui->toastFalha(u"Erro: "_s + QString::fromUtf8(e.what()));
    }
    // Ended before the notice, so the screen does not read the step as still running.
    passo.reset();
    m_modelo->notificar();
    co_return resultado;
}

} // namespace dromik

#include "moc_consolidacao_unificada_container.cpp"
