#pragma once

// Records of truck dispatch, and the failure its endpoints raise. The replies are read leniently: a value of
// the wrong kind reads as the field's neutral value and never fails the read. They are only read; the two
// requests are only written, as maps with upper-case keys.

#include "falha_api.h"
#include "record/record_decl.h"
#include "utils/iso_date_time.h"
#include "utils/logging.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace dromik {

// Raised by the dispatch endpoints; the dispatch screens catch it and show its message.
class FalhaApiDespacho : public FalhaApi
{
public:
    explicit FalhaApiDespacho(std::optional<QString> mensagem = std::nullopt)
        : FalhaApi("FalhaApiDespacho", std::move(mensagem))
    { }

    // Where the failed requests of the family are logged.
    static constexpr QMessageLogger::CategoryFunction categoriaLog = &lcDespacho;

    [[nodiscard]] static FalhaApiDespacho deResposta(const std::optional<Json> &body)
    {
        return FalhaApiDespacho(mensagemDeResposta(body));
    }

    // The failure an exception stands for: itself when it is one, else one without a message (the screen
    // shows its own text). Logged as information under `categoria`: the screen already tells the clerk.
    [[nodiscard]] static FalhaApiDespacho de(const std::exception_ptr &erro,
                                             QMessageLogger::CategoryFunction categoria);
};

// The kind of a truck, by the code the server names it with.
enum class TipoCaminhao { portTruck, externo, semTipo };

// The state of a dispatch, by the code the server names it with.
enum class EstadoDespacho { enTransito, embarcado, estornado };

// "PORT TRUCK", "EXTERNO", "" (no kind).
[[nodiscard]] QString codigo(TipoCaminhao tipo);
// "EN_TRANSITO", "EMBARCADO", "ESTORNADO".
[[nodiscard]] QString codigo(EstadoDespacho estado);
// The value whose code is exactly `codigo` (case counts); semTipo when none is.
[[nodiscard]] TipoCaminhao tipoCaminhaoDeCodigo(const QString &codigo);
// The value whose code is exactly `codigo`; enTransito when none is.
[[nodiscard]] EstadoDespacho estadoDespachoDeCodigo(const QString &codigo);
// "TipoCaminhao.portTruck", "EstadoDespacho.enTransito", ...
[[nodiscard]] QString toString(TipoCaminhao tipo);
[[nodiscard]] QString toString(EstadoDespacho estado);

// A truck already used on the day: the suggestions of the truck number field.
struct CaminhaoDespacho {
    QString numerocaminhao;
    TipoCaminhao tipo = TipoCaminhao::semTipo;

    DROMIK_RECORD_READ(CaminhaoDespacho)
};

struct TurnoDespacho {
    qint64 id = 0;
    QString nome;
    QString inicio; // the server's text, unused
    QString fim; // the server's text, unused
    bool ativo = false;

    DROMIK_RECORD_READ(TurnoDespacho)
};

// The shifts with the current one and the day it belongs to.
struct TurnosDespacho {
    QList<TurnoDespacho> turnos;
    std::optional<qint64> idturnoatual;
    QString nometurnoatual; // unused
    std::optional<IsoDateTime> diaturno;

    DROMIK_RECORD_READ(TurnosDespacho)
};

// A lot found in a bay, with its units there (dispatch by bay).
struct LoteVano {
    QString lote;
    qint64 qtdunit = 0;

    DROMIK_RECORD_READ(LoteVano)

    // The object elements of an array reply; a reply that is no array gives an empty list.
    [[nodiscard]] static QList<LoteVano> listaDe(const Json &value);
};

// A line of the dispatch sequence after the current one.
struct LinhaSeguinteDespacho {
    qint64 idsequenciadespacho = 0;
    QString lote;
    qint64 idbloco = 0;
    QString bloco;
    qint64 idsubbloco = 0;
    QString subbloco;
    qint64 pendente = 0;
    qint64 idremessa = 0;
    QString remessa;

    DROMIK_RECORD_READ(LinhaSeguinteDespacho)
};

