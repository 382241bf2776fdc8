#pragma once

#include "Interfaces/nfxml_tally_viagem.h"
#include "Interfaces/posicionamento.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "escolha_tally.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The single-berth positioning of a train trip: one tap records the current minute. The trip's first
// positioning also starts its operation and opens its first berthing with the first wagon still without one.
class PosicionamentoTela : public dromik::EscolhaTally
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textoData READ textoData NOTIFY changed)
    // The trip's latest positioning was looked up: until then a tap sends nothing.
    Q_PROPERTY(bool carregado READ carregado NOTIFY changed)
    // The lookup is out (a failed one is not: the next tap asks again).
    Q_PROPERTY(bool consultando READ consultando NOTIFY aEsperaChanged)
    Q_PROPERTY(bool incluindo READ incluindo NOTIFY changed)
    // While the positioning is out, the screen is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    using Relogio = std::function<QDateTime()>;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    explicit PosicionamentoTela(QObject *parent = nullptr);
    PosicionamentoTela(const Servicos &servicos, QObject *parent = nullptr);

    void setAgora(Relogio agora) { m_agora = std::move(agora); }

    [[nodiscard]] QString textoData() const;
    [[nodiscard]] bool carregado() const { return m_carregado; }
    [[nodiscard]] bool consultando() const { return aEspera(); }
    [[nodiscard]] bool incluindo() const;
    [[nodiscard]] bool pronto() const { return m_pronto; }
    [[nodiscard]] const std::optional<PosicionamentoModel> &posicionamentoCarregado() const { return m_posicionamento; }

    // Looks up the trip's latest positioning and its free wagons, without waiting for either.
    Q_INVOKABLE void abrir();
    // The timer button.
    Q_INVOKABLE void posicionar();

Q_SIGNALS:
    void changed();

private:
    // The trip's free wagons and latest positioning, asked for; a failure is told.
    void pedirPosicionamento();
    [[nodiscard]] QCoro::Task<> carregarDados();
    [[nodiscard]] QCoro::Task<> carregarPosicionamento();
    [[nodiscard]] QCoro::Task<> carregarVagoes();
    [[nodiscard]] QCoro::Task<> enviar(QString momento);
    // The steps of the first positioning: the trip's operation starts, and its first berthing opens on the
    // first of `vagoes`.
    [[nodiscard]] static QList<ConclusaoDaOperacao::Passo>
    inicioDaOperacao(Api *api, qint64 idViagem, QString momento, QString usuario, QList<NfxmlTallyViagemModel> vagoes);

    AcaoOcupada *m_acao;
    Relogio m_agora = [] { return QDateTime::currentDateTime(); };

    std::optional<PosicionamentoModel> m_posicionamento;
    QString m_textoCarregado; // the loaded positioning's date as shown
    QList<NfxmlTallyViagemModel> m_vagoes;
    std::optional<QDateTime> m_toque;
    bool m_carregado = false;
    bool m_pronto = true;
};

} // namespace dromik
