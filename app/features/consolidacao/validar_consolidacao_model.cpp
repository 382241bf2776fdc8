/*
 * Takes a clerk from a delivery line to one of its containers, gathers photos in numbered slots
 * and sends them with the approval. Choosing a line starts the load of its containers, and
 * choosing a container fills the texts shown. Answers arrive after a wait, so each is checked
 * against a counter: m_linha moves on with every new line, m_slots whenever the photos are
 * emptied. The changed signal ties it together, since it refreshes the page and also brings both
 * dropdowns back in step with m_booking and m_item.
 */
#include "validar_consolidacao_model.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/controles/fotos_em_memoria.h"
#include "components/porta/ui_port.h"
#include "linhas_do_plano.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/texto_real.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcValidarConsolidacao, "dromik.consolidacao.validar")

ValidarConsolidacaoModel::ValidarConsolidacaoModel(QObject *parent)
    : ValidarConsolidacaoModel(Servicos::doProcesso(), parent)
{ }

ValidarConsolidacaoModel::ValidarConsolidacaoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_cargaItens(new EstadoCarga(u"containers of the line"_s, {}, nullptr, this))
    , m_fonteDeFotos(servicos)
    , m_obtencaoFoto(new AcaoOcupada(this))
    , m_linhas(this)
    , m_containers(this)
{
    configurarLinhasDoPlano(m_linhas, m_api, [this](const BookingConsolidado &linha) { setBooking(linha); });

    // The containers are those of the line last loaded, without a server call and without a search.
    m_containers.setDescricao([this](const BookingItemConsolidadoModel &item) { return entradaContainer(item); });
    // The QPointer lets the loader outlive the model: it then offers an empty list instead of
    // reading m_itens.
    m_containers.setCarregador([self = QPointer(this)](QString, qsizetype) {
        return listaPronta(self ? self->m_itens : QList<BookingItemConsolidadoModel>());
    });
    // Picking the container already held is ignored, so mostrarItemNoDropdown can select it in the
    // dropdown without setItem running again.
    m_containers.setAoEscolher([this](const std::optional<BookingItemConsolidadoModel> &item) {
        if (item && (!m_item || m_item->id != item->id))
            setItem(item);
    });

    // carregando() is worked out from these two objects, so a change in either must be passed on
    // as changed for the page to read it again.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ValidarConsolidacaoModel::changed);
    connect(m_cargaItens, &EstadoCarga::mudou, this, &ValidarConsolidacaoModel::changed);
    connect(this, &ValidarConsolidacaoModel::changed, this, &ValidarConsolidacaoModel::mostrarItemNoDropdown);
}

ValidarConsolidacaoModel::~ValidarConsolidacaoModel() = default;

bool ValidarConsolidacaoModel::carregando() const
{
    return m_cargaItens->carregando() || m_acao->ocupada();
}

QString ValidarConsolidacaoModel::mgwTexto() const
{
    return m_item ? textoDoReal(m_item->mgw) : QString();
}

int ValidarConsolidacaoModel::fotosRegistradas() const
{
    return int(std::count_if(m_fotos.begin(), m_fotos.end(), [](const auto &foto) { return foto.has_value(); }));
}

QStringList ValidarConsolidacaoModel::pendencias() const
{
    // Both texts can appear together: with no container and 3 photos the list has two entries. The
    // number 5 is written out in each language, so those texts must change along with minimoFotos.
    QStringList textos;
    if (!m_item)
        textos << tr3(u"Selecione um contêiner para validar"_s, u"Seleccione un contenedor para validar"_s,
                      u"Select a container to validate"_s);
    if (fotosRegistradas() < minimoFotos)
        textos << tr3(u"Registre pelo menos 5 fotos do contêiner."_s, u"Registre al menos 5 fotos del contenedor."_s,
                      u"Register at least 5 container photos."_s);
    return textos;
}

QVariantList ValidarConsolidacaoModel::fotosTiles() const
{
    QVariantList tiles;
    for (int slot = 1; slot <= totalFotos; ++slot) {
        // Slots count from 1 and the array from 0, so slot 6 reads m_fotos[5].
        const auto &foto = m_fotos[size_t(slot - 1)];
        tiles << QVariantMap{{u"indice"_s, slot},
                             {u"numero"_s, slot},
                             {u"rotulo"_s, u"Foto "_s + QString::number(slot)},
                             {u"estado"_s, foto ? u"local"_s : u"pendente"_s},
                             {u"endereco"_s, foto ? enderecoDaFoto(this, *foto) : QString()}};
    }
    return tiles;
}

QVariantList ValidarConsolidacaoModel::miniaturas() const
{
    // Filtering the finished tiles keeps their slot numbers: with slots 2 and 5 filled, the result
    // holds two tiles numbered 2 and 5, not 1 and 2.
    QVariantList tiles = fotosTiles();
    tiles.removeIf([](const QVariant &tile) { return tile.toMap().value(u"estado"_s) != u"local"_s; });
    return tiles;
}

