#pragma once

#include "armazenagem_nota.h"

#include <QtQmlIntegration>

namespace dromik {

// Break-bulk storage: a whole invoice of loose cargo stored into a block and sub-block, chosen by trip. Every
// invoice of the trip is offered; those stored already keep a green border and may be stored again.
class RecebimentoCargaSoltaModel : public dromik::ArmazenagemNota
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RecebimentoCargaSoltaModel(QObject *parent = nullptr);
    explicit RecebimentoCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    // The plate of a road invoice (modal 2) is the tractor's, of any other the wagon's, even when empty.
    [[nodiscard]] static QString placa(const Nfxml &nf);

protected:
    [[nodiscard]] bool ofereceNota(const Nfxml &) const override { return true; }
    [[nodiscard]] QString placaDe(const Nfxml &nf) const override { return placa(nf); }
    [[nodiscard]] QString textoSucesso() const override;
    void aoEscolherNota(const Nfxml &nf) override;
};

} // namespace dromik
