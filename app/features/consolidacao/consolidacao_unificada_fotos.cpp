// The wizard's six local photo slots and the photos the server holds.
#include "components/fotos_em_memoria.h"
#include "consolidacao_unificada_model.h"

#include <QLoggingCategory>

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

void ConsolidacaoUnificadaModel::addFoto(int index, QByteArray bytes)
{
    if (index < 0 || index > 5)
        return;
    m_fotos[size_t(index)] = std::move(bytes);
    invalidarEtapaPorFoto(index);
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::removeFoto(int index, int posicao)
{
    if (index < 0 || index > 5 || posicao != 0 || !m_fotos[size_t(index)])
        return;
    m_fotos[size_t(index)].reset();
    invalidarEtapaPorFoto(index);
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::invalidarEtapaPorFoto(int index)
{
    const int etapa = index <= 2 ? 2 : index <= 4 ? 4 : 5;
    marcarAlteracaoLocal(etapa);
    m_concluidas.remove(etapa);
    m_concluidas.remove(6);
    recalcularEtapasSelecionadas();
}

QString ConsolidacaoUnificadaModel::fotoCompleta(int index) const
{
    if (!m_completo || index < 0 || index > 5)
        return {};
    const std::array<const QString *, 6> textos{&m_completo->portafechadaB64,
                                                &m_completo->containerfechadoB64,
                                                &m_completo->meiacargainicialB64,
                                                &m_completo->foto4,
                                                &m_completo->foto5,
                                                &m_completo->foto6};
    return *textos[size_t(index)];
}

bool ConsolidacaoUnificadaModel::fotoInformadaOuPersistida(int index) const
{
    if (index < 0 || index > 5)
        return false;
    if (m_fotos[size_t(index)])
        return true;
    if (m_item && m_item->temFotos[size_t(index)])
        return true;
    return !fotoCompleta(index).trimmed().isEmpty();
}

QList<int> ConsolidacaoUnificadaModel::fotosRegistradas(const QList<int> &indices) const
{
    QList<int> presentes;
    for (const int index : indices) {
        if (fotoInformadaOuPersistida(index))
            presentes << index;
    }
    return presentes;
}

std::optional<QByteArray> ConsolidacaoUnificadaModel::fotoPersistidaBytes(int index) const
{
    if (index < 0 || index > 5)
        return std::nullopt;
    if (m_item) {
        const std::array<const Foto *, 6> bytes{&m_item->foto1, &m_item->foto2, &m_item->foto3,
                                                &m_item->foto4, &m_item->foto5, &m_item->foto6};
        if (const Foto &foto = *bytes[size_t(index)]; foto && !foto->isEmpty())
            return foto;
    }
    const QString texto = fotoCompleta(index).trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    auto bytes = bytesDaFoto(texto);
    if (!bytes)
        qCWarning(lcConsolidacaoUnificada) << "stored photo" << index + 1 << "is not base64";
    return bytes;
}

} // namespace dromik
