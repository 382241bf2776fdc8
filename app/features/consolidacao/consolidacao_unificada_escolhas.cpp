/*
 * Feeds two searchable drop-downs, the delivery lines and the containers of the chosen line, and
 * keeps them in step with the wizard's model. Lines come from the API and are narrowed here, while
 * containers come from the items the model already holds. A pick goes to the model in a background
 * task, and the model's changed signal comes back through acompanharModelo(), which clears or
 * renews what the container drop-down shows. The texts, the state and the search of a container
 * are worked out from the model at each call, so none of them is stored here.
 */
#include "consolidacao_unificada_escolhas.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"

#include <QPointer>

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

bool contem(const QString &texto, const QString &busca)
{
    // Only the search text is trimmed, and both sides are lower-cased. An empty or blank search
    // matches everything, so an untouched search box filters nothing out.
    const QString procurado = busca.trimmed().toLower();
    return procurado.isEmpty() || texto.toLower().contains(procurado);
}

// Refetched at every opening and search, then kept by the search text.
QCoro::Task<QList<BookingConsolidado>> carregarLinhas(Api *api, QString busca)
{
    // The request carries no search text: the whole list is fetched and linhaNaBusca() drops what
    // does not match.
    QList<BookingConsolidado> linhas = co_await soALista(api->estufagem().GetBookingConsolidados());
    linhas.removeIf(
        [&busca](const BookingConsolidado &l) { return !ConsolidacaoUnificadaEscolhas::linhaNaBusca(l, busca); });
    co_return linhas;
}

} // namespace

