#pragma once

#include "Interfaces/booking_item_consolidado_model.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <array>
#include <optional>

namespace dromik {

class ConsolidacaoUnificadaModel;

// The chosen container's six photos: the pictures taken here and not yet sent, one slot each, and those the
// server holds, flagged on the line's item or carried by its full record.
class ConsolidacaoUnificadaFotos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ConsolidacaoUnificadaModel")

public:
    using Foto = std::optional<QByteArray>; // a picture taken here, not yet sent

    explicit ConsolidacaoUnificadaFotos(ConsolidacaoUnificadaModel *modelo);
    ~ConsolidacaoUnificadaFotos() override;

    [[nodiscard]] const std::array<Foto, 6> &tiradas() const { return m_fotos; }

    // A picture taken for slot `index` (0 to 5), or the one taken removed: its step is changed here.
    void addFoto(int index, QByteArray bytes);
    void removeFoto(int index, int posicao);
    // Every slot empty.
    void limpar() { m_fotos = {}; }

    [[nodiscard]] bool fotoInformadaOuPersistida(int index) const;
    [[nodiscard]] QList<int> fotosRegistradas(const QList<int> &indices) const;
    [[nodiscard]] std::optional<QByteArray> fotoPersistidaBytes(int index) const;
    // Recorded on the server for this item: by its flag, or in the full record when it is the one loaded.
    [[nodiscard]] bool fotoGravadaDoItem(const BookingItemConsolidadoModel &item, int index) const;
    // The picture taken here as base64, "" without one.
    [[nodiscard]] QString fotoBase64LocalOuVazio(int index) const;

private:
    [[nodiscard]] QString fotoCompleta(int index) const; // the full record's photo text, "" without one
    void invalidarEtapaPorFoto(int index);

    ConsolidacaoUnificadaModel *m_modelo;
    std::array<Foto, 6> m_fotos;
};

} // namespace dromik
