#pragma once

#include "Interfaces/encoste.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/nfxml_tally_viagem.h"
#include "Interfaces/paralisacao.h"
#include "components/controles/lista_simples.h"
#include "efeitos_paralisacao_tally.h"
#include "escolha_tally.h"
#include "motivos_paralisacao_tally.h"
#include "utils/acao_ocupada.h"
#include "utils/agora_local.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The single-berth tally's stoppages of one trip: starts and ends a stoppage with a chosen reason. Four
// reasons drive the tally itself: they close a berthing and open the next, start and end the discharge, end
// the operation and start the wait for the train's departure. The reasons and those effects are parts.
class ParalisacaoTally : public dromik::EscolhaTally
{
    Q_OBJECT
    QML_ELEMENT
    // The page is the one shown: only then may the screen close itself.
    Q_PROPERTY(bool noTopo WRITE setNoTopo READ noTopo NOTIFY escolhaChanged)
    // The reason entries, the first without a reason.
    Q_PROPERTY(dromik::ListaSimples *listaMotivos READ listaMotivos CONSTANT)
    Q_PROPERTY(bool carregandoMotivos READ carregandoMotivos NOTIFY changed)
    Q_PROPERTY(bool motivoHabilitado READ motivoHabilitado NOTIFY changed)
    Q_PROPERTY(QString responsavel READ responsavel NOTIFY changed)
    Q_PROPERTY(QString tituloEncoste READ tituloEncoste NOTIFY changed)
    Q_PROPERTY(bool observacaoVisivel READ observacaoVisivel NOTIFY escolhaChanged)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)
    Q_PROPERTY(QString textoInicio READ textoInicio NOTIFY changed)
    Q_PROPERTY(QString textoFim READ textoFim NOTIFY changed)
    Q_PROPERTY(bool incluindo READ incluindo NOTIFY changed)
    // While a start or an end is out, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;
    // Waits that long (the reset after an end, the close after a new berthing); tests release it by hand.
    using Pausa = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    static constexpr std::chrono::milliseconds esperaReinicio{2000};
    static constexpr std::chrono::milliseconds esperaFechar{5000};

    explicit ParalisacaoTally(QObject *parent = nullptr);
    ParalisacaoTally(const Servicos &servicos, QObject *parent = nullptr);

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }
    void setPausa(Pausa pausa) { m_pausa = std::move(pausa); }

    [[nodiscard]] bool noTopo() const { return m_noTopo; }
    void setNoTopo(bool noTopo);

    [[nodiscard]] MotivosParalisacaoTally *motivos() const { return m_motivos; }
    [[nodiscard]] ListaSimples *listaMotivos() const { return m_motivos->lista(); }
    [[nodiscard]] bool carregandoMotivos() const { return aEspera(); }
    [[nodiscard]] bool motivoHabilitado() const;
    [[nodiscard]] QString responsavel() const;
    [[nodiscard]] QString tituloEncoste() const;
    [[nodiscard]] bool observacaoVisivel() const;
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);
    [[nodiscard]] QString textoInicio() const { return m_inicio; }
    [[nodiscard]] QString textoFim() const { return m_fim; }
    [[nodiscard]] bool incluindo() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }
    [[nodiscard]] bool pronto() const { return m_pronto; }

    // The opening's data (reasons, the open stoppage, wagons, berthings, the trip): the screen's load, whose
    // failure is told and held until a START or an END loads it again.
    Q_INVOKABLE void abrir();
    // The timer buttons.
    Q_INVOKABLE void iniciar();
    Q_INVOKABLE void finalizar();

Q_SIGNALS:
    void changed();

private:
    // The side effects work on this model's state.
    friend class EfeitosParalisacaoTally;
    using Efeito = EfeitosParalisacaoTally::Efeito;

    // The opening's lookups, one after the other; raises when one failed.
    [[nodiscard]] QCoro::Task<> carregarDados();
    [[nodiscard]] QCoro::Task<> carregarEncostes();
    [[nodiscard]] QCoro::Task<> carregarParalisacaoRecente();
    // Shows the stoppage the lookup finds open since `inicio`; none open: nothing shows started.
    [[nodiscard]] QCoro::Task<> adotarIniciada();
    // Shows the trip's open stoppage with its own reason, start and note.
    void mostrarAberta(const ParalisacaoGetModel &recente);
    // A START or an END pressed at `momento`: once the opening's data holds, loaded again if it failed.
    [[nodiscard]] QCoro::Task<> iniciarCarregada(IsoDateTime momento);
    [[nodiscard]] QCoro::Task<> finalizarCarregada(IsoDateTime agora);
    [[nodiscard]] QCoro::Task<> enviarInicio(ParalisacaoPostModel registro, EfeitosParalisacaoTally::Retrato retrato);
    [[nodiscard]] QCoro::Task<> enviarFim(ParalisacaoGetModel registro, EfeitosParalisacaoTally::Retrato retrato);
    [[nodiscard]] QCoro::Task<> reiniciar();

    [[nodiscard]] bool iniciada() const;

    AcaoOcupada *m_acao;
    MotivosParalisacaoTally *m_motivos;
    Relogio m_relogio = &agoraLocal;
    Pausa m_pausa;

    std::optional<ViagemTallyModel> m_viagemAtual;
    std::optional<ParalisacaoGetModel> m_aberta;
    QString m_inicio;
    QString m_fim;
    QList<NfxmlTallyViagemModel> m_vagoes;
    QList<EncosteModel> m_encostes;
    QString m_observacao;
    bool m_pronto = true;
    bool m_noTopo = true;
};

} // namespace dromik
