#pragma once

#include "Interfaces/desembarque_importacao.h"
#include "Interfaces/nfxml.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class EstadoCarga;
class UiPort;

// The invoice of the import consignment chosen for a discharge, and the balance it leaves, under a load state: a
// lookup that fails is told (the alert and the failure line) and gives no balance, where the whole quantity
// would pass for one; the confirmation loads it again first.
class SaldoDaRemessa : public QObject
{
    Q_OBJECT

public:
    // The invoice as it came, and the balance: the consignment's quantity less the invoice's units, or the whole
    // quantity without an invoice (none on the server, or a reply that did not read).
    struct Saldo {
        std::optional<NfxmlComUnits> nf;
        qint64 saldo = 0;
    };

    SaldoDaRemessa(Api &api, UiPort *ui, QObject *parent);

    [[nodiscard]] EstadoCarga *carga() const { return m_carga; }

    // Looks up `remessa`'s invoice; `aplicar` takes the balance once in, while `guarda` holds.
    [[nodiscard]] QCoro::Task<> carregar(RemessaImportacao remessa, GuardaResposta guarda,
                                         std::function<void(const Saldo &)> aplicar);
    // For the confirmation: a lookup that failed is made again first; false, the clerk told, when it fails again.
    [[nodiscard]] QCoro::Task<bool> garantir();

private:
    [[nodiscard]] QCoro::Task<ResultadoAcao> ler(RemessaImportacao remessa, GuardaResposta guarda,
                                                 std::function<void(const Saldo &)> aplicar);

    Api &m_api;
    UiPort *m_ui;
    EstadoCarga *m_carga;
};

} // namespace dromik
