// The wizard's six local photo slots and the photos the server holds.
#include "consolidacao_unificada_fotos.h"

#include "components/controles/fotos_em_memoria.h"
#include "consolidacao_unificada_model.h"

#include <QLoggingCategory>

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

ConsolidacaoUnificadaFotos::ConsolidacaoUnificadaFotos(ConsolidacaoUnificadaModel *modelo)
    : QObject(modelo)
    , m_modelo(modelo)
{ }

ConsolidacaoUnificadaFotos::~ConsolidacaoUnificadaFotos() = default;

void ConsolidacaoUnificadaFotos::addFoto(int index, QByteArray bytes)
{
    // The slots sit in a std::array whose operator[] does no range check, so an index outside 0 to
    // 5 is dropped here. A second picture for the same slot replaces the first.
    if (index < 0 || index > 5)
        return;
    m_fotos[size_t(index)] = std::move(bytes);
    invalidarEtapaPorFoto(index);
    m_modelo->notificar();
}

void ConsolidacaoUnificadaFotos::removeFoto(int index, int posicao)
{
    // A slot holds one picture, so 0 is the only valid position. An empty slot also returns early,
    // so removing nothing does not mark a step as changed.
    if (index < 0 || index > 5 || posicao != 0 || !m_fotos[size_t(index)])
        return;
    m_fotos[size_t(index)].reset();
    invalidarEtapaPorFoto(index);
    m_modelo->notificar();
}

void ConsolidacaoUnificadaFotos::invalidarEtapaPorFoto(int index)
{
    // Slots 0 to 2 belong to step 2, slots 3 and 4 to step 4 and slot 5 to step 5. Index 3, for
    // example, fails the first test, passes the second and gives 4.
    const int etapa = index <= 2 ? 2 : index <= 4 ? 4 : 5;
    m_modelo->etapas()->marcarAlteracaoLocal(etapa);
    m_modelo->etapas()->recalcularEtapasSelecionadas();
}

QString ConsolidacaoUnificadaFotos::fotoCompleta(int index) const
{
    const std::optional<BookingItem> &completo = m_modelo->bookingItemCompleto();
    if (!completo || index < 0 || index > 5)
        return {};
    // The table must keep slot order, and it holds pointers so that only the chosen text is
    // copied.
    const std::array<const QString *, 6> textos{&completo->portafechadaB64,
                                                &completo->containerfechadoB64,
                                                &completo->meiacargainicialB64,
                                                &completo->foto4,
                                                &completo->foto5,
                                                &completo->foto6};
    return *textos[size_t(index)];
}

bool ConsolidacaoUnificadaFotos::fotoGravadaDoItem(const BookingItemConsolidadoModel &item, int index) const
{
    // The index is not checked here, so callers must pass 0 to 5.
    if (item.temFotos[size_t(index)])
        return true;
    const std::optional<BookingItem> &completo = m_modelo->bookingItemCompleto();
    // The loaded record belongs to the chosen item, so the ids must match before its photos count
    // for this one.
    return completo && completo->id == item.id && !fotoCompleta(index).trimmed().isEmpty();
}

bool ConsolidacaoUnificadaFotos::fotoInformadaOuPersistida(int index) const
{
    if (index < 0 || index > 5)
        return false;
    // Only the presence of a picture is tested, not its size.
    if (m_fotos[size_t(index)])
        return true;
    const std::optional<BookingItemConsolidadoModel> &item = m_modelo->itemSelecionado();
    if (item && item->temFotos[size_t(index)])
        return true;
    return !fotoCompleta(index).trimmed().isEmpty();
}

QList<int> ConsolidacaoUnificadaFotos::fotosRegistradas(const QList<int> &indices) const
{
    // The order of the indices asked for is kept, and so are duplicates.
    QList<int> presentes;
    for (const int index : indices) {
        if (fotoInformadaOuPersistida(index))
            presentes << index;
    }
    return presentes;
}

std::optional<QByteArray> ConsolidacaoUnificadaFotos::fotoPersistidaBytes(int index) const
{
    if (index < 0 || index > 5)
        return std::nullopt;
    if (const std::optional<BookingItemConsolidadoModel> &item = m_modelo->itemSelecionado()) {
        const std::array<const Foto *, 6> bytes{&item->foto1, &item->foto2, &item->foto3,
                                                &item->foto4, &item->foto5, &item->foto6};
        // The item's own bytes win. An absent or empty array falls through to the full record's
        // base64 text.
        if (const Foto &foto = *bytes[size_t(index)]; foto && !foto->isEmpty())
            return foto;
    }
    const QString texto = fotoCompleta(index).trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    auto bytes = bytesDaFoto(texto);
    // The log counts photos from 1, so slot 0 is reported as photo 1. The caller gets no bytes, as
    // for a missing photo.
    if (!bytes)
        qCWarning(lcConsolidacaoUnificada) << "stored photo" << index + 1 << "is not base64";
    return bytes;
}

QString ConsolidacaoUnificadaFotos::fotoBase64LocalOuVazio(int index) const
{
    // The index must already be 0 to 5.
    const Foto &foto = m_fotos[size_t(index)];
    return foto ? QString::fromLatin1(foto->toBase64()) : QString();
}

} // namespace dromik

#include "moc_consolidacao_unificada_fotos.cpp"