ConsolidacaoUnificadaEscolhas::ConsolidacaoUnificadaEscolhas(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo,
                                                             QObject *parent)
    : QObject(parent)
    , m_modelo(modelo)
    , m_ui(ui)
    , m_linhas(this)
    , m_containers(this)
{
    m_linhas.setDescricao(&ConsolidacaoUnificadaEscolhas::entradaLinha);
    // The Api is captured by address, so it has to outlive the loads. The numeric argument is
    // ignored: each call gives the whole filtered list.
    m_linhas.setCarregador([api = &api](QString busca, qsizetype) { return carregarLinhas(api, std::move(busca)); });
    m_linhas.setAoEscolher([this](const std::optional<BookingConsolidado> &linha) {
        // A cleared choice is passed on too, as an empty optional, so the model loses its line;
        // the container callback below ignores clearing instead.
        lancarEmSegundoPlano(this, u"consolidacao.linha"_s, [this, linha] { return selecionarBooking(linha); });
    });

    m_containers.setDescricao([this](const BookingItemConsolidadoModel &item) { return entradaContainer(item); });
    // The loader may be called once this object has gone, hence the QPointer: the list is then
    // empty.
    m_containers.setCarregador([self = QPointer(this)](QString busca, qsizetype) {
        QList<BookingItemConsolidadoModel> itens
            = self ? self->m_modelo->itens() : QList<BookingItemConsolidadoModel>();
        // With no object the list is empty and removeIf() never calls the predicate, so self is
        // not dereferenced when null.
        itens.removeIf([&](const BookingItemConsolidadoModel &i) { return !self->containerNaBusca(i, busca); });
        // The list goes in as a parameter because a coroutine keeps its parameters in its own
        // frame; a capture would die with this temporary lambda while the task could still be
        // waiting to run.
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

    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &ConsolidacaoUnificadaEscolhas::acompanharModelo);
}

ConsolidacaoUnificadaEscolhas::~ConsolidacaoUnificadaEscolhas() = default;

void ConsolidacaoUnificadaEscolhas::acompanharModelo()
{
    // A token that differs from the last one seen means the wizard started over. This is the only
    // place that empties the line drop-down; the rest of the method deals with the containers
    // alone.
    if (m_modelo->tokenReset() != m_tokenReset) {
        m_tokenReset = m_modelo->tokenReset();
        m_linhas.limparEscolha();
        m_containers.limparEscolha();
    }
    // The closed container drop-down shows the model's choice, typed or picked, with its current texts.
    const auto &item = m_modelo->itemSelecionado();
    // A reference into the drop-down's own state, not a copy: read it before limparEscolha() or
    // escolher() changes the choice.
    const std::optional<EntradaDropdown> &mostrada = m_containers.controlador()->escolhida();
    if (!item) {
        if (mostrada)
            m_containers.limparEscolha();
    } else {
        // The entry is built afresh because its title and subtitle can change while the item stays
        // the same, as when a number is typed or a step is completed. The status needs no
        // comparison of its own: it follows the same checks as the subtitle, so a new status
        // brings a new subtitle.
        const EntradaDropdown desejada = entradaContainer(*item);
        if (!mostrada || mostrada->chave != desejada.chave || mostrada->titulo != desejada.titulo
            || mostrada->subtitulo != desejada.subtitulo)
            m_containers.escolher(*item);
    }
}

// --- the line

bool ConsolidacaoUnificadaEscolhas::linhaNaBusca(const BookingConsolidado &linha, const QString &busca)
{
    // Each field is tested on its own, so a search that runs from the booking into the client
    // finds nothing. Port, batch and bay are shown in the entry but not searched.
    return contem(linha.booking, busca) || contem(linha.entrega, busca) || contem(QString::number(linha.id), busca)
        || contem(linha.cliente, busca);
}

EntradaDropdown ConsolidacaoUnificadaEscolhas::entradaLinha(const BookingConsolidado &l)
{
    EntradaDropdown e;
    // The same id may come with different sub-bays, so the key takes both: id 12 in sub-bay 3
    // gives "12|3".
    e.chave = QString::number(l.id) + u'|' + QString::number(l.idSubVao);
    e.titulo = l.booking;
    e.subtitulo = l.cliente + u" - "_s + l.produto;
    // Ready-made texts for the entry's view. With 3 containers read out of 10, "contagem" is
    // "3/10"; with size 40 and type HC, "containers" is "10x 40'HC". A line without priority gives
    // an empty text.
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

QCoro::Task<> ConsolidacaoUnificadaEscolhas::selecionarBooking(std::optional<BookingConsolidado> linha)
{
    // The model takes the choice first, so the line is already set while the notice is open.
    m_modelo->setBooking(linha);
    if (!linha || !linha->temPendencia()) {
        // Forgetting the key lets the notice show again when the clerk leaves a line with a
        // pending change and returns to it.
        m_chavePendencia.reset();
        co_return;
    }
    // The key holds the kind and date of the change besides the line, so a newer change on the
    // same line is announced again, while choosing the line twice in the same state is not.
    const QString chave = QStringList{QString::number(linha->id), QString::number(linha->idSubVao),
                                      linha->tipopendencia.value_or(QString()),
                                      linha->dtpendencia ? linha->dtpendencia->toIsoString() : u"null"_s}
                              .join(u'|');
    if (chave == m_chavePendencia)
        co_return;
    // Stored before the wait, so choosing the line again while the dialog is open does not open a
    // second one.
    m_chavePendencia = chave;
    // Its own dialog: an orange warning icon by the title.
    co_await m_ui->abrirDialogo(dialogoEntregaAlterada, {});
}

// --- the container entries

QString ConsolidacaoUnificadaEscolhas::tituloContainer(const BookingItemConsolidadoModel &item) const
{
    QString numero = m_modelo->containerDoItem(item);
    if (!numero.trimmed().isEmpty())
        return numero;
    // Without a number the title falls back to the item's place in the model's list, counted from
    // 1, over the line's container total: the second of 10 reads "Container - 2/10". An item not
    // in the list gets the place after the last, and the total is 0 without a line.
    const QList<BookingItemConsolidadoModel> &itens = m_modelo->itens();
    qsizetype posicao = 0;
    while (posicao < itens.size() && itens.at(posicao).id != item.id)
        ++posicao;
    const auto &linha = m_modelo->bookingSelecionado();
    return tr3(u"Container"_s, u"Contenedor"_s, u"Container"_s) + u" - "_s + QString::number(posicao + 1) + u'/'
        + QString::number(linha ? linha->qtContainer : 0);
}

QString ConsolidacaoUnificadaEscolhas::subtituloContainer(const BookingItemConsolidadoModel &item) const
{
    // The missing number is tested before the steps, so an unlinked container never shows a count
    // of pending steps.
    if (m_modelo->containerDoItem(item).trimmed().isEmpty())
        return textoNaoVinculado();
    const int pendentes = m_modelo->etapas()->etapasPendentesDoItem(item);
    return pendentes > 0 ? textoEtapasPendentes() + u": "_s + QString::number(pendentes) : textoConcluido();
}

QString ConsolidacaoUnificadaEscolhas::statusContainer(const BookingItemConsolidadoModel &item) const
{
    // Keep these checks the same as in subtituloContainer(): acompanharModelo() notices a new
    // status only through the subtitle.
    if (m_modelo->containerDoItem(item).trimmed().isEmpty())
        return u"naoVinculado"_s;
    return m_modelo->etapas()->etapasPendentesDoItem(item) > 0 ? u"pendente"_s : u"concluido"_s;
}

bool ConsolidacaoUnificadaEscolhas::containerNaBusca(const BookingItemConsolidadoModel &item,
                                                     const QString &busca) const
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
                             QString::number(m_modelo->etapas()->etapasPendentesDoItem(item))};
    // The parts are joined by spaces and searched as one text, so a search may span neighbouring
    // parts, such as the number followed by the seal.
    return contem(partes.join(u' '), busca);
}

EntradaDropdown ConsolidacaoUnificadaEscolhas::entradaContainer(const BookingItemConsolidadoModel &item) const
{
    EntradaDropdown e;
    e.chave = QString::number(item.id);
    e.titulo = tituloContainer(item);
    e.subtitulo = subtituloContainer(item);
    e.extras = {{u"status"_s, statusContainer(item)}};
    return e;
}

} // namespace dromik

#include "moc_consolidacao_unificada_escolhas.cpp"
