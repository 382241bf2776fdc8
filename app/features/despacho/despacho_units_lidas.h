#pragma once

#include "fonte_despacho.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace dromik {

class CargasDespacho;
class DespachoModel;

// What came of one unit read.
enum class LeituraUnit {
    ignorada, // no line, no code, or an answer for a choice the clerk has left
    repetida, // the code was read already
    aceita,
    pendenteDeAviso, // of another lot: the clerk decides
    recusada, // refused by the server
};

// "LeituraUnit.aceita", ...
[[nodiscard]] QString toString(LeituraUnit leitura);

struct UnitLida {
    QString codigo; // as read, trimmed
    UnitValidadaDespacho validada;
    bool foraDoLote = false; // of a lot other than the line's
    bool pendenteDeAviso = false; // out of the lot and not yet kept by the clerk
};

struct ResultadoLeituraUnit {
    std::optional<QString> mensagem;
    LeituraUnit situacao = LeituraUnit::ignorada;
};

// The units read for a dispatch of units: each code checked by the server against the line's item, kept once
// (of another lot: kept only when the clerk says so), removed at the clerk's word. A code scanned while the
// line is on its way waits for it. The list is replaced, never changed in place; a new list (another line,
// or the units gone out in a registered dispatch) drops what the checks of the former one still answer.
class UnitsLidasDespacho : public QObject
{
    Q_OBJECT

public:
    // Reads the line and the choice's generation `model` holds; reads counted in `cargas`.
    UnitsLidasDespacho(std::shared_ptr<FonteDespacho> fonte, QString usuario, CargasDespacho *cargas,
                       DespachoModel *model);

    [[nodiscard]] const QList<UnitLida> &lidas() const { return m_lidas; }
    [[nodiscard]] QStringList codigos() const;
    // Read, none still being checked, and none of them waits for the clerk's word on its lot.
    [[nodiscard]] bool prontas() const;
    // Codes of this list still being checked (or waiting for the line).
    [[nodiscard]] bool verificando() const { return m_verificando > 0; }
    // They went out in a registered dispatch: nothing more is read into them.
    [[nodiscard]] bool despachadas() const { return m_despachadas; }

    [[nodiscard]] QCoro::Task<ResultadoLeituraUnit> ler(QString texto);
    void descartar(const QString &codigo);
    void manterForaDaSequencia(const QString &codigo);
    // None read. Not notified: the caller notifies its whole change.
    void limpar();
    // The units read went out in a registered dispatch.
    void marcarDespachadas();

Q_SIGNALS:
    void changed();

private:
    class Verificacao;

    [[nodiscard]] bool jaLida(const QString &codigo) const;
    // Whatever the checks under way still answer belongs to a list that is gone.
    void novaLista();

    std::shared_ptr<FonteDespacho> m_fonte;
    QString m_usuario;
    CargasDespacho *m_cargas;
    DespachoModel *m_model;
    QList<UnitLida> m_lidas;
    GeracaoEscolha m_lista;
    int m_verificando = 0;
    bool m_despachadas = false;
};

} // namespace dromik