// --- choices

void ValidarConsolidacaoModel::setBooking(std::optional<BookingConsolidado> booking)
{
    // Choosing the same line again stops here, before its container and photos would be cleared.
    // This also ends the round trip when the dropdown reports back a line the model already holds.
    if (mesmaLinha(booking, m_booking))
        return;
    // The counter moves before the new load starts, because carregarItens ties its guard to the
    // current value. Moved afterwards, it would make the new line's own answer be dropped.
    m_linha.avancar();
    m_booking = booking;
    limparItem();
    if (booking) {
        m_cargaItens->recarregar(
            [this, id = booking->id, subVao = booking->idSubVao] { return carregarItensDaLinha(id, subVao); });
    } else {
        m_cargaItens->parar();
    }
    Q_EMIT changed();
}

QCoro::Task<> ValidarConsolidacaoModel::carregarItens(qint64 idBooking, qint64 idSubVao)
{
    const GuardaResposta guarda(this, &m_linha);
    QList<BookingItemConsolidadoModel> itens;
    try {
        itens = co_await m_api.estufagem().GetBookingItemConsolidadas(idBooking, idSubVao);
    } catch (const std::exception &e) {
        // A failed load is only logged. The list stays empty and is still stored below, so the
        // line then shows no containers.
        qCWarning(lcValidarConsolidacao) << "loading the line's containers failed:" << e.what();
    }
    if (!guarda)
        co_return; // the screen is gone, or another line was chosen meanwhile: its own load will land
    m_itens = std::move(itens);
    Q_EMIT changed();
}

QCoro::Task<ResultadoAcao> ValidarConsolidacaoModel::carregarItensDaLinha(qint64 idBooking, qint64 idSubVao)
{
    co_await carregarItens(idBooking, idSubVao);
    // Failures deriving from std::exception were already dealt with in carregarItens, so the task
    // reports itself done after those too.
    co_return ResultadoAcao::feita();
}

void ValidarConsolidacaoModel::setItem(std::optional<BookingItemConsolidadoModel> item)
{
    // Photos taken of one container are never sent as another's.
    if (item && m_item && item->id != m_item->id)
        limparFotos();
    // Stored before the signal, since changed makes mostrarItemNoDropdown compare the dropdown
    // with m_item.
    m_item = item;
    if (!item) {
        limparTextos();
    } else {
        m_containerTexto = item->container;
        m_taraTexto = textoDoReal(item->tara);
        m_seloTexto = item->lacre;
    }
    Q_EMIT changed();
}

void ValidarConsolidacaoModel::limparItem()
{
    m_item.reset();
    m_itens.clear();
    limparTextos();
    limparFotos();
}

void ValidarConsolidacaoModel::limparTextos()
{
    m_containerTexto.clear();
    m_taraTexto.clear();
    m_seloTexto.clear();
}

void ValidarConsolidacaoModel::limparFotos()
{
    // Moving the counter makes doAdicionarFoto drop a picture asked for before this point, which
    // would otherwise land in a slot meant for the next container.
    m_slots.avancar();
    m_fotos.fill(std::nullopt);
}

// --- the pickers show the model's choices

EntradaDropdown ValidarConsolidacaoModel::entradaContainer(const BookingItemConsolidadoModel &item) const
{
    EntradaDropdown e;
    // The key is the id as text, the same form mostrarItemNoDropdown compares with: container 7
    // has key "7".
    e.chave = QString::number(item.id);
    e.titulo = item.container;
    e.subtitulo = u"Lacre: "_s + item.lacre;
    e.destacada = item.estufagemAprovada == 1;
    e.extras = {{u"escolhido"_s, item.container + u" (Lacre: "_s + item.lacre + u')'}};
    return e;
}

void ValidarConsolidacaoModel::mostrarItemNoDropdown()
{
    // Gives the key the dropdown now shows, or nothing. Each dropdown is touched only when that
    // differs from the model, so a changed signal that altered neither choice leaves both alone.
    const auto mostrada = [](const DropdownBusca *dropdown) {
        const std::optional<EntradaDropdown> &e = dropdown->escolhida();
        return e ? std::optional(e->chave) : std::nullopt;
    };
    if (!m_booking && mostrada(linhas()))
        m_linhas.limparEscolha();
    else if (m_booking && mostrada(linhas()) != QString::number(m_booking->id))
        m_linhas.escolher(*m_booking);
    if (!m_item && mostrada(containers()))
        m_containers.limparEscolha();
    else if (m_item && mostrada(containers()) != QString::number(m_item->id))
        m_containers.escolher(*m_item);
}

// --- photos

