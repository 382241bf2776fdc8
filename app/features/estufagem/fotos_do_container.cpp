/*
 * Keeps the six photos of the chosen container in memory between the server and the photo sheet.
 * Opening the sheet loads them, unless unsaved changes are held; photos are then added or removed
 * in memory, and closing the sheet sends the whole set and reads it back after an "OK". m_fotos
 * holds the decoded pictures, m_naoCarregadas the server texts that could not be decoded, and
 * m_fotosAlteradas tells whether closing has anything to send. Loads, saves and camera requests
 * remember the model's container generation, so a result for a former container is dropped.
 */
#include "fotos_do_container.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/controles/fotos_em_memoria.h"
#include "estufagem_comum.h"
#include "estufagem_model.h"
#include "fotos_do_booking_item.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <array>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

using namespace estufagem;

namespace {

bool slotValido(int slot)
{
    // Slots count from 1 and the arrays from 0, so slot 1 is index 0. Slot 0 must be refused, as
    // its index would wrap round to a huge size_t.
    return slot >= 1 && slot <= FotosDoContainer::quantidadeFotos;
}

} // namespace

FotosDoContainer::FotosDoContainer(const Servicos &servicos, EstufagemModel *model, const AcaoOcupada *cargaDoContainer,
                                   const AcaoOcupada *confirmacao)
    : QObject(model)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_model(model)
    , m_cargaDoContainer(cargaDoContainer)
    , m_confirmacao(confirmacao)
    , m_operacoesFotos(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_obtencaoFoto(new AcaoOcupada(this))
    , m_fonteDeFotos(servicos)
{
    // podeAbrirFotos depends on these four. The first two are handed in and belong to others; they
    // are watched here, never started.
    const std::array<const AcaoOcupada *, 4> acoes{m_cargaDoContainer, m_confirmacao, m_operacoesFotos, m_obtencaoFoto};
    for (const AcaoOcupada *acao : acoes)
        connect(acao, &AcaoOcupada::ocupadaChanged, this, &FotosDoContainer::changed);
}

FotosDoContainer::~FotosDoContainer() = default;

int FotosDoContainer::operacoesFotos() const
{
    // The chosen container's units load counts too: no photo is taken for a container still arriving.
    return m_operacoesFotos->emCurso() + m_cargaDoContainer->emCurso();
}

bool FotosDoContainer::podeAbrirFotos() const
{
    return m_model->temContainer() && !m_confirmacao->ocupada() && operacoesFotos() == 0 && !m_obtencaoFoto->ocupada();
}

QVariantList FotosDoContainer::fotosTiles() const
{
    // A slot whose stored photo could not be decoded has no entry in m_fotos, so it shows as
    // pending, like an empty one.
    QVariantList tiles;
    for (int slot = 1; slot <= quantidadeFotos; ++slot) {
        const Foto &foto = m_fotos[size_t(slot - 1)];
        // The caption is the same in every language.
        tiles << QVariantMap{{u"indice"_s, slot},
                             {u"numero"_s, slot},
                             {u"rotulo"_s, u"Foto %1"_s.arg(slot)},
                             {u"estado"_s, foto ? u"local"_s : u"pendente"_s},
                             {u"endereco"_s, foto ? enderecoDaFoto(m_model, *foto) : QString()}};
    }
    return tiles;
}

// Returns true once the reply has been taken in, even if it held no photos, and false when the
// sheet should not open on it. With limparAntes, slots missing from the record are emptied;
// without it they keep the picture in memory.
QCoro::Task<bool> FotosDoContainer::carregarFotosDoBookingItem(bool limparAntes)
{
    Api &api = m_api;
    if (!m_model->temContainer())
        co_return false;
    // Held until the coroutine ends: operacoesFotos stays above zero, which keeps CONFIRMAR and
    // the photo button off during the load.
    const auto operacao = m_operacoesFotos->passo();
    const GuardaResposta guarda(this, &m_model->escolha());
    const qint64 id = m_model->containerSelecionado()->id;
    Carregado<std::optional<Json>> resposta;
    try {
        resposta = co_await api.estufagem().GetFotosContainerByIdBooking(id);
    } catch (const std::exception &e) {
        qCWarning(lcEstufagem) << "photos of booking item" << id << "not loaded:" << e.what();
        co_return false;
    }
    if (!guarda) {
        qCInfo(lcEstufagem) << "photos of booking item" << id << "dropped: the container changed";
        co_return false;
    }
    // Never an empty set of photos for a lookup that failed: the sheet's closing sends all six, and would clear
    // the server's.
    if (resposta.falhou()) {
        toast(m_ui, corFalha(), textoFalhaAoCarregar(), duracaoToastMs);
        co_return false;
    }
    // A reply without a value becomes a null Json, for which registroDaResposta gives no record.
    const std::optional<Json> registro = fotos_booking_item::registroDaResposta(resposta.value_or(Json()));
    // Texts kept from an earlier load must not be sent back after this one.
    m_naoCarregadas.fill(std::nullopt);
    // No record, as with an empty list, still counts as loaded: the container has no stored photos
    // yet and the sheet may open for the first ones.
    if (!registro)
        co_return true;
    if (limparAntes)
        m_fotos.fill(std::nullopt);
    const fotos_booking_item::Textos textos = fotos_booking_item::textosDoRegistro(*registro);
    QStringList ilegiveis;
    for (size_t i = 0; i < textos.size(); ++i) {
        if (!textos[i])
            continue;
        std::optional<QByteArray> bytes = bytesDaFoto(*textos[i]);
        if (!bytes) {
            // That slot alone is not loaded, and says so: it offers the camera, and the sheet's closing sends
            // the server's text back as it came unless the clerk puts a photo there.
            qCWarning(lcEstufagem) << "photo" << i + 1 << "of booking item" << id << "is not base64";
            m_fotos[i].reset();
            m_naoCarregadas[i] = textos[i];
            ilegiveis << QString::number(i + 1);
            continue;
        }
        m_fotos[i] = std::move(bytes);
    }
    // Memory now matches the server, so closing the sheet without an edit sends nothing.
    m_fotosAlteradas = false;
    if (!ilegiveis.isEmpty())
        toast(m_ui, corFalha(), textoFotosIlegiveis(ilegiveis), duracaoToastMs);
    Q_EMIT changed();
    co_return true;
}

QString FotosDoContainer::textoFotosIlegiveis(const QStringList &numeros)
{
    // Slots 2 and 5 give "2, 5", and in English "Stored photos 2, 5 could not be read".
    const QString lista = numeros.join(u", "_s);
    if (numeros.size() == 1)
        return tr3(u"A foto %1 gravada não pôde ser lida"_s, u"La foto %1 guardada no se pudo leer"_s,
                   u"Stored photo %1 could not be read"_s)
            .arg(lista);
    return tr3(u"As fotos %1 gravadas não puderam ser lidas"_s, u"Las fotos %1 guardadas no se pudieron leer"_s,
               u"Stored photos %1 could not be read"_s)
        .arg(lista);
}

QCoro::Task<> FotosDoContainer::updBookingItem()
{
    Api &api = m_api;
    // An unchanged sheet sends nothing; the signal alone refreshes the screen.
    if (!m_model->temContainer() || !m_fotosAlteradas) {
        Q_EMIT changed();
        co_return;
    }
    // The reload below takes a step of its own while this one is held, which is why
    // m_operacoesFotos is a counted action.
    const auto operacao = m_operacoesFotos->passo();
    const GuardaResposta guarda(this, &m_model->escolha());
    const qint64 id = m_model->containerSelecionado()->id;
    FotosContainer textos;
    // The request carries the full set. A picture in memory is encoded again, an unreadable one
    // goes back as the server's own text, and a slot with neither is sent without a value, which
    // is how a removed photo gets cleared.
    for (size_t i = 0; i < m_fotos.size(); ++i) {
        if (m_fotos[i])
            textos[i] = QString::fromLatin1(m_fotos[i]->toBase64());
        else
            textos[i] = m_naoCarregadas[i];
    }
    const QString resposta
        = co_await api.estufagem().AtualizarFotosContainer(id, std::move(textos), m_model->usuario());
    if (!guarda) {
        qCInfo(lcEstufagem) << "photo save of booking item" << id << "dropped: the container changed";
        co_return;
    }
    if (resposta != u"OK"_s) {
        // The photos stay as the clerk left them, still marked changed: the next closing of the sheet sends
        // them again.
        toast(m_ui, corFalha(), resposta, duracaoToastMs);
        Q_EMIT changed();
        co_return;
    }
    toast(m_ui, AppTheme::successColor(),
          tr3(u"Fotos gravadas com sucesso"_s, u"Fotos guardadas con éxito"_s, u"Photos saved successfully"_s),
          duracaoToastMs);
    // Reads back what the server stored, emptying first the slots its record lacks. The result is
    // not needed, as the save itself has already succeeded.
    [[maybe_unused]] const bool recarregadas = co_await carregarFotosDoBookingItem(true);
    // The container may have changed during this second wait too; the flag then belongs to the new
    // one.
    if (!guarda)
        co_return;
    // Lowered even if the reload failed: the save was accepted, and a raised flag would send the
    // same photos again at the next closing.
    m_fotosAlteradas = false;
    Q_EMIT changed();
}

void FotosDoContainer::addImageFoto(int slot, QByteArray foto)
{
    if (!slotValido(slot))
        return;
    qCDebug(lcEstufagem) << "photo" << slot << "added," << foto.size() << "bytes";
    m_fotos[size_t(slot - 1)] = std::move(foto);
    // A slot holds either a picture or a kept server text, never both; the new photo replaces the
    // unreadable one for good.
    m_naoCarregadas[size_t(slot - 1)].reset();
    m_fotosAlteradas = true;
    Q_EMIT changed();
}

void FotosDoContainer::removeImageFoto(int slot, int indice)
{
    // A slot holds one photo at the most: index 0 is the only one there is.
    if (!slotValido(slot) || indice != 0 || !m_fotos[size_t(slot - 1)])
        return;
    // m_naoCarregadas needs no reset here, since a slot with a picture has no kept text.
    m_fotos[size_t(slot - 1)].reset();
    m_fotosAlteradas = true;
    Q_EMIT changed();
}

void FotosDoContainer::abrirFotos()
{
    lancarEmSegundoPlano(this, u"estufagem.abrirFotos"_s, [this] { return doAbrirFotos(); });
}

QCoro::Task<> FotosDoContainer::doAbrirFotos()
{
    if (!podeAbrirFotos())
        co_return;
    // Taken before the load, so the sheet does not open over another container chosen in the
    // meantime.
    const GuardaResposta guarda(this, &m_model->escolha());
    // Changes a refused save kept are the clerk's latest: the server's photos do not replace them. Photos that
    // failed to load open no sheet.
    if (!m_fotosAlteradas && !co_await carregarFotosDoBookingItem())
        co_return;
    if (guarda)
        Q_EMIT abrirFolhaFotos();
}

void FotosDoContainer::fotosFechadas()
{
    // Runs in the background, so the sheet closes without waiting for the save; updBookingItem
    // decides whether there is anything to send.
    lancarEmSegundoPlano(this, u"estufagem.gravarFotos"_s, [this] { return updBookingItem(); });
}

void FotosDoContainer::adicionarFoto(int slot)
{
    if (!m_model->temContainer() || !slotValido(slot))
        return;
    // While the picture is being obtained, m_obtencaoFoto is busy and podeAbrirFotos answers
    // false.
    m_obtencaoFoto->executar(u"estufagem.foto"_s, [this, slot] { return doAdicionarFoto(slot); });
}

QCoro::Task<> FotosDoContainer::doAdicionarFoto(int slot)
{
    // The picture belongs to the container chosen when it was asked for.
    const GuardaResposta guarda(this, &m_model->escolha());
    // No picture comes back as an empty optional, and the slot then stays as it was.
    const std::optional<QByteArray> foto = co_await m_fonteDeFotos.obter();
    if (guarda && foto && m_model->temContainer())
        addImageFoto(slot, *foto);
}

// Drops unsaved changes along with the photos. The flag must go down too, or closing the sheet
// would send an empty set to the newly chosen container.
void FotosDoContainer::esquecer()
{
    m_fotos.fill(std::nullopt);
    m_naoCarregadas.fill(std::nullopt);
    m_fotosAlteradas = false;
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_fotos_do_container.cpp"