// The current line of the dispatch sequence of a loading item, with the lines that follow it.
struct LinhaSequenciaDespacho {
    qint64 iditemembarque = 0;
    qint64 idsequenciadespacho = 0;
    qint64 idremessa = 0;
    QString remessa; // unused
    QString lote;
    qint64 idbloco = 0;
    QString bloco;
    qint64 idsubbloco = 0;
    QString subbloco;
    qint64 programado = 0;
    qint64 despachado = 0;
    qint64 pendente = 0;
    qint64 falta = 0;
    qint64 qtddespachar = 0; // units to dispatch in one truck
    QList<LinhaSeguinteDespacho> seguintes;

    DROMIK_RECORD_READ(LinhaSequenciaDespacho)
};

// A unit the server accepted for dispatch, with where it is stored.
struct UnitValidadaDespacho {
    qint64 idunit = 0;
    QString codigobarra; // unused
    QString lote;
    qint64 idbloco = 0;
    QString bloco;
    qint64 idsubbloco = 0;
    QString subbloco;

    DROMIK_RECORD_READ(UnitValidadaDespacho)
};

// One lot group of a registered dispatch.
struct GrupoDespacho {
    QString lote;
    qint64 idbloco = 0;
    QString bloco;
    qint64 idsubbloco = 0;
    QString subbloco;
    qint64 qtdunit = 0;
    bool forasequencia = false;

    DROMIK_RECORD_READ(GrupoDespacho)
};

// The dispatch the server registered: one truck trip.
struct DespachoRegistrado {
    qint64 iddespacho = 0;
    std::optional<IsoDateTime> dtdespacho;
    std::optional<qint64> idturno;
    QString nometurno;
    std::optional<IsoDateTime> diaturno;
    QString numerocaminhao;
    TipoCaminhao tipocaminhao = TipoCaminhao::semTipo;
    qint64 iditemembarque = 0;
    qint64 porao = 0;
    qint64 tier = 0;
    qint64 sequencia = 0;
    QString remessa;
    QString usuario;
    EstadoDespacho estado = EstadoDespacho::enTransito;
    QList<GrupoDespacho> grupos;

    DROMIK_RECORD_READ(DespachoRegistrado)
};

// One dispatch in the list of a shift.
struct LinhaTurnoDespacho {
    qint64 iddespacho = 0;
    std::optional<IsoDateTime> dtdespacho;
    qint64 iditemembarque = 0;
    qint64 porao = 0;
    qint64 tier = 0;
    qint64 sequencia = 0;
    QString remessa;
    QString lote;
    qint64 qtdunit = 0;
    qint64 idbloco = 0;
    QString bloco;
    qint64 idsubbloco = 0;
    QString subbloco;
    QString numerocaminhao;
    TipoCaminhao tipocaminhao = TipoCaminhao::semTipo;
    bool forasequencia = false;
    EstadoDespacho estado = EstadoDespacho::enTransito;

    DROMIK_RECORD_READ(LinhaTurnoDespacho)
};

// The totals of one truck in a shift.
struct TotalCaminhaoTurno {
    QString numerocaminhao;
    TipoCaminhao tipo = TipoCaminhao::semTipo;
    qint64 despachos = 0;
    qint64 units = 0;

    DROMIK_RECORD_READ(TotalCaminhaoTurno)
};

// The dispatch list of a shift, with the totals per truck.
struct ListaTurnoDespacho {
    QList<LinhaTurnoDespacho> linhas;
    QList<TotalCaminhaoTurno> caminhoes;
    qint64 totaldespachos = 0;
    qint64 totalunits = 0;

    DROMIK_RECORD_READ(ListaTurnoDespacho)
};

// Dispatch of the units read on the dispatch screen.
struct PedidoDespachoUnits {
    qint64 iditemembarque = 0;
    qint64 idsequenciadespacho = 0;
    QStringList codigobarraunits; // in the order read
    QString numerocaminhao;
    QString usuario;

    // The body: upper-case keys; the truck number in upper case, not trimmed.
    [[nodiscard]] Json toMap() const;
};

// Dispatch of a lot from a bay and sub-bay.
struct PedidoDespachoVano {
    qint64 iditemembarque = 0;
    qint64 idsequenciadespacho = 0;
    qint64 idbloco = 0;
    qint64 idsubbloco = 0;
    QString lote;
    QString numerocaminhao;
    QString usuario;

    // The body: upper-case keys; the truck number in upper case, not trimmed.
    [[nodiscard]] Json toMap() const;
};

} // namespace dromik