void ValidarConsolidacaoModel::addImageFoto(int slot, QByteArray bytes)
{
    // A filled slot is not overwritten: the picture has to be removed first. Slots 0 and 7 fall
    // outside the range and are ignored without a signal.
    if (slot < 1 || slot > totalFotos || m_fotos[size_t(slot - 1)])
        return;
    m_fotos[size_t(slot - 1)] = std::move(bytes);
    Q_EMIT changed();
}

void ValidarConsolidacaoModel::removeImageFoto(int slot, int index)
{
    // A slot holds a single picture, so 0 is the one valid index.
    if (slot < 1 || slot > totalFotos || index != 0 || !m_fotos[size_t(slot - 1)])
        return;
    m_fotos[size_t(slot - 1)].reset();
    Q_EMIT changed();
}

void ValidarConsolidacaoModel::adicionarFoto(int slot)
{
    // Checked before the clerk is asked for a picture. addImageFoto checks again when it arrives,
    // as the slot may have been filled during the wait.
    if (slot < 1 || slot > totalFotos || m_fotos[size_t(slot - 1)])
        return;
    m_obtencaoFoto->executar(u"validarConsolidacao.foto"_s, [this, slot] { return doAdicionarFoto(slot); });
}

QCoro::Task<> ValidarConsolidacaoModel::doAdicionarFoto(int slot)
{
    const GuardaResposta guarda(this, &m_slots);
    const auto foto = co_await m_fonteDeFotos.obter();
    // No picture obtained leaves the slot as it was.
    if (guarda && foto)
        addImageFoto(slot, *foto);
}

// --- approval

void ValidarConsolidacaoModel::aprovarItem()
{
    // carregando() covers both a running approval and a container list still on its way, so an
    // approval starts only once both are finished.
    if (!m_item || carregando())
        return;
    m_acao->executar(u"validarConsolidacao.aprovar"_s, [this] { return doAprovarItem(); });
}

QCoro::Task<> ValidarConsolidacaoModel::doAprovarItem()
{
    if (!m_item)
        co_return;
    const GuardaResposta guardaLinha(this, &m_linha);
    // Copied before the wait, because the clerk may choose another container, or none, while the
    // request is out.
    const qint64 id = m_item->id;
    try {
        FotoModel fotos;
        // Pairs each slot with its named field in the request, in order: m_fotos[0] goes to foto1
        // and m_fotos[5] to foto6. An empty slot sends an empty text, so the later photos keep
        // their places.
        const std::array<QString *, totalFotos> textos{&fotos.foto1, &fotos.foto2, &fotos.foto3,
                                                       &fotos.foto4, &fotos.foto5, &fotos.foto6};
        for (size_t i = 0; i < m_fotos.size(); ++i)
            *textos[i] = m_fotos[i] ? QString::fromLatin1(m_fotos[i]->toBase64()) : QString();
        const AprovarEstufagemRequest pedido{.idBookingItem = id, .fotos = {fotos}};
        const bool aprovado = co_await m_api.estufagem().PutAprovarEstufagem(pedido);
        // Only the model's life is asked here, not the line: the clerk still hears the outcome
        // after moving on to another line.
        if (!guardaLinha.vivo())
            co_return;
        if (!aprovado) {
            m_ui->toastFalha(textosDoDromik().errorLabel());
            co_return; // everything stays, so the approver may try again
        }
        m_ui->toastSucesso(textosDoDromik().successLabel());
        // A line chosen while the approval ran stands as chosen.
        if (m_booking && guardaLinha)
            co_await recarregarAposAprovacao(id);
    } catch (const std::exception &e) {
        qCWarning(lcValidarConsolidacao) << "approving container" << id << "failed:" << e.what();
        if (guardaLinha.vivo())
            m_ui->toastFalha(u"Erro: "_s + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> ValidarConsolidacaoModel::recarregarAposAprovacao(qint64 aprovado)
{
    // A copy, since m_booking may be replaced or reset while the reload waits.
    const BookingConsolidado linha = *m_booking;
    const GuardaResposta guarda(this, &m_linha);
    co_await carregarItens(linha.id, linha.idSubVao);
    if (!guarda)
        co_return;
    // One unapproved container is enough to keep the line: flags 1, 1, 0 leave it chosen, while 1,
    // 1, 1 release it.
    const bool tudoAprovado = std::all_of(
        m_itens.begin(), m_itens.end(), [](const BookingItemConsolidadoModel &i) { return i.estufagemAprovada == 1; });
    if (tudoAprovado) {
        // Nothing left to approve on this line (or its containers could not be reloaded): start from a line.
        m_linha.avancar();
        m_booking.reset();
        limparItem();
    } else if (m_item && m_item->id == aprovado) {
        // Another container chosen while the approval ran stands as chosen, with its photos.
        m_item.reset();
        limparTextos();
        limparFotos();
    }
    Q_EMIT changed();
}

} // namespace dromik
